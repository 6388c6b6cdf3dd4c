// Where the window's controls stand, as tables: every text field, every
// caption of the field pages, the list and the option buttons, the design
// thumbnails and the heading of the design page. Positions and sizes are in
// twips from the top-left corner of the control's page; the captions' texts
// come from the CV field catalogue (store/cv_catalogue.h), which the exported
// pages print too. Private to the window's own files (app/creat_cv*.cpp).
//
// The field table also answers which page a field is on and the keyboard
// order: it lists the fields page by page, each page from top to bottom and
// a row from right to left, which is the order the Tab key follows.
#pragma once

#include "app/creat_cv_p.h"
#include "store/cv_catalogue.h"

#include <QRectF>
#include <Qt>
#include <array>

namespace cv {

// A rectangle in twips: left, top, width, height.
struct Rect {
    double left, top, width, height;
    constexpr QRectF toRectF() const { return {left, top, width, height}; }
};

// ---------------------------------------------------------------------------
// Pages, tab headers and the first tab button as designed: start-up
// (Form_Load) gives them their places. Header k stands at 200 + k x 1000.

inline constexpr Rect kPageAsDesigned = {200, 760, 5000, 6000};
inline constexpr Rect kFirstHeaderAsDesigned = {200, 0, 1000, 400};
inline constexpr double kHeaderSpacingAsDesigned = 1000;
inline constexpr Rect kFirstTabAsDesigned = {200, 0, 1800, 500};
// The tab captions PLab1(k) fill their headers; so does CVLab(3), the
// personal-data heading the exported pages print, on the hidden header of
// page 2.
inline constexpr Rect kOnHeader = {0, 0, 1000, 400};
inline constexpr int kPersonalDataHeading = kPersonalLab;
inline constexpr int kPersonalDataPage = 2;
inline constexpr double kPersonalDataHeadingPointSize = 12;

// ---------------------------------------------------------------------------
// Text fields, Text1(0..32).

struct FieldPlace {
    int index; // k of Text1(k)
    int page;  // k of PW1(k)
    Rect rect;
    bool leftToRight = false;    // centred and read left to right (the e-mail address)
    bool keepsSelection = false; // keeps showing its selection when the focus leaves
};

inline constexpr FieldPlace kFieldPlaces[] = {
    // Page 1: the address.
    {.index = 0, .page = 1, .rect = {100, 735, 3990, 300}},
    {.index = 1, .page = 1, .rect = {100, 1185, 3990, 300}},
    {.index = 2, .page = 1, .rect = {100, 1680, 3990, 300}},
    {.index = 3, .page = 1, .rect = {100, 2280, 3990, 300}},
    {.index = 4, .page = 1, .rect = {100, 2805, 3990, 300}},
    {.index = 32, .page = 1, .rect = {105, 3270, 3990, 300}},
    {.index = 7, .page = 1, .rect = {105, 3720, 3990, 300}},
    {.index = 5, .page = 1, .rect = {100, 4140, 3990, 300}, .leftToRight = true},
    // Page 2: personal data.
    {.index = 6, .page = 2, .rect = {300, 705, 4000, 285}},
    {.index = 8, .page = 2, .rect = {300, 1800, 4000, 285}},
    {.index = 9, .page = 2, .rect = {300, 2310, 4000, 285}},
    {.index = 10, .page = 2, .rect = {300, 2820, 4000, 285}},
    // Page 3: the basic data.
    {.index = 11, .page = 3, .rect = {100, 450, 3990, 300}},
    {.index = 12, .page = 3, .rect = {120, 885, 3990, 300}},
    {.index = 13, .page = 3, .rect = {100, 1275, 3990, 300}},
    {.index = 14, .page = 3, .rect = {100, 1680, 3990, 300}},
    {.index = 15, .page = 3, .rect = {100, 2205, 3990, 300}},
    {.index = 16, .page = 3, .rect = {120, 2670, 3990, 300}},
    {.index = 17, .page = 3, .rect = {120, 3180, 3990, 300}},
    {.index = 18, .page = 3, .rect = {100, 3585, 3990, 300}},
    {.index = 19, .page = 3, .rect = {100, 4095, 3990, 300}},
    {.index = 20, .page = 3, .rect = {100, 4575, 3990, 300}},
    {.index = 31, .page = 3, .rect = {135, 5535, 3990, 300}, .keepsSelection = true},
    // Page 4: more information; the referees stand in two columns.
    {.index = 21, .page = 4, .rect = {100, 780, 4200, 300}},
    {.index = 22, .page = 4, .rect = {100, 1230, 4200, 300}},
    {.index = 23, .page = 4, .rect = {100, 1695, 4200, 300}},
    {.index = 24, .page = 4, .rect = {100, 2235, 4200, 300}},
    {.index = 25, .page = 4, .rect = {100, 2790, 4200, 300}},
    {.index = 26, .page = 4, .rect = {100, 3240, 4200, 300}},
    {.index = 27, .page = 4, .rect = {2325, 4185, 2000, 300}},
    {.index = 28, .page = 4, .rect = {240, 4185, 2000, 300}},
    {.index = 29, .page = 4, .rect = {2325, 4635, 2000, 300}},
    {.index = 30, .page = 4, .rect = {240, 4605, 2000, 300}},
};

// The place of Text1(k): its page, rectangle and reading direction. Every k
// from 0 to 32 is in the table (checked below).
constexpr const FieldPlace& fieldPlace(int k) {
    for (const FieldPlace& place : kFieldPlaces) {
        if (place.index == k)
            return place;
    }
    return kFieldPlaces[0]; // not reached for a field of the catalogue
}

// The field that comes first in the keyboard order of a page, -1 for a page
// without fields (the design page).
constexpr int firstFieldOnPage(int page) {
    for (const FieldPlace& place : kFieldPlaces) {
        if (place.page == page)
            return place.index;
    }
    return -1;
}

// ---------------------------------------------------------------------------
// The list and the option group: stops of the keyboard order between fields.

// Combo1, the marital status, right under the owner name on page 2.
inline constexpr Rect kComboPlace = {300, 1260, 4005, 315};
inline constexpr int kComboFollowsField = kOwnerNameField;
inline constexpr int kMaritalStatusCaption = kMaritalStatusLab; // the list's caption

// Option1(0..3), the English level, on page 3 right above the other
// languages, from right to left.
inline constexpr Rect kOptionPlaces[kOptionCount] = {
    {3270, 5070, 750, 315}, {2310, 5070, 645, 315}, {1110, 5070, 870, 315}, {120, 5070, 705, 315}};
inline constexpr int kOptionsPrecedeField = kOtherLanguagesField;
inline constexpr int kOptionsPage = 3;
inline constexpr int kOptionSetAtStart = 3;              // "ممتاز"
inline constexpr int kEnglishLevelCaption = kEnglishLab; // the group's caption

// A stop of the keyboard order on pages 1 to 4: a field, the list or an
// option button.
enum class StopKind { Field, Combo, Option };
struct Stop {
    StopKind kind;
    int index; // k of Text1(k) or Option1(k); 0 for the list
    friend constexpr bool operator==(const Stop&, const Stop&) = default;
};
constexpr Stop field(int k) {
    return {StopKind::Field, k};
}
inline constexpr Stop kListStop = {StopKind::Combo, 0};
inline constexpr Stop kOptionGroupStop = {StopKind::Option, 0};

// The page a stop's control stands on.
constexpr int stopPage(const Stop& stop) {
    switch (stop.kind) {
    case StopKind::Field:
        return fieldPlace(stop.index).page;
    case StopKind::Combo:
        return fieldPlace(kComboFollowsField).page;
    case StopKind::Option:
        return kOptionsPage;
    }
    return -1;
}

// The keyboard order of pages 1 to 4, worked out from the field table.
inline constexpr auto kFieldPageStops = [] {
    std::array<Stop, std::size(kFieldPlaces) + 1 + kOptionCount> stops{};
    std::size_t n = 0;
    for (const FieldPlace& place : kFieldPlaces) {
        if (place.index == kOptionsPrecedeField) {
            for (int i = 0; i < kOptionCount; ++i)
                stops[n++] = {StopKind::Option, i};
        }
        stops[n++] = field(place.index);
        if (place.index == kComboFollowsField)
            stops[n++] = kListStop;
    }
    return stops;
}();

// ---------------------------------------------------------------------------
// Captions of the field pages, CVLab(j) and Label1(j). Each is made on the
// page of the control it captions, right before that control, and lowered
// beneath the page's boxes and buttons; captions before the same control are
// made in table order.

enum class CaptionArray { CVLab, Label1 };
inline constexpr CaptionArray kCVLab = CaptionArray::CVLab;
inline constexpr CaptionArray kLabel1 = CaptionArray::Label1;

// Qt's alignment of a caption. A label reads right to left, so the flags
// say the visual side: the default draws the text from the left.
inline constexpr Qt::Alignment kFromTheLeft = Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop;
inline constexpr Qt::Alignment kFromTheRight = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop;
inline constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;

struct CaptionPlace {
    CaptionArray array;
    int index;             // j of CVLab(j) or Label1(j); the text is the catalogue's caption j
    Stop before;           // the control it captions (the referees' headings: the first referee)
    Rect rect;             // as designed
    double pointSize = 0;  // 0: the window's own font
    bool autoSize = false; // sized to its text, the top-left corner kept
    Qt::Alignment alignment = kFromTheLeft;
};

// One caption a line, as a table reads best.
// clang-format off
inline constexpr CaptionPlace kCaptionPlaces[] = {
    // Page 1.
    {.array = kLabel1, .index = 1, .before = field(0), .rect = {4110, 735, 1395, 315}, .pointSize = 12},
    {.array = kCVLab, .index = 0, .before = field(3), .rect = {4110, 2280, 1395, 315}, .pointSize = 12},
    {.array = kCVLab, .index = 1, .before = field(4), .rect = {4095, 2805, 1395, 315}, .pointSize = 12},
    {.array = kCVLab, .index = 19, .before = field(32), .rect = {4095, 3285, 1395, 315}, .pointSize = 12},
    {.array = kCVLab, .index = 20, .before = field(7), .rect = {4095, 3720, 1395, 315}, .pointSize = 12},
    {.array = kCVLab, .index = 2, .before = field(5), .rect = {4095, 4140, 1350, 315}, .pointSize = 12, .autoSize = true},
    // Page 2.
    {.array = kLabel1, .index = 2, .before = field(6), .rect = {4305, 690, 1395, 315}, .pointSize = 12},
    {.array = kCVLab, .index = 4, .before = kListStop, .rect = {4305, 1290, 1695, 300}},
    {.array = kCVLab, .index = 5, .before = field(8), .rect = {4305, 1830, 1695, 300}},
    {.array = kCVLab, .index = 6, .before = field(9), .rect = {4305, 2340, 1695, 300}},
    {.array = kCVLab, .index = 7, .before = field(10), .rect = {4305, 2835, 1695, 300}},
    // Page 3.
    {.array = kCVLab, .index = 8, .before = field(11), .rect = {4095, 480, 1545, 195}},
    {.array = kCVLab, .index = 9, .before = field(15), .rect = {4095, 2265, 1545, 195}},
    {.array = kCVLab, .index = 10, .before = field(17), .rect = {4095, 3225, 1545, 195}},
    {.array = kCVLab, .index = 11, .before = field(19), .rect = {4095, 4125, 1545, 195}},
    {.array = kCVLab, .index = 12, .before = field(20), .rect = {4095, 4620, 1275, 195}, .autoSize = true},
    {.array = kCVLab, .index = 17, .before = kOptionGroupStop, .rect = {4110, 5115, 1275, 195}, .autoSize = true},
    {.array = kCVLab, .index = 18, .before = field(31), .rect = {4110, 5565, 1260, 195}, .autoSize = true},
    // Page 4; the column headings of the referees are right-aligned.
    {.array = kCVLab, .index = 13, .before = field(21), .rect = {4305, 840, 1200, 195}},
    {.array = kCVLab, .index = 14, .before = field(24), .rect = {4305, 2295, 1200, 195}, .autoSize = true},
    {.array = kCVLab, .index = 15, .before = field(25), .rect = {4305, 2850, 1200, 195}, .autoSize = true, .alignment = kCentred},
    {.array = kCVLab, .index = 21, .before = field(27), .rect = {3165, 3870, 765, 195}, .autoSize = true, .alignment = kFromTheRight},
    {.array = kCVLab, .index = 22, .before = field(27), .rect = {900, 3855, 720, 195}, .autoSize = true, .alignment = kFromTheRight},
    {.array = kCVLab, .index = 16, .before = field(27), .rect = {4305, 4185, 1200, 195}},
};
// clang-format on

// ---------------------------------------------------------------------------
// The design page, PW1(0).

// Thumbnail k stands for design k + 1: its picture Style_Pic(k) and its title
// Style_Titl(k) above it, from right to left.
struct ThumbnailPlace {
    Rect picture; // as designed; the picture sizes itself to its bitmap
    double titleLeft;
};
inline constexpr ThumbnailPlace kThumbnailPlaces[kThumbnailCount] = {
    {.picture = {3855, 1590, 1320, 1680}, .titleLeft = 3840},
    {.picture = {2190, 1575, 1290, 1650}, .titleLeft = 2025},
    {.picture = {420, 1575, 1290, 1650}, .titleLeft = 270},
};
inline constexpr double kTitleTop = 1275;
inline constexpr double kTitleWidth = 1500;
inline constexpr double kTitleHeight = 405;
inline constexpr double kTitlePointSize = 12;

// BBox, the shadow of the selected thumbnail: a black rectangle of the size
// of a thumbnail without its border, 60 twips right of and below it.
inline constexpr Rect kShadowPlace = {3915, 1650, 1290, 1650};
inline constexpr double kShadowOffset = 60;

// The heading: three copies of Label1's caption 15 twips apart make one
// heading with a shadow, made in this order so that the highlighted-text copy
// lies on top.
enum class HeadingColour { Black, Blue, HighlightedText };
struct HeadingPlace {
    int index; // j of Label1(j)
    double left, top;
    HeadingColour colour;
};
inline constexpr HeadingPlace kHeadingPlaces[] = {
    {.index = 4, .left = 45, .top = 3990, .colour = HeadingColour::Black},
    {.index = 3, .left = 30, .top = 3975, .colour = HeadingColour::Blue},
    {.index = 0, .left = 15, .top = 3960, .colour = HeadingColour::HighlightedText},
};
inline constexpr double kHeadingWidth = 5595;
inline constexpr double kHeadingHeight = 420;
inline constexpr double kHeadingPointSize = 18;

// ---------------------------------------------------------------------------
// What the tables promise, checked when the window is compiled.

namespace table_checks {
constexpr bool everyFieldOnce() {
    for (int k = 0; k < kTextFieldCount; ++k) {
        int seen = 0;
        for (const FieldPlace& place : kFieldPlaces)
            seen += place.index == k ? 1 : 0;
        if (seen != 1)
            return false;
    }
    return std::size(kFieldPlaces) == std::size_t(kTextFieldCount);
}
constexpr bool pagesInOrder() {
    for (std::size_t i = 1; i < std::size(kFieldPlaces); ++i) {
        if (kFieldPlaces[i].page < kFieldPlaces[i - 1].page)
            return false;
    }
    return true;
}
constexpr bool everyStopOnce() {
    for (std::size_t i = 0; i < kFieldPageStops.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (kFieldPageStops[i] == kFieldPageStops[j])
                return false;
        }
    }
    return true;
}
constexpr bool captionsBeforeStops() {
    for (const CaptionPlace& caption : kCaptionPlaces) {
        bool found = false;
        for (const Stop& stop : kFieldPageStops)
            found = found || stop == caption.before;
        if (!found)
            return false;
    }
    return true;
}
} // namespace table_checks
static_assert(table_checks::everyFieldOnce(), "the field table lists each field once");
static_assert(table_checks::pagesInOrder(), "the field table lists the fields page by page");
static_assert(firstFieldOnPage(0) == -1 && firstFieldOnPage(1) == 0 && firstFieldOnPage(2) == 6 &&
                  firstFieldOnPage(3) == 11 && firstFieldOnPage(4) == 21,
              "each page's keyboard order begins at its first field");
static_assert(table_checks::everyStopOnce(), "the keyboard order holds each control once");
static_assert(table_checks::captionsBeforeStops(), "every caption stands before a control");
static_assert(fieldPlace(kComboFollowsField).page == 2 &&
                  fieldPlace(kOptionsPrecedeField).page == kOptionsPage,
              "the list and the option group stand on their pages");

} // namespace cv
