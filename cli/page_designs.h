// The page designs that cvtool can write: for each design number the page's
// bytes, its file in the program folder, the test that the owner name can
// name that file, and the character set a renderer must read the bytes in.
#pragma once

#include "store/cv_screen.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace cv::cli {

struct PageDesign {
    int number = 0; // as the user names it: 1, 2, 3 ...
    QByteArray (*pageBytes)(const CvScreen& screen) = nullptr;
    QString (*pagePath)(const QString& programFolder, const CvScreen& screen) = nullptr;
    bool (*isUsableName)(const QString& ownerName) = nullptr;
    QString charset;   // of pageBytes, as a MIME charset name
    bool fontStandIns; // whether the page names the Windows Arabic fonts
};

// Every design, in number order.
const std::vector<PageDesign>& pageDesigns();

// The design with that number; nullptr when there is none.
const PageDesign* findPageDesign(int number);

// "1, 2 or 3": the numbers for messages and help.
QString designNumberList();

} // namespace cv::cli
