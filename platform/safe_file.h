// All-or-nothing file writes: the new content goes to a temporary file in
// the same folder, flushed to disk, and only then replaces the old file.
#pragma once

#include <QByteArray>
#include <QString>

namespace cv {

// Writes bytes as the whole content of path. On any failure the file that
// stood there is left as it was, no temporary file is left behind, false is
// returned and errorText (when given) holds the system's reason.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* errorText);

} // namespace cv
