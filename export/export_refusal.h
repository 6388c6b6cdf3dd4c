// Why a CV on screen cannot be exported or saved: one value per refusal,
// worked out here once and worded by each front end (the window with its
// message boxes, cvtool with an English line and the window's Arabic text).
#pragma once

#include "export/page_designs.h"
#include "store/cv_screen.h"

namespace cv {

enum class ExportRefusal {
    None,         // the page can be written
    Incomplete,   // the fields together hold fewer than 100 characters
    NoOwnerName,  // the owner name has fewer than 3 characters
    NotAFileName, // the owner name cannot name the design's page file
};

// The refusal of an export of screen, tested in the window's order:
// complete, then the owner name, then (when design is given) that the
// owner name can name the page's file in the program folder. Without a
// design the page goes to a file named otherwise, and only the first two
// tests apply.
ExportRefusal exportRefusal(const CvScreen& screen, const html::PageDesign* design);

enum class SaveRefusal {
    None,        // the CV can be stored
    Incomplete,  // the fields together hold fewer than 100 characters
    NoOwnerName, // the owner name has fewer than 3 characters
};

// The refusal of a save of the screen's texts: complete, then the owner
// name. Whether the data file has room is the data file's to tell.
SaveRefusal saveRefusal(const CvScreen& screen);

} // namespace cv
