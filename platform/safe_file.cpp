#include "platform/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <filesystem>
#include <optional>
#include <system_error>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace cv {

namespace {

std::filesystem::path nativePath(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

QString systemReason(int error) {
    return QString::fromStdString(std::system_category().message(error));
}

// The reason a write or a read refuses what stands at a name.
QString notAFileReason(FileKind kind) {
#ifdef Q_OS_UNIX
    // A folder gets the system's own words, as an attempt to open it would.
    if (kind == FileKind::Directory)
        return systemReason(EISDIR);
#endif
    return QStringLiteral("it is %1, not a regular file").arg(fileKindDescription(kind));
}

#ifdef Q_OS_UNIX
FileKind kindOfMode(mode_t mode) {
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Directory;
    if (S_ISLNK(mode))
        return FileKind::SymbolicLink;
    if (S_ISFIFO(mode))
        return FileKind::Fifo;
    if (S_ISSOCK(mode))
        return FileKind::Socket;
    if (S_ISCHR(mode))
        return FileKind::CharacterDevice;
    if (S_ISBLK(mode))
        return FileKind::BlockDevice;
    return FileKind::Other;
}
#endif

constexpr QStringView kCopyPrefix = u".cv-designer-save-";
constexpr int kCopyLetters = 6;
constexpr QStringView kLetters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Names tried before giving up when every one is taken.
constexpr int kNameAttempts = 100;

bool fail(QString* errorText, const QString& reason) {
    if (errorText)
        *errorText = reason;
    return false;
}

QString randomLetters() {
    QString letters;
    for (int i = 0; i < kCopyLetters; ++i)
        letters += kLetters.at(QRandomGenerator::global()->bounded(int(kLetters.size())));
    return letters;
}

// The file at the end of a chain of symbolic links from path (the path
// itself when it is no link, or for a loop of links). The target need not
// exist.
QString finalTarget(const QString& path) {
    QFileInfo info(path);
    int depth = 128;
    while (--depth > 0 && info.isSymLink())
        info.setFile(info.symLinkTarget());
    return depth > 0 ? info.filePath() : path;
}

// Opens a new temporary copy in folder for writing; its name goes to name.
bool openNewCopy(const QString& folder, QFile& file, QString& name, QString* errorText) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        name = folder + u'/' + kCopyPrefix.toString() + randomLetters();
        file.setFileName(name);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return true;
        const QFileInfo taken(name);
        if (!taken.exists() && !taken.isSymLink())
            return fail(errorText, file.errorString());
    }
    return fail(errorText, systemReason(EEXIST));
}

// Writes every byte, then flushes them to the disk.
bool writeAndFlush(QFile& file, const QByteArray& bytes, QString* errorText) {
    qint64 done = 0;
    while (done < bytes.size()) {
        // A short write is retried with the rest; a full disk then fails
        // with the system's reason.
        const qint64 part = file.write(bytes.constData() + done, bytes.size() - done);
        if (part <= 0)
            return fail(errorText, file.errorString());
        done += part;
    }
    if (file.size() != bytes.size())
        return fail(errorText, QStringLiteral("The new file came out %1 bytes long instead of %2")
                                   .arg(file.size())
                                   .arg(bytes.size()));
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0)
        return fail(errorText, systemReason(errno));
#else
    if (!file.flush())
        return fail(errorText, file.errorString());
#endif
    return true;
}

// The whole write under a copy's name: a copy beside target (in target's
// folder) that takes target's name once complete. permissions, when given,
// are the copy's.
bool replaceWithNamedCopy(const QString& target, const QByteArray& bytes,
                          std::optional<QFile::Permissions> permissions, QString* errorText) {
    const QFileInfo info(target);
    QFile copy;
    QString copyName;
    if (!openNewCopy(info.absolutePath(), copy, copyName, errorText))
        return false;
    const auto discard = [&](QString* error, const QString& reason) {
        copy.close();
        QFile::remove(copyName);
        return fail(error, reason);
    };
    if (permissions && !copy.setPermissions(*permissions))
        return discard(errorText, copy.errorString());
    QString reason;
    if (!writeAndFlush(copy, bytes, &reason))
        return discard(errorText, reason);
    copy.close();
    std::error_code error;
    std::filesystem::rename(nativePath(copyName), nativePath(target), error);
    if (error)
        return discard(errorText, QString::fromStdString(error.message()));
    return true;
}

