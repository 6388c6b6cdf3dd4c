// FolderLock: one program at a time on a program folder. The window holds it
// for its whole run, and the command-line tool takes it for every command
// that writes, so that two writers never count the records of the data file
// at the same time. The lock is a QLockFile beside the data file.
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace cv {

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

private:
    bool holderIsOnThisMachine() const;

    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    QString m_holderHost;
    qint64 m_holderPid = 0;
    QString m_holderApp;
};

} // namespace cv
