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

} // namespace cv::library
