// The program's Arabic face on a desktop where Qt's own texts would be
// English and its menus drawn left to right: Qt's Arabic translation for the
// standard buttons and context menus, menu texts shown as they were typed, and
// menus drawn right to left.
#pragma once

#include <QString>

class QCoreApplication;
class QMenu;

namespace cv {

// Installs Qt's own Arabic translation (qtbase_ar from Qt's translations
// folder) whatever the system's language, so that the buttons of message
// boxes and the context menus of fields read in Arabic. It also turns the
// application's default layout direction to right to left; widgets that must
// read left to right say so themselves. Returns false when the translation is
// not installed on this machine (Qt's English texts stay). A second call does
// nothing more.
bool installArabicTranslation(QCoreApplication& app);

// A text typed by the user as a menu item's text that shows it as typed: "&"
// stays a character (not an access key) and a tab becomes a space (a tab
// would start the shortcut column).
QString plainMenuText(const QString& text);

// Lays out and draws the menu right to left whatever the application's
// direction: the item texts at the right, shortcuts and submenu arrows at
// the left.
void makeMenuRightToLeft(QMenu* menu);

} // namespace cv
