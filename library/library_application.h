// What the CV library's application is set up with before its window is
// built: its name (the folder of its settings and state), the desktop file
// that gives the window its icon on Wayland, Qt's own texts in Arabic (and
// with them the right-to-left direction), dialog buttons without icons and
// the window's face.
#pragma once

class QApplication;

namespace cv::library {

// Call once the application object exists, before the window is built.
void setUpLibraryApplication(QApplication& app);

// What Qt WebEngine needs to know before the application object exists: no
// Chromium sandbox when running as root (it refuses to start there
// otherwise). The shared OpenGL context it also needs is made by the
// preview module when the preview starts, not at the application's start.
void prepareForPreview();

// Turns the icons of dialog buttons off for the whole application, so that
// the Arabic texts of Qt's own dialogs (file, print, overwrite questions)
// show whole. Call once the application object exists.
void useTextOnlyDialogButtons();

// The face of every text of the application, at the platform font's size:
// "DejaVu Sans", which carries Arabic and Latin letters alike. The platform's
// default face (Noto Sans, Cantarell ...) has no Arabic letters, so each
// Arabic text in it is drawn by a fallback face, looked up first through
// fontconfig's whole list of fonts at the start; Debian's fallback for
// Arabic is DejaVu Sans itself, so the Arabic texts look as before and the
// first frame comes sooner. Where the face is missing, fontconfig's
// default takes its place. Call once the application object exists, before
// the window is built.
void useWindowFont();

} // namespace cv::library