#ifdef Q_OS_LINUX
mode_t modeOf(QFile::Permissions permissions) {
    mode_t mode = 0;
    const std::pair<QFile::Permission, mode_t> bits[] = {
        {QFile::ReadOwner, S_IRUSR}, {QFile::WriteOwner, S_IWUSR}, {QFile::ExeOwner, S_IXUSR},
        {QFile::ReadGroup, S_IRGRP}, {QFile::WriteGroup, S_IWGRP}, {QFile::ExeGroup, S_IXGRP},
        {QFile::ReadOther, S_IROTH}, {QFile::WriteOther, S_IWOTH}, {QFile::ExeOther, S_IXOTH},
    };
    for (const auto& [permission, bit] : bits) {
        if (permissions.testFlag(permission))
            mode |= bit;
    }
    return mode;
}

// The same write with a copy that has no name while it is written (an
// O_TMPFILE file): it is given a copy's name only once complete and on
// disk, just before the rename, so that a write killed on the way leaves
// nothing, and one killed between the two steps a copy that
// removeStrayCopies knows. nullopt when the file system makes no such
// files: the caller then writes a named copy.
std::optional<bool> replaceWithUnnamedCopy(const QString& target, const QByteArray& bytes,
                                           std::optional<QFile::Permissions> permissions,
                                           QString* errorText) {
    const QString folder = QFileInfo(target).absolutePath();
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        if (error == EOPNOTSUPP || error == EISDIR || error == EINVAL)
            return std::nullopt;
        return fail(errorText, systemReason(error));
    }
    QFile copy;
    if (!copy.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                   QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(errorText, copy.errorString());
    }
    if (permissions && ::fchmod(fd, modeOf(*permissions)) != 0)
        return fail(errorText, systemReason(errno));
    QString reason;
    if (!writeAndFlush(copy, bytes, &reason))
        return fail(errorText, reason);
    const QByteArray handlePath = "/proc/self/fd/" + QByteArray::number(fd);
    QString copyName;
    for (int attempt = 0; attempt < kNameAttempts && copyName.isEmpty(); ++attempt) {
        const QString name = folder + u'/' + kCopyPrefix.toString() + randomLetters();
        if (::linkat(AT_FDCWD, handlePath.constData(), AT_FDCWD,
                     QFile::encodeName(name).constData(), AT_SYMLINK_FOLLOW) == 0) {
            copyName = name;
            break;
        }
        if (errno != EEXIST) {
            // No /proc to name the handle by: write a named copy instead.
            if (errno == ENOENT)
                return std::nullopt;
            return fail(errorText, systemReason(errno));
        }
    }
    copy.close();
    if (copyName.isEmpty())
        return fail(errorText, systemReason(EEXIST));
    std::error_code error;
    std::filesystem::rename(nativePath(copyName), nativePath(target), error);
    if (error) {
        QFile::remove(copyName);
        return fail(errorText, QString::fromStdString(error.message()));
    }
    return true;
}
#endif

bool replaceWithCopy(const QString& target, const QByteArray& bytes,
                     std::optional<QFile::Permissions> permissions, QString* errorText) {
#ifdef Q_OS_LINUX
    if (const std::optional<bool> done =
            replaceWithUnnamedCopy(target, bytes, permissions, errorText))
        return *done;
#endif
    return replaceWithNamedCopy(target, bytes, permissions, errorText);
}

} // namespace

FileKind fileKindAt(const QString& path, LinkHandling links) {
    if (path.isEmpty())
        return FileKind::Missing;
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    const int result = links == LinkHandling::Follow ? ::stat(name.constData(), &st)
                                                     : ::lstat(name.constData(), &st);
    if (result != 0)
        return errno == ELOOP ? FileKind::SymbolicLink : FileKind::Missing;
    return kindOfMode(st.st_mode);
#else
    const QFileInfo info(path);
    if (links == LinkHandling::DoNotFollow && info.isSymLink())
        return FileKind::SymbolicLink;
    if (!info.exists())
        return FileKind::Missing;
    if (info.isDir())
        return FileKind::Directory;
    if (info.isFile())
        return FileKind::Regular;
    return FileKind::Other;
#endif
}

