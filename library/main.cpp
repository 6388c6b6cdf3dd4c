// Starts the CV library: Qt's own texts in Arabic, one window on the folder
// of the executable, where the editor keeps the data file and its pages and
// where cvtool-pdf and the preview module stand.
#include "library/cv_library.h"
#include "platform/arabic_ui.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    cv::library::prepareForPreview();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("cv-library"));
    QGuiApplication::setDesktopFileName(QStringLiteral("cv-library"));
    cv::installArabicTranslation(app);
    cv::library::useTextOnlyDialogButtons();
    cv::library::useWindowFont();
    const QString folder = QCoreApplication::applicationDirPath();
    cv::library::CvLibrary window(folder, folder);
    window.show();
    return app.exec();
}
