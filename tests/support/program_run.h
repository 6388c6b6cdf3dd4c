// Running a built program of the project as a user would: its arguments and
// standard input, and what came back. cvtoolRun (cvtool_run.h) runs cvtool
// with it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace cvtest {

struct Run {
    int status = -1; // the exit code; -2 when the program crashed, -1 when it did not run
    QByteArray out;
    QByteArray err;
    QString errText() const { return QString::fromUtf8(err); }
    QString outText() const { return QString::fromUtf8(out); }
};

// Runs program with args, writes input to its standard input and closes
// it, and waits for the end (four minutes at most: then it is killed, and
// err says "timed out"). childSetup runs in the child before the program
// starts (limits, signals).
Run runProgram(const QString& program, const QStringList& args, const QByteArray& input = {},
               std::function<void()> childSetup = {});

// The standard output of a program run with args, as UTF-8; empty when it
// did not run or ended with another status than 0.
QString outputOf(const QString& program, const QStringList& args);

} // namespace cvtest
