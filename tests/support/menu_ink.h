// Where a menu draws the text of an item, read from a grab of the menu: for
// tests that check how a menu is drawn, not only what it says it is.
#pragma once

#include <QAction>
#include <QImage>
#include <QMenu>
#include <cstdlib>

// The first and last column of the pixels, in the item's row inside the
// menu's frame, that differ clearly from the background (taken next to the
// frame, in the margin that holds no text in either direction). -1 when the
// item draws nothing there.
struct MenuInk {
    int left = -1;
    int right = -1;
    int width() const { return left < 0 ? 0 : right - left + 1; }
};

inline MenuInk menuInkOf(const QMenu& menu, const QImage& grabbed, QAction* action) {
    const QRect item = menu.actionGeometry(action).adjusted(3, 3, -3, -3);
    const int background = qGray(grabbed.pixel(item.left(), item.center().y()));
    MenuInk ink;
    for (int y = item.top(); y <= item.bottom(); ++y) {
        for (int x = item.left(); x <= item.right(); ++x) {
            if (std::abs(qGray(grabbed.pixel(x, y)) - background) < 80)
                continue;
            if (ink.left < 0 || x < ink.left)
                ink.left = x;
            if (x > ink.right)
                ink.right = x;
        }
    }
    return ink;
}
