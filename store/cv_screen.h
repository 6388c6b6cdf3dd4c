// CvScreen: a copy of what the CV controls of the main window hold at one
// moment (field texts, list selection, English level, captions). The window
// fills it from its controls; saving and exporting read it.
#pragma once

#include "store/cv_catalogue.h"

#include <QString>
#include <array>

namespace cv {

struct CvScreen {
    std::array<QString, kTextFieldCount> text;                        // Text1(0..32), as typed
    int comboIndex = 0;                                               // Combo1's list index
    QString comboText = comboItemText(0);                             // text of that item
    std::array<bool, kOptionCount> option{false, false, false, true}; // Option1(0..3)
    std::array<QString, kCvLabCount> cvLab;                           // captions of CVLab(0..22)
    std::array<QString, kOptionCount> optionCaption;                  // captions of Option1(0..3)

    // A screen as the window shows it right after start-up: empty fields,
    // the blank list item, "ممتاز" set, captions as designed.
    static CvScreen atStartUp();

    // Index of the first option that is set, from 0 upwards; 0 when none is.
    int englishLevel() const;
};

} // namespace cv
