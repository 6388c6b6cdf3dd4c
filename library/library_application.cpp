#include "library/library_application.h"

#include "platform/arabic_ui.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QProxyStyle>
#include <QStyle>

#include <unistd.h>

namespace cv::library {

using namespace Qt::StringLiterals;

namespace {

// The application's style without icons on dialog buttons: the standard
// buttons of Qt's dialogs (Save, Cancel, Yes, No) draw their icon over the
// start of an Arabic text.
class TextOnlyDialogButtons : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void useTextOnlyDialogButtons() {
    QApplication::setStyle(new TextOnlyDialogButtons(QApplication::style()->name()));
}

void useWindowFont() {
    QFont font = QApplication::font();
    font.setFamily(u"DejaVu Sans"_s);
    QApplication::setFont(font);
}

void prepareForPreview() {
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

void setUpLibraryApplication(QApplication& app) {
    QCoreApplication::setApplicationName(QStringLiteral("cv-library"));
    QGuiApplication::setDesktopFileName(QStringLiteral("cv-library"));
    installArabicTranslation(app);
    useTextOnlyDialogButtons();
    useWindowFont();
}

} // namespace cv::library
