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
#include <memory>
#include <vector>

namespace libtest {

using namespace Qt::StringLiterals;

inline QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<cannot read " + path.toUtf8() + '>';
    return file.readAll();
}

inline bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// A complete CV: a name and enough text in three other fields.
inline cv::CvScreen completeScreen(const QString& name) {
    cv::CvScreen screen = cv::CvScreen::atStartUp();
    screen.text[cv::kOwnerNameField] = name;
    screen.text[0] = u"ص.ب 4821 - شارع الملك فهد - الرياض"_s;
    screen.text[11] = u"بكالوريوس هندسة كهربائية - جامعة الملك سعود"_s;
    screen.text[17] = u"مهندس صيانة في الشركة السعودية للكهرباء منذ 2012"_s;
    return screen;
}

inline QByteArray completeRecord(const QString& name) {
    return cv::recordFromScreen(completeScreen(name)).toBytes();
}

// A CV with a name only: refused by the export's first test.
inline QByteArray nameOnlyRecord(const QString& name) {
    cv::CvScreen screen = cv::CvScreen::atStartUp();
    screen.text[cv::kOwnerNameField] = name;
    return cv::recordFromScreen(screen).toBytes();
}

struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

inline Run runProgram(const QString& program, const QStringList& args,
                      const QByteArray& input = {}) {
    QProcess process;
    process.start(program, args);
    Run run;
    if (!process.waitForStarted(30'000))
        return run;
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(240'000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// cvtool --folder FOLDER ARGS...
inline Run cvtool(const QString& folder, const QStringList& args, const QByteArray& input = {}) {
    return runProgram(QStringLiteral(CVTOOL_PATH), QStringList{u"--folder"_s, folder} + args,
                      input);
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

class LibraryFixture {
public:
    // helperFolder: where the window looks for cvtool-pdf and the preview
    // module; a folder without them when empty. The window's settings are
    // those of a first start unless keepSettings.
    explicit LibraryFixture(const QByteArray& dataFile = {}, const QString& helperFolder = {},
                            bool keepSettings = false) {
        QStandardPaths::setTestModeEnabled(true);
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
            return true;
        });
        cv::library::setConfirmHandler(
            [this](QWidget*, const QString&, const QString& text, const QString&) {
                questions << text;
                return confirmAnswer;
            });
        cv::library::setFileChooser([this](cv::library::FileDialogKind kind, const QString& caption,
                                           const QString& suggested, const QString&) {
            fileRequests.push_back({kind, caption, suggested});
            if (chosenFiles.empty())
                return QString();
            const QString next = chosenFiles.front();
            chosenFiles.pop_front();
            return next;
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
    QStringList questions;
    bool confirmAnswer = true;
    std::deque<QString> chosenFiles;
    std::vector<FileRequest> fileRequests;
    std::unique_ptr<cv::library::CvLibrary> window;
};

} // namespace libtest
