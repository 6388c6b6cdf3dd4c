// All-or-nothing file writes: the new content goes to a temporary file in
// the same folder, flushed to disk, and only then replaces the old file.
// Two forms: one writes through a symbolic link at the file's name (the
// link's target is replaced, the link kept), the other replaces the link.
#pragma once

#include <QByteArray>
#include <QString>

namespace cv {

// Writes bytes as the whole content of path. On any failure the file that
// stood there is left as it was, no temporary file is left behind, false is
// returned and errorText (when given) holds the system's reason.
// A symbolic link at path is followed: its target gets the new content.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* errorText);

// As writeFileAtomically, but the new file lands at path itself, in path's
// folder: a symbolic link standing there (to a file, a folder or nothing) is
// replaced by the new file in one rename, and its target is not touched.
bool writeFileReplacingLink(const QString& path, const QByteArray& bytes, QString* errorText);

} // namespace cv
