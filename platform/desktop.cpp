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

#if defined(Q_OS_UNIX)
#include <langinfo.h>
#endif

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

namespace {

// Whether the character type this program runs with is UTF-8, as the C
// library sees it (QCoreApplication sets it from the environment; a locale
// the environment names but the machine lacks leaves it at "C").
bool ownLocaleIsUtf8() {
#if defined(Q_OS_UNIX)
    QByteArray codeset(nl_langinfo(CODESET));
    codeset.replace('-', QByteArray());
    return codeset.compare(QByteArrayView("UTF8"), Qt::CaseInsensitive) == 0;
#else
    return true; // Windows hands file names on in UTF-16
#endif
}

} // namespace

QProcessEnvironment startedProgramEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (ownLocaleIsUtf8())
        return environment;
    // LC_ALL outweighs LC_CTYPE; the other categories (the language of
    // messages, dates) stay as the user set them where LC_ALL is not set.
    const QString utf8 = QStringLiteral("C.UTF-8");
    if (!environment.value(QStringLiteral("LC_ALL")).isEmpty())
        environment.insert(QStringLiteral("LC_ALL"), utf8);
    else
        environment.insert(QStringLiteral("LC_CTYPE"), utf8);
    return environment;
}

bool startProgram(const QString& program, const QStringList& arguments) {
    const QProcessEnvironment environment = startedProgramEnvironment();
    if (programStarter())
        return programStarter()(program, arguments, environment);
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessEnvironment(environment);
    return process.startDetached();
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
