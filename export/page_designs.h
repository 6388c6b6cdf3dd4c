// The page designs, by the number the user knows them by: the one list that
// the window, cvtool and the CV library read. For each design its name on
// screen and what it is in English, the page text and its bytes (of the
// screen, and of a whole CV),
// the ending of its file name in the
// program folder, the character set of the bytes, the rule that the owner
// name can name the file, whether a renderer must bring in faces for the
// Windows fonts the page names, and whether the window's chooser and HTML
// menu offer it.
#pragma once

#include "store/cv_screen.h"
#include "store/whole_cv.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace cv::html {

struct PageDesign {
    int number = 0; // as the user names it: 1, 2, 3 ...
    QString name;   // on screen, in Arabic
    // The whole page as text, and as the bytes written to its file.
    QString (*pageText)(const CvScreen& screen) = nullptr;
    QByteArray (*pageBytes)(const CvScreen& screen) = nullptr;
    QString fileEnding; // "1.HTM" ...: the file is the owner name + this
    QString charset;    // of pageBytes, as a MIME charset name
    // Whether the trimmed owner name followed by fileEnding can be a page's
    // file name in the program folder.
    bool (*isUsableName)(const QString& ownerName) = nullptr;
    // Whether the page names the Windows Arabic fonts ("Traditional Arabic",
    // "Arabic Transparent", "Arial"), for which a renderer brings in faces
    // that the system has.
    bool fontStandIns = false;
    // Whether the window offers it (designs 1 to 3, design index number - 1).
    bool inEditor = false;
    // The page of a whole CV, as text and as bytes in charset: designs 1 to
    // 3 draw its record (the page of cv.screen, as above); designs 4 and 5
    // draw its full CV when it has one.
    QString (*cvText)(const WholeCv& cv) = nullptr;
    QByteArray (*cvBytes)(const WholeCv& cv) = nullptr;
    // What the design is, in English, for the help of the command-line tool.
    QString about;
};

// Every design, in number order.
const std::vector<PageDesign>& pageDesigns();

// The design with that number; nullptr when there is none.
const PageDesign* findPageDesign(int number);

// Program folder (cv::programFolderWithSeparator) + trimmed owner name + the
// design's file ending.
QString pagePath(const QString& programFolder, const PageDesign& design, const CvScreen& screen);

// The design numbers as an English list for messages and help: "1, 2, 3 or
// 4".
QString designNumberList();

} // namespace cv::html
