// Desktop services the window relies on, each behind one function so that a
// test can watch it instead of the real thing: message boxes, the system
// beep, letting pending events run, keystroke injection, starting another
// program, and the fonts and style the window is drawn with.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>
#include <type_traits>

class QFont;
class QWidget;

namespace cv {

// Error for refusals, Information after a save, Warning where a command did
// its work but kept less than the user typed.
enum class MessageIcon { Error, Information, Warning };

// Every message of the program passes through here: a modal box with an OK
// button only, the given title and icon, and its text right-aligned (the box
// itself is laid out left to right). Carriage returns in the text show as
// line breaks.
void showMessage(QWidget* parent, const QString& title, const QString& text, MessageIcon icon);
using MessageHandler =
    std::function<void(QWidget* parent, const QString& title, const QString& text, MessageIcon)>;
// Replaces the box (a test records the messages); an empty handler restores it.
void setMessageHandler(MessageHandler handler);

// The system beep.
void beep();
void setBeepHandler(std::function<void()> handler);

// Lets the pending window events run, in the middle of a handler.
void letPendingEventsRun();

// Injects keystrokes into the window's own input without waiting for them:
// "{Tab}" one Tab, "%" one lone Alt, "{DOWN}" one Down arrow. Each keystroke
// is posted to the window and reaches whatever has the focus when it is
// delivered.
void sendKeys(QWidget* window, const QString& keys);

// Starts a program with its arguments, each passed as it is (no shell, no
// command line joined from text), in startedProgramEnvironment(), and does
// not wait for it.
bool startProgram(const QString& program, const QStringList& arguments);

// The environment a started program gets: this program's own, with a UTF-8
// character type where this program's own locale has another (LC_CTYPE, or
// LC_ALL when that is set, becomes C.UTF-8). File names reach the program in
// UTF-8 whatever the locale; the desktop's opener reads them by its locale,
// and without a UTF-8 one it cannot tell the type of a page with an Arabic
// name, and the browser shows the folder instead of the page.
QProcessEnvironment startedProgramEnvironment();

// What starts a program in place of startProgram: a test records the
// program, its arguments and, when it takes a third parameter, the
// environment. An empty starter restores the real start.
class ProgramStarter {
public:
    using Start = std::function<bool(const QString& program, const QStringList& arguments,
                                     const QProcessEnvironment& environment)>;
    ProgramStarter() = default;
    template <typename F>
    requires std::is_invocable_r_v<bool, F&, const QString&, const QStringList&,
                                   const QProcessEnvironment&>
    ProgramStarter(F start) : start_(std::move(start)) {}
    template <typename F>
    requires(!std::is_invocable_r_v<bool, F&, const QString&, const QStringList&,
                                    const QProcessEnvironment&> &&
             std::is_invocable_r_v<bool, F&, const QString&, const QStringList&>)
        ProgramStarter(F start)
        : start_([start = std::move(start)](const QString& program, const QStringList& arguments,
                                            const QProcessEnvironment&) mutable {
              return start(program, arguments);
          }) {}
    explicit operator bool() const { return bool(start_); }
    bool operator()(const QString& program, const QStringList& arguments,
                    const QProcessEnvironment& environment) const {
        return start_(program, arguments, environment);
    }

private:
    Start start_;
};
void setProgramStarter(ProgramStarter starter);

// The program that shows an exported page, always at a fixed place (no name
// relative to the working folder is ever tried): Internet Explorer on
// Windows, the desktop's opener /usr/bin/xdg-open on Linux, which passes the
// page on to the user's browser. Empty where there is none. The page is
// opened only when this file exists. A test may name a program of its own;
// an empty name restores the fixed one.
QString browserProgram();
void setBrowserProgram(const QString& program);

// Fonts and style of the window, installed once before any widget is built:
// the requested families ("Arabic Transparent" and the page fonts) keep their
// names and are drawn with an installed Arabic family where the machine lacks
// them; the application's font is the window's own (windowDefaultFont()), so
// that no control first lays out its text in another face, while menus and
// message boxes keep the face they are drawn in by default; the style is one
// whose menu bar answers a lone Alt key.
void prepareApplicationLook();

// The window's own font, "Arabic Transparent" at 8 points: the text boxes,
// the list, the option buttons and the captions that name no size use it.
QFont windowDefaultFont();

} // namespace cv
