// All-or-nothing file writes: the new content goes to a temporary copy in
// the same folder, flushed to disk, and only then replaces the old file in
// one rename. Two forms: one writes through a symbolic link at the file's
// name (the link's target is replaced, the link kept), the other replaces
// the link.
//
// The temporary copy has a name that only these writes make: a leading dot,
// the fixed word "cv-designer-save" and six letters or digits
// (".cv-designer-save-a8Xk2Q"). A write that is killed before its rename
// leaves such a copy behind; removeStrayCopies clears them out of a folder
// and touches no other file.
#pragma once

#include <QByteArray>
#include <QString>

namespace cv {

// Writes bytes as the whole content of path. On any failure the file that
// stood there is left as it was, no temporary copy is left behind, false is
// returned and errorText (when given) holds the system's reason. A file that
// stood there keeps its permissions; a new one gets the usual ones (read and
// write as the process's umask allows).
// A symbolic link at path is followed: its target gets the new content.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* errorText);

// As writeFileAtomically, but the new file lands at path itself, in path's
// folder: a symbolic link standing there (to a file, a folder or nothing) is
// replaced by the new file (rw-r--r--) in one rename, and its target is not
// touched.
bool writeFileReplacingLink(const QString& path, const QByteArray& bytes, QString* errorText);

// Whether a file name is one of the temporary copies that these writes make.
bool isStrayCopyName(const QString& fileName);

// Removes from folder every file (not a folder, not a link) whose name is a
// temporary copy's: what a write that was killed before its rename left
// behind. Run it while holding the folder's lock, so that no write of this
// program is under way there. Returns how many were removed.
int removeStrayCopies(const QString& folder);

} // namespace cv
