// What a process must do before it renders pages with cvrender: Chromium's
// settings and the URL scheme the pages are handed over in. Both must be in
// place before the first Qt WebEngine object is made; the offscreen
// platform, for a process without a display, only takes effect before the
// application object.
#pragma once

#include <QByteArray>

namespace cv::render {

// The scheme of the one URL each page is loaded from ("cvpage:N"); the
// renderer serves that URL from memory and blocks every other request.
inline constexpr char kPageScheme[] = "cvpage";

// Call before the first Qt WebEngine object (cvtool-pdf: before its
// application object; the CV library: when its preview module loads).
// Keeps Chromium's sandbox, and turns it off only when the process runs as
// root, where Chromium refuses to start with it; turns the GPU off (nothing
// here draws with it); keeps one renderer process for every page shown
// (--process-per-site: otherwise each page's load starts a process of its
// own); with no display at all, uses the offscreen platform;
// and registers kPageScheme. Settings the user made in the environment are kept,
// except that the sandbox is never turned off for a user other than root.
void prepareRenderEnvironment();

// The Chromium flags prepareRenderEnvironment() leaves in
// QTWEBENGINE_CHROMIUM_FLAGS, given the flags found there and whether the
// process runs as root.
QByteArray chromiumFlags(const QByteArray& userFlags, bool runsAsRoot);

} // namespace cv::render
