// The library window built on a program folder of the test's own: its
// messages, questions, file dialogs and program starts recorded instead of
// shown or run, its settings kept apart from the user's. Also: data files
// made of records, and cvtool run on the same folder for the expected bytes.
#pragma once

#include "library/cv_library.h"
#include "library/library_dialogs.h"
#include "platform/desktop.h"
#include "store/cv_datafile.h"
#include "store/cv_record.h"
#include "support/cvtool_run.h"
#include "support/test_support.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace libtest {

using namespace Qt::StringLiterals;

// The shared helpers of tests/support, under the names these tests use.
inline QByteArray readAll(const QString& path) {
    return cvtest::readFile(path);
}

inline bool writeAll(const QString& path, const QByteArray& bytes) {
    return cvtest::writeFile(path, bytes);
}

using cvtest::completeScreen;

inline QByteArray completeRecord(const QString& name) {
    return cvtest::completeRecord(name).toBytes();
}

// A CV with a name only: refused by the export's first test.
inline QByteArray nameOnlyRecord(const QString& name) {
    return cv::recordFromScreen(cvtest::screenWithName(name)).toBytes();
}

using cvtest::Run;
using cvtest::runProgram;

// cvtool --folder FOLDER ARGS...
inline Run cvtool(const QString& folder, const QStringList& args, const QByteArray& input = {}) {
    return cvtest::runIn(folder, args, input);
}

struct Message {
    QString text;
    cv::MessageIcon icon;
};

struct FileRequest {
    cv::library::FileDialogKind kind;
    QString caption;
    QString suggested;
};

// The window's settings go to a folder of this test process alone: the test
// programs that run side by side would otherwise read the size and design
// another one has just saved (the one file of Qt's test mode is shared).
inline void keepSettingsToThisProcess() {
    static QTemporaryDir folder;
    static const bool set = [] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        return true;
    }();
    Q_UNUSED(set);
}

class LibraryFixture {
public:
    // helperFolder: where the window looks for cvtool-pdf and the preview
    // module; a folder without them when empty. The window's settings are
    // those of a first start unless keepSettings.
    explicit LibraryFixture(const QByteArray& dataFile = {}, const QString& helperFolder = {},
                            bool keepSettings = false) {
        QStandardPaths::setTestModeEnabled(true);
        keepSettingsToThisProcess();
        if (!keepSettings)
            QSettings(u"CV Designer"_s, u"CV Library"_s).clear();
        if (!dataFile.isEmpty())
            writeAll(dataPath(), dataFile);
        cv::setMessageHandler(
            [this](QWidget*, const QString&, const QString& text, cv::MessageIcon icon) {
                messages.push_back({text, icon});
            });
        cv::setProgramStarter([this](const QString& program, const QStringList& arguments) {
            started.push_back({program, arguments});
            return startSucceeds;
        });
        cv::library::setConfirmHandler(
            [this](QWidget*, const QString&, const QString& text, const QString&) {
                questions << text;
                if (whileAsking)
                    whileAsking();
                return confirmAnswer;
            });
        cv::library::setFileChooser([this](cv::library::FileDialogKind kind, const QString& caption,
                                           const QString& suggested, const QString&) {
            fileRequests.push_back({kind, caption, suggested});
            if (whileAsking)
                whileAsking();
            if (chosenFiles.empty())
                return QString();
            const QString next = chosenFiles.front();
            chosenFiles.pop_front();
            return next;
        });
        cv::library::setUnsavedHandler(
            [this](QWidget*, const cv::library::UnsavedQuestion& question) {
                unsavedQuestions << question.text;
                return unsavedAnswer;
            });
        window = std::make_unique<cv::library::CvLibrary>(
            folder(), helperFolder.isEmpty() ? helpers.path() : helperFolder);
    }
    ~LibraryFixture() {
        window.reset();
        cv::setMessageHandler({});
        cv::setProgramStarter({});
        cv::library::setConfirmHandler({});
        cv::library::setFileChooser({});
        cv::library::setUnsavedHandler({});
    }
    LibraryFixture(const LibraryFixture&) = delete;
    LibraryFixture& operator=(const LibraryFixture&) = delete;

    QString folder() const { return dir.path(); }
    QString file(const QString& name) const { return dir.filePath(name); }
    QString dataPath() const { return cv::CvDataFile::pathInFolder(dir.path()); }

    QTreeWidget* list() const { return window->findChild<QTreeWidget*>(u"cvList"_s); }
    QAction* action(const QString& name) const { return window->findChild<QAction*>(name); }
    // The list as "number|name|state" rows.
    QStringList rows() const {
        QStringList all;
        for (int i = 0; i < list()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list()->topLevelItem(i);
            all << item->text(0) + u'|' + item->text(1) + u'|' + item->text(2);
        }
        return all;
    }
    QString lastMessage() const { return messages.empty() ? QString() : messages.back().text; }

    struct Started {
        QString program;
        QStringList arguments;
    };

    QTemporaryDir dir;
    QTemporaryDir helpers;
    std::vector<Message> messages;
    std::vector<Started> started;
    bool startSucceeds = true; // what a program start answers
    QStringList questions;
    // Runs while a question or a file dialog is open (another program
    // taking the folder meanwhile ...).
    std::function<void()> whileAsking;
    bool confirmAnswer = true;
    // The question before the form's unsaved changes are left, and its answer.
    QStringList unsavedQuestions;
    cv::library::UnsavedAnswer unsavedAnswer = cv::library::UnsavedAnswer::Cancel;
    std::deque<QString> chosenFiles;
    std::vector<FileRequest> fileRequests;
    std::unique_ptr<cv::library::CvLibrary> window;
};

} // namespace libtest
