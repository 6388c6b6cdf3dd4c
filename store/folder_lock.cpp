#include "store/folder_lock.h"

#include "platform/safe_file.h"
#include "platform/text.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

namespace cv {

namespace {

// Tries before giving up when the lock file names no holder: its holder may
// have let go between the try and the reading of the file.
constexpr int kAttempts = 3;

// QLockFile makes its file and writes the holder into it at once. A file
// that names no holder and is older than this was left by a program that
// ended between the two (killed, or the machine lost power).
constexpr qint64 kUnfinishedLockAgeMs = 10 * 1000;

// The machine name as QLockFile writes it into the lock file.
QString thisMachineName() {
#ifdef Q_OS_WIN
    return qEnvironmentVariable("COMPUTERNAME");
#else
    return QSysInfo::machineHostName();
#endif
}

// The machine's unique id that QLockFile writes on the fourth line of the
// lock file (since Qt 5.10); empty when the file has none.
QByteArray machineIdInLockFile(const QString& path) {
    QFile file;
    if (!openRegularFileForReading(file, path, nullptr, nullptr))
        return {};
    for (int line = 0; line < 3; ++line)
        file.readLine();
    QByteArray id = file.readLine();
    if (id.endsWith('\n'))
        id.chop(1);
    return id;
}

} // namespace

QString FolderLock::fileName() {
    return QStringLiteral("CVDat.MRV.lock");
}

FolderLock::FolderLock(const QString& programFolder)
    : m_folder(programFolder), m_path(programFolderWithSeparator(programFolder) + fileName()),
      m_lock(std::make_unique<QLockFile>(m_path)) {
    // QLockFile's default takes over any lock older than 30 seconds, even
    // one whose program still runs. Only a lock whose program is gone from
    // this machine may be taken over.
    m_lock->setStaleLockTime(0);
}

FolderLock::~FolderLock() = default;

FolderLock::Outcome FolderLock::acquire() {
    m_holderHost.clear();
    m_holderPid = 0;
    m_holderApp.clear();
    m_lockFileKind = FileKind::Missing;
    if (m_lock->isLocked())
        return Outcome::Locked;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // QLockFile makes a regular file; anything else standing there
        // would be opened to read a holder from it.
        const FileKind kind = fileKindAt(m_path, LinkHandling::DoNotFollow);
        if (kind != FileKind::Missing && kind != FileKind::Regular) {
            m_lockFileKind = kind;
            return Outcome::Unavailable;
        }
        // Takes over the lock of a program of this machine that no longer
        // runs (or ran before the machine last started).
        if (m_lock->tryLock(0))
            return Outcome::Locked;
        if (m_lock->error() != QLockFile::LockFailedError)
            return Outcome::Unavailable;
        // In a folder that cannot be written no lock can be made, and no
        // save can be made either: a lock file left there (copied along
        // onto read-only media, say) cannot be taken over and keeps no one
        // out.
        if (!QFileInfo(QFileInfo(m_path).absolutePath()).isWritable())
            return Outcome::Unavailable;
        if (m_lock->getLockInfo(&m_holderPid, &m_holderHost, &m_holderApp)) {
            if (holderIsOnThisMachine())
                return Outcome::HeldOnThisMachine;
            return m_holderHost == thisMachineName() ? Outcome::HeldUnderAnotherMachineId
                                                     : Outcome::HeldOnAnotherMachine;
        }

        // The lock file names no holder.
        const QFileInfo lockFile(m_path);
        if (!lockFile.exists())
            continue; // let go a moment ago
        if (!lockFile.isFile()) {
            // A folder in its place: no lock can be made.
            m_lockFileKind = fileKindAt(m_path, LinkHandling::DoNotFollow);
            return Outcome::Unavailable;
        }
        const qint64 age = lockFile.lastModified().msecsTo(QDateTime::currentDateTime());
        if (qAbs(age) < kUnfinishedLockAgeMs)
            return Outcome::Starting;
        if (!m_lock->removeStaleLockFile())
            return Outcome::Unavailable;
    }
    return Outcome::HeldOnThisMachine;
}

bool FolderLock::holderIsOnThisMachine() const {
    // The same rule as QLockFile's own, so that a lock it will not take over
    // as stale is never said to come from another machine, nor the reverse:
    // the machine's unique id where both are known (a machine keeps it when
    // renamed, and two machines of one name differ in it), else the name.
    const QByteArray holderId = machineIdInLockFile(m_path);
    const QByteArray ourId = QSysInfo::machineUniqueId();
    if (!holderId.isEmpty() && !ourId.isEmpty())
        return holderId == ourId;
    return m_holderHost.isEmpty() || m_holderHost == thisMachineName();
}

void FolderLock::release() {
    m_lock->unlock();
}

bool FolderLock::isLocked() const {
    return m_lock->isLocked();
}

HeldLock FolderLock::heldLock(Outcome outcome) const {
    HeldLock held;
    held.outcome = outcome;
    held.programFolder = m_folder;
    held.lockFile = m_path;
    held.holder = m_holderApp;
    held.holderPid = m_holderPid;
    held.holderHost = m_holderHost;
    return held;
}

} // namespace cv
