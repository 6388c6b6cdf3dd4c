// The copy of a CV's page that the CV library opens in the user's browser.
// A stored CV may come from anywhere (a JSON Resume file), and designs 1 to
// 3 put its fields into the page as they are, markup included; the user's
// browser would run such a page's scripts, send its forms and load what it
// names from the network. The copy carries a content security policy that
// forbids all of that; the pages that the editor exports and cvtool page
// writes keep their own bytes.
#pragma once

#include <QByteArray>

namespace cv::library {

// The policy element, ASCII: nothing is loaded from anywhere (no script,
// frame, connection or remote picture or font), styles only from the page
// itself, pictures and fonts only from data: addresses, no form is sent and
// no base address is set.
QByteArray browserContentPolicy();

// page with browserContentPolicy() as the very first thing of its head:
// right after the opening "<head ...>" (found in any letter case, never
// "<header>"); where the page has no head, after its "<html ...>", or at
// the very start when it has neither. Nothing else changes.
QByteArray browserCopyOf(const QByteArray& page);

} // namespace cv::library
