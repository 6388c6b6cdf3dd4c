// The tab buttons: bringing a page to the front, with the tab rows swapped
// so that the chosen tab's row lies next to the pages, the gap under the
// chosen tab, and the focus put on the page's first control.
#include "app/creat_cv.h"

#include "app/creat_cv_p.h"
#include "app/window_tables.h"
#include "platform/controls.h"
#include "platform/twips.h"

#include <QPushButton>

using namespace cv;

namespace {

// A tab row stands low, next to the pages, when its top is below this.
constexpr double kLowRowThreshold = 100;
constexpr double kHighRowTop = 0;

} // namespace

void Creat_CV::PCmd_Click(int Index) {
    if (Index < 0 || Index >= kPageCount)
        return;
    // Only the page in front is enabled.
    for (int k = 0; k < kPageCount; ++k)
        PW1(k)->setEnabled(false);
    PW1(Index)->setEnabled(true);

    // The chosen tab's row moves down next to the pages, taking the low
    // place of the other row, which moves up to the top.
    if (Index <= 1) {
        if (twipsTop(PCmd(3)) > kLowRowThreshold)
            setTwipsTop(PCmd(0), twipsTop(PCmd(3)));
        setTwipsTop(PCmd(1), twipsTop(PCmd(0)));
        setTwipsTop(PCmd(2), kHighRowTop);
        setTwipsTop(PCmd(3), kHighRowTop);
        setTwipsTop(PCmd(4), kHighRowTop);
        PCmd(0)->raise();
        PCmd(1)->raise();
    } else {
        if (twipsTop(PCmd(1)) > kLowRowThreshold)
            setTwipsTop(PCmd(2), twipsTop(PCmd(1)));
        setTwipsTop(PCmd(3), twipsTop(PCmd(2)));
        setTwipsTop(PCmd(4), twipsTop(PCmd(2)));
        setTwipsTop(PCmd(0), kHighRowTop);
        setTwipsTop(PCmd(1), kHighRowTop);
        for (int k = 0; k < kPageCount; ++k)
            PCmd(k)->raise();
    }
    // The chosen tab, then its page, in front; the page covers the lower
    // edge of the low row's buttons.
    PCmd(Index)->raise();
    PW1(Index)->raise();

    // The tab gap: the page's top edge under its tab, from 40 inside the
    // tab's left to 50 inside its right, cleared to the page's colour.
    PicturePanel* page = PW1(Index);
    page->setDrawWidth(1);
    const double L = twipsLeft(PT1(Index));
    const double Wt = twipsWidth(PT1(Index));
    const double P = twipsLeft(page);
    page->fillBox(40 + L - P, 0, L + Wt - P - 50, 10, page->backColor());

    // During start-up the window is disabled, and the focus stays put.
    if (!isEnabled())
        return;
    // The focus goes to the page's first control: on the design page the
    // first thumbnail, which also selects design 1.
    if (Index == 0)
        Style_Pic(0)->setFocus(Qt::OtherFocusReason);
    else
        Text1(firstFieldOnPage(Index))->setFocus(Qt::OtherFocusReason);
}
