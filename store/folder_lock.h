// FolderLock: one program at a time on a program folder. The window holds it
// for its whole run, and the command-line tool takes it for every command
// that writes, so that two writers never count the records of the data file
// at the same time. The lock is a QLockFile beside the data file.
#pragma once

#include "platform/safe_file.h"

#include <QLockFile>
#include <QString>
#include <QStringView>
#include <memory>

namespace cv {

// The names that the programs of a folder hold its lock under: the lock
// file records the file name of the holder's executable (QLockFile's own
// rule, which it also checks before it takes over a lock as stale, so the
// name cannot be another), and these are the names they are built and
// installed under.
inline constexpr QStringView kEditorHolder = u"cv-designer";
inline constexpr QStringView kLibraryHolder = u"cv-library";
inline constexpr QStringView kCvtoolHolder = u"cvtool";

struct HeldLock;

class FolderLock {
public:
    enum class Outcome {
        Locked,               // this process holds the folder now
        HeldOnThisMachine,    // another running program on this machine holds it
        HeldOnAnotherMachine, // a program on another machine wrote the lock
        // A lock file that names no holder yet and is only a few seconds
        // old: a program is starting on the folder this moment, or one was
        // stopped while it was starting.
        Starting,
        // A lock written on a machine of this machine's name but with
        // another machine id: this machine's id changed (a system copied or
        // restored), or two machines share a name. It is never taken over.
        HeldUnderAnotherMachineId,
        // No lock can be made here (read-only folder, full disk, or
        // something other than a regular file at the lock file's name).
        Unavailable,
    };

    // The lock file's name in the program folder.
    static QString fileName();

    explicit FolderLock(const QString& programFolder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Tries without waiting. A lock left by a program of this machine that
    // is no longer running is taken over, and so is a lock file that names
    // no holder and is older than a few seconds (its program ended between
    // making and writing it); a lock written on another machine never is,
    // since its program may still be running there. HeldOnThisMachine and
    // HeldOnAnotherMachine come only from a lock that another program holds
    // (QLockFile::LockFailedError); Unavailable is every other failure. A
    // folder, a link, a named pipe or a device at the lock file's name is
    // never opened (a named pipe would keep the program waiting): no lock
    // can be made there.
    Outcome acquire();
    void release();
    bool isLocked() const;

    QString lockFilePath() const { return m_path; }
    // Who holds the lock, after acquire() returned one of the Held outcomes
    // (HeldUnderAnotherMachineId included).
    QString holderHostName() const { return m_holderHost; }
    qint64 holderPid() const { return m_holderPid; }
    QString holderApplication() const { return m_holderApp; }
    // After acquire() returned Unavailable because something other than a
    // regular file stands at the lock file's name (a folder, a named pipe, a
    // link, a device, a socket): what it is. No program can lock the folder
    // then, so none keeps the others out: the writers refuse to write. Missing
    // when no lock could be made for another reason (a read-only folder, a
    // full disk), where the writes themselves tell why they fail.
    FileKind lockFileKind() const { return m_lockFileKind; }

    // What a message says of a lock that keeps this program out, after
    // acquire() returned outcome (Starting or one of the Held outcomes).
    HeldLock heldLock(Outcome outcome) const;

private:
    bool holderIsOnThisMachine() const;

    QString m_folder;
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    QString m_holderHost;
    qint64 m_holderPid = 0;
    QString m_holderApp;
    FileKind m_lockFileKind = FileKind::Missing;
};

// A lock that keeps a program out of its folder, as every front end words
// it (store/shared_messages.h in Arabic, cli/lock_wording.h in English):
// how it is held, the folder and its lock file, and the holder as the lock
// records it.
struct HeldLock {
    FolderLock::Outcome outcome = FolderLock::Outcome::HeldOnThisMachine;
    QString programFolder;
    QString lockFile;
    // The holder's program name (kEditorHolder ...); empty when the lock
    // names none.
    QString holder;
    qint64 holderPid = 0; // 0 when the lock names none
    QString holderHost;
};

} // namespace cv
