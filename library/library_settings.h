// Where the library window keeps what it remembers between runs (its size,
// the design shown, the folders of its file dialogs): one QSettings of its
// own, apart from the editor's.
#pragma once

#include <QSettings>
#include <QString>

namespace cv::library {

inline QString settingsOrganisation() {
    return QStringLiteral("CV Designer");
}
inline QString settingsApplication() {
    return QStringLiteral("CV Library");
}

} // namespace cv::library
