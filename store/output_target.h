// Whether a file that the user names may receive a result (a page, a PDF, a
// JSON document): a new name, a regular file or a symbolic link may; a
// folder, a named pipe, a device or a socket may not, nor may the program
// folder's own data file or its lock file, which a result would destroy.
// The command-line tool checks its -o files with it before any work, and
// the save dialogs of other front ends can do the same.
#pragma once

#include "platform/safe_file.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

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

// Checks path as the output of a command on programFolder. The data file
// and the lock file are known by what they are (device and inode, and each
// of their names by its folder's device and inode), not by how path spells
// them.
OutputTarget checkOutputTarget(const QString& path, const QString& programFolder,
                               OutputLinkRule rule);

// The files of programFolder that no result may replace: its data file and
// its lock file, in this order; none for no folder.
QStringList untouchableFilesOf(const QString& programFolder);

// How a result's write ended: target says what was refused (as
// checkOutputTarget would have), else written tells whether the write was
// made, and reason why it failed.
struct OutputWrite {
    OutputTarget target;
    bool written = false;
    QString reason; // in English, after "cannot write PATH: "; empty when written
};

// Writes bytes all or nothing at path as the rule says, checked once more
// as it is written: its place is resolved once (a folder handle and a name,
// the links at the name followed for WriteThrough at that moment only), so
// that a link planted or swapped in at path after the check, or at any
// time, cannot lead the result onto the data file or the lock file.
OutputWrite writeOutput(const QString& path, const QByteArray& bytes, const QString& programFolder,
                        OutputLinkRule rule);

// The refusal in English, for messages after "cannot write PATH: "; empty
// when the target is accepted.
QString outputRefusalReason(const OutputTarget& target);

} // namespace cv
