#include "library/library_application.h"

#include "library/cv_library.h"
#include "platform/arabic_ui.h"

#include <QApplication>
#include <QGuiApplication>

namespace cv::library {

void setUpLibraryApplication(QApplication& app) {
    QCoreApplication::setApplicationName(QStringLiteral("cv-library"));
    QGuiApplication::setDesktopFileName(QStringLiteral("cv-library"));
    installArabicTranslation(app);
    useTextOnlyDialogButtons();
    useWindowFont();
}

} // namespace cv::library
