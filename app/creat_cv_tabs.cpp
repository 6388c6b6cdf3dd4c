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

void Creat_CV::PCmd_Click(int Index) {
    if (Index < 0 || Index >= kPageCount)
        return;
    for (Loop_Idx = 0; Loop_Idx <= 4; ++Loop_Idx)
        PW1(Loop_Idx)->setEnabled(false);
    PW1(Index)->setEnabled(true);

    if (Index <= 1) {
        if (twipsTop(PCmd(3)) > 100)
            setTwipsTop(PCmd(0), twipsTop(PCmd(3)));
        setTwipsTop(PCmd(1), twipsTop(PCmd(0)));
        setTwipsTop(PCmd(2), 0);
        setTwipsTop(PCmd(3), 0);
        setTwipsTop(PCmd(4), 0);
        PCmd(0)->raise();
        PCmd(1)->raise();
    } else {
        if (twipsTop(PCmd(1)) > 100)
            setTwipsTop(PCmd(2), twipsTop(PCmd(1)));
        setTwipsTop(PCmd(3), twipsTop(PCmd(2)));
        setTwipsTop(PCmd(4), twipsTop(PCmd(2)));
        setTwipsTop(PCmd(0), 0);
        setTwipsTop(PCmd(1), 0);
        for (Loop_Idx = 0; Loop_Idx <= 4; ++Loop_Idx)
            PCmd(Loop_Idx)->raise();
    }
    PCmd(Index)->raise();
    PW1(Index)->raise();

    // The tab gap: the page's top edge under its tab, cleared to its colour.
    PicturePanel* page = PW1(Index);
    page->setDrawWidth(1);
    const double L = twipsLeft(PT1(Index));
    const double Wt = twipsWidth(PT1(Index));
    const double P = twipsLeft(page);
    page->fillBox(40 + L - P, 0, L + Wt - P - 50, 10, page->backColor());

    Loop_Idx = 5;
    if (!isEnabled())
        return; // during start-up: no focus moves
    // The focus goes to the page's first control: on the design page the
    // first thumbnail, which also selects design 1.
    if (Index == 0)
        Style_Pic(0)->setFocus(Qt::OtherFocusReason);
    else
        Text1(firstFieldOnPage(Index))->setFocus(Qt::OtherFocusReason);
}
