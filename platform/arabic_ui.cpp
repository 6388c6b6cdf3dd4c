#include "platform/arabic_ui.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace cv {

namespace {

// The base style aligns a menu item's text by the painter's direction, which
// is the application's, not the menu's: a right-to-left menu of a
// left-to-right application draws its texts at the left. This style paints
// every part of the menu in the direction of the menu itself.
class MenuDirectionStyle final : public QProxyStyle {
public:
    explicit MenuDirectionStyle(QStyle* base) : QProxyStyle(base) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        painter->save();
        painter->setLayoutDirection(option->direction);
        QProxyStyle::drawControl(element, option, painter, widget);
        painter->restore();
    }
};

} // namespace

bool installArabicTranslation(QCoreApplication& app) {
    static QPointer<QTranslator> installed;
    if (installed)
        return true;
    // By name, not by the system locale: under LANG=C (or any other
    // language) a locale-based load finds nothing.
    auto* translator = new QTranslator(&app);
    if (!translator->load(u"qtbase_ar"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

QString plainMenuText(const QString& text) {
    QString shown = text;
    shown.replace(u'&', u"&&"_s);
    shown.replace(u'\t', u' ');
    return shown;
}

void makeMenuRightToLeft(QMenu* menu) {
    menu->setLayoutDirection(Qt::RightToLeft);
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    auto* style = new MenuDirectionStyle(base);
    style->setObjectName(u"MenuDirectionStyle"_s);
    style->setParent(menu);
    menu->setStyle(style);
}

} // namespace cv
