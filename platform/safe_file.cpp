#include "platform/safe_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <filesystem>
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
    const auto fail = [errorText](const QString& reason) {
        if (errorText)
            *errorText = reason;
        return false;
    };
    const FileKind kind = fileKindAt(path);
    if (!isWritableKind(kind))
        return fail(notAFileReason(kind));
    // Unbuffered, so that every write reaches the system here and its
    // failure is seen: a buffered QSaveFile can lose a short write in the
    // flush inside commit() and still rename the cut file into place.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(out.errorString());
    qint64 done = 0;
    while (done < bytes.size()) {
        // A short write is retried with the rest; a full disk then fails
        // with the system's reason.
        const qint64 part = out.write(bytes.constData() + done, bytes.size() - done);
        if (part <= 0) {
            const QString reason = out.errorString();
            out.cancelWriting();
            return fail(reason);
        }
        done += part;
    }
    if (out.size() != bytes.size()) {
        out.cancelWriting();
        return fail(QStringLiteral("The new file came out %1 bytes long instead of %2")
                        .arg(out.size())
                        .arg(bytes.size()));
    }
    if (!out.commit())
        return fail(out.errorString());
    return true;
}

bool writeFileReplacingLink(const QString& path, const QByteArray& bytes, QString* errorText) {
    const QFileInfo info(path);
    const FileKind kind = fileKindAt(path, LinkHandling::DoNotFollow);
    if (kind != FileKind::SymbolicLink) {
        if (!isWritableKind(kind)) {
            if (errorText)
                *errorText = notAFileReason(kind);
            return false;
        }
        return writeFileAtomically(path, bytes, errorText);
    }

    // The new file is made complete under a name of its own beside the
    // link, then renamed over the link: a rename replaces the link itself,
    // it never follows it.
    QTemporaryFile reserved(info.absolutePath() + QStringLiteral("/.cv-new-XXXXXX"));
    reserved.setAutoRemove(false);
    if (!reserved.open()) {
        if (errorText)
            *errorText = reserved.errorString();
        return false;
    }
    const QString temporary = reserved.fileName();
    reserved.close();
    // rw-r--r--, as a new page would get, not the temporary file's rw-------.
    QFile::setPermissions(temporary, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                         QFile::ReadOther);
    if (!writeFileAtomically(temporary, bytes, errorText)) {
        QFile::remove(temporary);
        return false;
    }
    std::error_code error;
    std::filesystem::rename(nativePath(temporary), nativePath(path), error);
    if (error) {
        QFile::remove(temporary);
        if (errorText)
            *errorText = QString::fromStdString(error.message());
        return false;
    }
    return true;
}

} // namespace cv
