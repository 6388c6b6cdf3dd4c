// The commands of cvtool, the command-line tool on the CVs of a program
// folder: list, show, export-json, import-json, page and pdf. main() hands
// over the arguments; results go to standard output, messages to standard
// error, and the return value is the exit status.
#pragma once

#include <QString>
#include <QStringList>

namespace cv::cli {

// Exit status of every command.
enum ExitStatus : int {
    kExitOk = 0,
    kExitRefused = 1, // the CV, the data file or the folder does not allow it
    kExitUsage = 2,   // the command line is wrong
    kExitFailed = 3,  // a file could not be read or written, or no PDF came out
};

// Where the tool finds its folders and helpers.
struct ToolPaths {
    // The program folder when --folder is not given: the folder of the
    // executable, where the window keeps its data file too.
    QString defaultFolder;
    // The PDF renderer, an executable beside cvtool.
    QString pdfRenderer;
    // The picture module that fits photos (cv-photo-fit), beside cvtool;
    // loaded only when a photo is taken.
    QString photoModule;
};

// The name of the PDF renderer's executable.
QString pdfRendererName();

// Runs one command line (the arguments after the program's name).
int runCvtool(const QStringList& arguments, const ToolPaths& paths);

} // namespace cv::cli
