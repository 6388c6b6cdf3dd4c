// Helpers shared by the tests of cvtool: running the built executable with
// arguments and standard input, data files made of records, files read back
// whole, and the folder listings that show nothing else was written.
#pragma once

#include "platform/text.h"
#include "store/cv_datafile.h"
#include "store/cv_record.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>
#include <functional>
#include <vector>

namespace clitest {

using namespace Qt::StringLiterals;

struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
    QString errText() const { return QString::fromUtf8(err); }
    QString outText() const { return QString::fromUtf8(out); }
};

// Runs a cvtool (by default the one that was built) and waits for it.
// modifier runs in the child before the program starts (limits, signals).
inline Run runTool(const QStringList& args, const QByteArray& input = {},
                   const QString& program = QStringLiteral(CVTOOL_PATH),
                   std::function<void()> modifier = {}) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(args);
    if (modifier)
        process.setChildProcessModifier(modifier);
    process.start();
    Run run;
    if (!process.waitForStarted(30000)) {
        run.err = process.errorString().toUtf8();
        return run;
    }
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(240000)) {
        process.kill();
        process.waitForFinished();
        run.err = "timed out";
        return run;
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// cvtool --folder FOLDER ARGS...
inline Run runIn(const QString& folder, const QStringList& args, const QByteArray& input = {}) {
    return runTool(QStringList{u"--folder"_s, folder} + args, input);
}

inline QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

inline QByteArray recordBytes(const std::vector<cv::CV_Record>& records) {
    QByteArray bytes;
    for (const cv::CV_Record& r : records)
        bytes += r.toBytes();
    return bytes;
}

inline QString dataFileIn(const QString& folder) {
    return cv::CvDataFile::pathInFolder(folder);
}

inline bool writeDataFile(const QString& folder, const std::vector<cv::CV_Record>& records) {
    return writeAll(dataFileIn(folder), recordBytes(records));
}

// The names in a folder, sorted, hidden ones included.
inline QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

using cvtest::completeRecord;
using cvtest::completeScreen;

} // namespace clitest