bool isWritableKind(FileKind kind) {
    return kind == FileKind::Missing || kind == FileKind::Regular;
}

QString fileKindDescription(FileKind kind) {
    switch (kind) {
    case FileKind::Missing:
    case FileKind::Regular:
        return {};
    case FileKind::Directory:
        return QStringLiteral("a folder");
    case FileKind::SymbolicLink:
        return QStringLiteral("a symbolic link");
    case FileKind::Fifo:
        return QStringLiteral("a named pipe (FIFO)");
    case FileKind::Socket:
        return QStringLiteral("a socket");
    case FileKind::CharacterDevice:
        return QStringLiteral("a character device");
    case FileKind::BlockDevice:
        return QStringLiteral("a block device");
    case FileKind::Other:
        break;
    }
    return QStringLiteral("a special file");
}

bool openRegularFileForReading(QFile& file, const QString& path, FileKind* kind,
                               QString* errorText) {
    file.close();
    file.setFileName(path);
    const auto refuse = [&](FileKind found, const QString& reason) {
        if (kind)
            *kind = found;
        if (errorText)
            *errorText = reason;
        return false;
    };
    // A path that cannot be examined is opened all the same, so that the
    // failure is the system's own (no such file, permission denied ...).
    const FileKind before = fileKindAt(path);
    if (before != FileKind::Missing && before != FileKind::Regular)
        return refuse(before, notAFileReason(before));
#ifdef Q_OS_UNIX
    // Opened without waiting, should a named pipe have taken the file's
    // place since it was examined, and examined again on the handle.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        return refuse(error == ENOENT || error == ENOTDIR ? FileKind::Missing : before,
                      systemReason(error));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const FileKind found = kindOfMode(st.st_mode);
        ::close(fd);
        return refuse(found, notAFileReason(found));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refuse(FileKind::Regular, file.errorString());
    }
#else
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return refuse(QFileInfo::exists(path) ? FileKind::Regular : FileKind::Missing,
                      file.errorString());
#endif
    if (kind)
        *kind = FileKind::Regular;
    return true;
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* errorText) {
    const FileKind kind = fileKindAt(path);
    if (!isWritableKind(kind))
        return fail(errorText, notAFileReason(kind));
    const QString target = finalTarget(path);
    const QFileInfo info(target);
    std::optional<QFile::Permissions> permissions;
    if (info.exists()) {
        // A file the user made read-only is not replaced behind their back.
        if (!info.isWritable())
            return fail(errorText, systemReason(EACCES));
        permissions = info.permissions();
    }
    return replaceWithCopy(target, bytes, permissions, errorText);
}

bool writeFileReplacingLink(const QString& path, const QByteArray& bytes, QString* errorText) {
    const FileKind kind = fileKindAt(path, LinkHandling::DoNotFollow);
    if (kind != FileKind::SymbolicLink) {
        if (!isWritableKind(kind))
            return fail(errorText, notAFileReason(kind));
        return writeFileAtomically(path, bytes, errorText);
    }
    // The new file is made complete under a name of its own beside the
    // link, then renamed over the link: a rename replaces the link itself,
    // it never follows it. rw-r--r--, as a new page would get.
    return replaceWithCopy(
        path, bytes, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther,
        errorText);
}

bool isStrayCopyName(const QString& fileName) {
    if (fileName.size() != kCopyPrefix.size() + kCopyLetters || !fileName.startsWith(kCopyPrefix))
        return false;
    for (QChar c : QStringView(fileName).mid(kCopyPrefix.size())) {
        if (!kLetters.contains(c))
            return false;
    }
    return true;
}

int removeStrayCopies(const QString& folder) {
    int removed = 0;
    const QDir dir(folder);
    const QStringList names =
        dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& name : names) {
        if (!isStrayCopyName(name))
            continue;
        const QString path = dir.filePath(name);
        if (QFileInfo(path).isSymLink())
            continue;
        if (QFile::remove(path))
            ++removed;
    }
    return removed;
}

} // namespace cv
