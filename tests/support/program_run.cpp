#include "support/program_run.h"

#include <QProcess>

namespace cvtest {

Run runProgram(const QString& program, const QStringList& args, const QByteArray& input,
               std::function<void()> childSetup) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(args);
    if (childSetup)
        process.setChildProcessModifier(childSetup);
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

QString outputOf(const QString& program, const QStringList& args) {
    const Run run = runProgram(program, args);
    return run.status == 0 ? run.outText() : QString();
}

} // namespace cvtest
