#include "platform/scratch_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStringList>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace cv {

namespace {

constexpr QStringView kScratchName = u"cv-designer-tmp";
constexpr int kScratchAttempts = 100;

// The process number in a run's folder name "<what>-<pid>-XXXXXX"; 0 when
// the name is no such name.
qint64 processOfName(const QString& name) {
    const QStringList parts = name.split(u'-');
    if (parts.size() < 3)
        return 0;
    bool ok = false;
    const qint64 pid = parts.at(parts.size() - 2).toLongLong(&ok);
    return ok && pid > 0 ? pid : 0;
}

bool processRuns(qint64 pid) {
#ifdef Q_OS_UNIX
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
#else
    Q_UNUSED(pid);
    return true; // never remove what may be in use
#endif
}

} // namespace

QString scratchFolder() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache))
        return {};
    const QString folder = QDir(cache).filePath(kScratchName.toString());
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return {};
    if ((st.st_mode & 07777) != 0700 && ::chmod(name.constData(), 0700) != 0)
        return {};
#else
    if (!QDir().mkpath(folder))
        return {};
#endif
    return folder;
}

QString newScratchFolder(const QString& what) {
    const QString scratch = scratchFolder();
    if (scratch.isEmpty())
        return {};
    const QString stem = what + u'-' + QString::number(QCoreApplication::applicationPid()) + u'-';
    for (int attempt = 0; attempt < kScratchAttempts; ++attempt) {
        const QString folder = scratch + u'/' + stem +
                               QString::number(QRandomGenerator::global()->bounded(0x1000000), 16)
                                   .rightJustified(6, u'0');
#ifdef Q_OS_UNIX
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) == 0)
            return folder;
        if (errno != EEXIST)
            return {};
#else
        if (QDir().mkdir(folder))
            return folder;
#endif
    }
    return {};
}

int clearScratchFolder() {
    const QString scratch = scratchFolder();
    if (scratch.isEmpty())
        return 0;
    int removed = 0;
    const QDir dir(scratch);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const qint64 pid = processOfName(entry.fileName());
        if (pid > 0 && processRuns(pid))
            continue;
        const bool gone = entry.isDir() && !entry.isSymLink()
                              ? QDir(entry.filePath()).removeRecursively()
                              : QFile::remove(entry.filePath());
        if (gone)
            ++removed;
    }
    return removed;
}

} // namespace cv
