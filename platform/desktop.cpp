#include "platform/desktop.h"

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QStyleFactory>
#include <QWidget>
#include <QWindow>
#include <optional>

namespace cv {

namespace {

MessageHandler& messageHandler() {
    static MessageHandler handler;
    return handler;
}

std::function<void()>& beepHandler() {
    static std::function<void()> handler;
    return handler;
}

ProgramStarter& programStarter() {
    static ProgramStarter starter;
    return starter;
}

void showMessageBox(QWidget* parent, const QString& title, const QString& text, MessageIcon icon) {
    const QMessageBox::Icon boxIcon = icon == MessageIcon::Error     ? QMessageBox::Critical
                                      : icon == MessageIcon::Warning ? QMessageBox::Warning
                                                                     : QMessageBox::Information;
    QMessageBox box(boxIcon, title, QString(), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    // The box reads left to right; only its text is set to the right.
    box.setLayoutDirection(Qt::LeftToRight);
    box.setTextFormat(Qt::PlainText);
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    box.setText(shown);
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    box.exec();
}

void postKey(QObject* receiver, int key, Qt::KeyboardModifiers pressModifiers,
             Qt::KeyboardModifiers releaseModifiers, const QString& text = {}) {
    QCoreApplication::postEvent(receiver,
                                new QKeyEvent(QEvent::KeyPress, key, pressModifiers, text));
    QCoreApplication::postEvent(receiver,
                                new QKeyEvent(QEvent::KeyRelease, key, releaseModifiers, text));
}

} // namespace

void showMessage(QWidget* parent, const QString& title, const QString& text, MessageIcon icon) {
    if (messageHandler())
        messageHandler()(parent, title, text, icon);
    else
        showMessageBox(parent, title, text, icon);
}

void setMessageHandler(MessageHandler handler) {
    messageHandler() = std::move(handler);
}

void beep() {
    if (beepHandler())
        beepHandler()();
    else
        QApplication::beep();
}

void setBeepHandler(std::function<void()> handler) {
    beepHandler() = std::move(handler);
}

void letPendingEventsRun() {
    QCoreApplication::processEvents();
}

void sendKeys(QWidget* window, const QString& keys) {
    QObject* receiver = window->window()->windowHandle();
    if (!receiver)
        receiver = window->window();
    if (keys == QLatin1String("{Tab}")) {
        postKey(receiver, Qt::Key_Tab, Qt::NoModifier, Qt::NoModifier, QStringLiteral("\t"));
    } else if (keys == QLatin1String("%")) {
        // A lone Alt: pressed with Alt as its only modifier, released with none.
        postKey(receiver, Qt::Key_Alt, Qt::AltModifier, Qt::NoModifier);
    } else if (keys == QLatin1String("{DOWN}")) {
        postKey(receiver, Qt::Key_Down, Qt::NoModifier, Qt::NoModifier);
    }
}

bool startProgram(const QString& program, const QStringList& arguments) {
    if (programStarter())
        return programStarter()(program, arguments);
    return QProcess::startDetached(program, arguments);
}

void setProgramStarter(ProgramStarter starter) {
    programStarter() = std::move(starter);
}

namespace {
std::optional<QString>& browserOverride() {
    static std::optional<QString> program;
    return program;
}
} // namespace

QString browserProgram() {
    if (browserOverride())
        return *browserOverride();
#if defined(Q_OS_WIN)
    return QStringLiteral("C:\\Program Files\\Internet Explorer\\IEXPLORE.EXE");
#elif defined(Q_OS_LINUX)
    // The desktop's own opener: it shows the page in the user's browser.
    return QStringLiteral("/usr/bin/xdg-open");
#else
    return QString();
#endif
}

void setBrowserProgram(const QString& program) {
    if (program.isEmpty())
        browserOverride().reset();
    else
        browserOverride() = program;
}

void prepareApplicationLook() {
    static bool done = false;
    if (done)
        return;
    done = true;
    // A family that is installed is found before its stand-ins, so the
    // substitutions only ever fill in for a missing one.
    QFont::insertSubstitutions(QStringLiteral("Arabic Transparent"),
                               {QStringLiteral("Noto Naskh Arabic"), QStringLiteral("Amiri"),
                                QStringLiteral("Noto Sans Arabic"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Traditional Arabic"),
                               {QStringLiteral("Amiri"), QStringLiteral("Noto Naskh Arabic"),
                                QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"),
                                QStringLiteral("Noto Sans Arabic"), QStringLiteral("DejaVu Sans")});
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    // Menus and message boxes are windows of their own, which take the
    // application's font rather than the main window's: they keep the
    // default face they have always been drawn in.
    const QFont platformFont = QApplication::font();
    QApplication::setFont(windowDefaultFont());
    QApplication::setFont(platformFont, "QMenu");
    QApplication::setFont(platformFont, "QMessageBox");
}

QFont windowDefaultFont() {
    QFont font(QStringLiteral("Arabic Transparent"));
    font.setPointSizeF(8);
    return font;
}

} // namespace cv
