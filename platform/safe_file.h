// All-or-nothing file writes: the new content goes to a temporary copy in
// the same folder, flushed to disk, and only then replaces the old file in
// one rename. Two forms: one writes through a symbolic link at the file's
// name (the link's target is replaced, the link kept), the other replaces
// the link.
// Both write only over a regular file: a folder, a named pipe, a device or a
// socket at the name is refused and left as it is. The same check guards
// the reading of files that another program could have replaced: a named
// pipe or a device is never opened, since opening one can wait for ever.
//
// The temporary copy has a name that only these writes make: a leading dot,
// the fixed word "cv-designer-save" and six letters or digits
// (".cv-designer-save-a8Xk2Q"). Where the file system allows (Linux's
// O_TMPFILE) the copy is written without a name and given that name only
// once it is complete and on disk, just before the rename; elsewhere it has
// the name from the start. A write that is killed after the copy got its
// name and before the rename leaves such a copy behind; removeStrayCopies
// clears them out of a folder and touches no other file.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QFile;

namespace cv {

// What stands at a path.
enum class FileKind {
    Missing, // nothing (a symbolic link that leads nowhere, when links are followed)
    Regular,
    Directory,
    SymbolicLink, // when links are not followed; when they are, a loop of links
    Fifo,
    Socket,
    CharacterDevice,
    BlockDevice,
    Other,
};

enum class LinkHandling { Follow, DoNotFollow };

// The kind of what stands at path, following symbolic links or not. A path
// that cannot be examined at all (a component is not a folder, no search
// permission) counts as Missing.
FileKind fileKindAt(const QString& path, LinkHandling links = LinkHandling::Follow);

// Whether a write may land on a file of that kind: nothing there, or a
// regular file.
bool isWritableKind(FileKind kind);

// The kind in English words for messages: "a folder", "a named pipe (FIFO)",
// "a character device" ...; empty for Missing and Regular.
QString fileKindDescription(FileKind kind);

// Opens path read-only and unbuffered into file, but only when it is a
// regular file (after symbolic links): it is examined before it is opened,
// so that a named pipe or a device is never opened, and the handle is
// examined again, so that a file put in its place in between is refused
// too. On refusal or failure returns false with file closed; kind (when
// given) tells what stood there (Missing when nothing did) and errorText
// the reason.
bool openRegularFileForReading(QFile& file, const QString& path, FileKind* kind,
                               QString* errorText);

// Writes bytes as the whole content of path. On any failure the file that
// stood there is left as it was, no temporary copy is left behind, false is
// returned and errorText (when given) holds the system's reason. A file that
// stood there keeps its permissions (one made read-only is refused); a new
// one gets the usual ones (read and write as the process's umask allows).
// A symbolic link at path is followed: its target gets the new content, the
// copy being made beside the target. The links are followed once, when the
// write starts; a link that appears at the target's name after that is
// replaced by the new file, never followed (see WriteVerdict). The target
// must be missing or a regular file; anything else is refused.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* errorText);

// As writeFileAtomically, but the new file lands at path itself, in path's
// folder: a symbolic link standing there (to a file, a folder or nothing) is
// replaced by the new file (rw-r--r--) in one rename, its copy made in
// path's folder, and its target is not touched, whenever the link appeared.
// Anything else at path must be missing or a regular file.
bool writeFileReplacingLink(const QString& path, const QByteArray& bytes, QString* errorText);

// Where a write lands, and which files it must never replace.
//
// A write resolves its name once: the folder is opened (a handle on it, so
// that a folder renamed or a link swapped in above it later changes nothing)
// and, when links are followed, the chain of links at the name is walked to
// its last name, a folder handle and a name again. Everything after that is
// done relative to that handle: the copy is made and written there, and
// renamed over the name there, and a rename replaces whatever link stands
// at the name by then, it never follows one. So a symbolic link planted or
// swapped in at the name after the write looked at it cannot lead the write
// anywhere else.
//
// The untouchable files are named by path (the program folder's data file
// and its lock, say); the write takes what they are when it runs: the
// folder each name (and each link of the chain when the name is a link)
// stands in, by device and inode, with the name, and the file at its end,
// by device and inode. A write whose place is one of those entries, or
// whose name holds that very file (another name of it, a hard link), is
// refused; the check is made once the place is resolved, again on the
// copy's own handle once it is open, and again just before the rename.
struct WriteVerdict {
    enum class Refusal {
        None,
        NotAFile,    // kind tells what stands where the write would land
        Untouchable, // the place is the untouchable file number untouchable
        Failed,      // the system's reason is in reason
    };
    Refusal refusal = Refusal::None;
    // What stands where the write lands: Missing or Regular, SymbolicLink
    // for a link that a replacing write replaces, the refused kind for
    // NotAFile (SymbolicLink for a loop of links).
    FileKind kind = FileKind::Missing;
    qsizetype untouchable = -1;
    QString reason; // in English, for every refusal

    bool accepted() const { return refusal == Refusal::None; }
};

// Examines where a write of path would land without writing: links
// followed (a write through) or not (a write replacing a link).
WriteVerdict examineWriteTarget(const QString& path, LinkHandling links,
                                const QStringList& untouchable = {});

// The all-or-nothing write with its place resolved once and the untouchable
// files kept out of reach: writeFileAtomically (links Follow) and
// writeFileReplacingLink (links DoNotFollow) are this with no untouchable
// file.
WriteVerdict writeFileGuarded(const QString& path, const QByteArray& bytes, LinkHandling links,
                              const QStringList& untouchable);

// Whether the writes may make their copy without a name (O_TMPFILE) where
// the file system allows it; true unless set otherwise. With false every
// write takes the way of the file systems that have no such files (vfat,
// exFAT, NFS, SMB): the copy is made under its name from the start. For the
// tests of that way.
void setUnnamedCopiesAllowed(bool allowed);

// Whether a file name is one of the temporary copies that these writes make.
bool isStrayCopyName(const QString& fileName);

// Removes from folder every file (not a folder, not a link) whose name is a
// temporary copy's: what a write that was killed before its rename left
// behind. Run it while holding the folder's lock, so that no write of this
// program is under way there. Returns how many were removed.
int removeStrayCopies(const QString& folder);

} // namespace cv
