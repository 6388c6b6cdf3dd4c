#include "store/folder_lock.h"

#include "platform/text.h"

#include <QSysInfo>

namespace cv {

QString FolderLock::fileName() {
    return QStringLiteral("CVDat.MRV.lock");
}

FolderLock::FolderLock(const QString& programFolder)
    : m_path(programFolderWithSeparator(programFolder) + fileName()),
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
    if (m_lock->isLocked())
        return Outcome::Locked;
    if (m_lock->tryLock(0))
        return Outcome::Locked;
    if (m_lock->error() != QLockFile::LockFailedError)
        return Outcome::Unavailable;
    m_lock->getLockInfo(&m_holderPid, &m_holderHost, &m_holderApp);
    if (m_holderHost.isEmpty() || m_holderHost == QSysInfo::machineHostName())
        return Outcome::HeldOnThisMachine;
    return Outcome::HeldOnAnotherMachine;
}

void FolderLock::release() {
    m_lock->unlock();
}

bool FolderLock::isLocked() const {
    return m_lock->isLocked();
}

} // namespace cv
