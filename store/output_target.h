// Whether a file that the user names may receive a result (a page, a PDF, a
// JSON document): a new name, a regular file or a symbolic link may; a
// folder, a named pipe, a device or a socket may not, nor may the program
// folder's own data file or its lock file, which a result would destroy.
// The command-line tool checks its -o files with it before any work, and
// the save dialogs of other front ends can do the same.
#pragma once

#include "platform/safe_file.h"

#include <QString>

namespace cv {

// How the result will be written at its name: through a symbolic link
// standing there (writeFileAtomically) or replacing it
// (writeFileReplacingLink).
enum class OutputLinkRule { WriteThrough, ReplaceLink };

struct OutputTarget {
    enum class Refusal {
        None,     // the result may be written
        NotAFile, // kind tells what stands there
        DataFile, // the program folder's data file
        LockFile, // the program folder's lock file
    };
    Refusal refusal = Refusal::None;
    FileKind kind = FileKind::Missing;
    // The file that the result would replace or make: after the chain of
    // links for WriteThrough, the name itself for ReplaceLink.
    QString path;

    bool accepted() const { return refusal == Refusal::None; }
};

// Checks path as the output of a command on programFolder.
OutputTarget checkOutputTarget(const QString& path, const QString& programFolder,
                               OutputLinkRule rule);

// The refusal in English, for messages after "cannot write PATH: "; empty
// when the target is accepted.
QString outputRefusalReason(const OutputTarget& target);

} // namespace cv
