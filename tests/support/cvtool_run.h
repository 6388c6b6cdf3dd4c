// Running the cvtool that was built: its path is CVTOOL_PATH, which the
// test's target defines (cv_add_cli_test does).
#pragma once

#include "support/program_run.h"

#ifndef CVTOOL_PATH
#error "CVTOOL_PATH names the built cvtool: define it for the test's target"
#endif

namespace cvtest {

// Runs a cvtool (by default the one that was built) and waits for it.
inline Run runTool(const QStringList& args, const QByteArray& input = {},
                   const QString& program = QStringLiteral(CVTOOL_PATH),
                   std::function<void()> childSetup = {}) {
    return runProgram(program, args, input, std::move(childSetup));
}

// cvtool --folder FOLDER ARGS...
inline Run runIn(const QString& folder, const QStringList& args, const QByteArray& input = {}) {
    return runTool(QStringList{QStringLiteral("--folder"), folder} + args, input);
}

} // namespace cvtest
