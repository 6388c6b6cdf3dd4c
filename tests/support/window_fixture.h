// A main window built in a program folder of the test's own, with the
// message boxes, the beep and the browser start replaced by recorders.
#pragma once

#include "app/creat_cv.h"
#include "platform/desktop.h"
#include "support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

struct RecordedMessage {
    QString title;
    QString text;
    cv::MessageIcon icon;
};

struct StartedProgram {
    QString program;
    QStringList arguments;
    QProcessEnvironment environment;
};

class WindowFixture {
public:
    // folder: where the window keeps its files; a fresh temporary folder
    // when empty.
    explicit WindowFixture(const QString& folder = {});
    ~WindowFixture();
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;

    QString folder() const { return folder_; }
    QString file(const QString& name) const { return folder_ + u'/' + name; }

    template <typename T> T* find(const QString& name) const {
        T* found = window->findChild<T*>(name);
        if (!found)
            qWarning("no control named %s", qPrintable(name));
        return found;
    }
    QLineEdit* text1(int k) const { return find<QLineEdit>(QStringLiteral("Text1(%1)").arg(k)); }
    QPushButton* pcmd(int k) const { return find<QPushButton>(QStringLiteral("PCmd(%1)").arg(k)); }
    QWidget* page(int k) const { return find<QWidget>(QStringLiteral("PW1(%1)").arg(k)); }
    QAction* action(const QString& name) const { return find<QAction>(name); }

    // Fills every field so that the CV passes both completeness tests.
    void fillCompleteCv(const QString& owner = QStringLiteral("أحمد علي"));

    QString lastMessage() const { return messages.empty() ? QString() : messages.back().text; }

    std::vector<RecordedMessage> messages;
    std::vector<StartedProgram> started;
    int beeps = 0;
    std::unique_ptr<Creat_CV> window;

private:
    QTemporaryDir temp_;
    QString folder_;
};
