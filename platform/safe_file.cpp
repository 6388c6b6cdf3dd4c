#include "platform/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <atomic>
#include <climits>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace cv {

namespace {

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

#ifdef Q_OS_UNIX

// The writes' own helpers, in a namespace of their own: the core's sources
// are compiled several to a unit.
namespace placed {

std::atomic<bool> g_unnamedCopies{true};

// An open file descriptor, closed when it goes.
class Handle {
public:
    Handle() = default;
    explicit Handle(int fd) : m_fd(fd) {}
    ~Handle() { reset(); }
    Handle(Handle&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Handle& operator=(Handle&& other) noexcept {
        if (this != &other) {
            reset();
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }

private:
    void reset() {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    int m_fd = -1;
};

// A handle that names a folder for the *at calls and nothing more.
#ifdef O_PATH
constexpr int kFolderHandle = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
constexpr int kFolderHandle = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif

// Links followed at most, as the system does before it gives up.
constexpr int kLongestLinkChain = 40;

// A file as the system knows it, whatever its names.
struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const Identity&) const = default;
};

Identity identityOf(const struct stat& st) {
    return {st.st_dev, st.st_ino};
}

// A name in an opened folder: where a write lands.
struct Place {
    Handle folder;
    Identity folderIdentity;
    QByteArray name;
};

// A name in a folder, the folder known by what it is.
struct Entry {
    Identity folder;
    QByteArray name;
};

// Opens the folder of path (relative to the folder base, or absolute) and
// keeps the last name; false with the system's error when the folder cannot
// be opened.
bool openPlace(int base, const QByteArray& path, Place& place, int& error) {
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0    ? QByteArray(".")
                              : slash == 0 ? QByteArray("/")
                                           : path.left(slash);
    Handle handle(::openat(base, folder.constData(), kFolderHandle));
    struct stat st {};
    if (!handle.valid() || ::fstat(handle.get(), &st) != 0) {
        error = errno;
        return false;
    }
    place.folder = std::move(handle);
    place.folderIdentity = identityOf(st);
    place.name = slash < 0 ? path : path.mid(slash + 1);
    return true;
}

// Whether the place's name is no file's name but a folder's ("", ".", "..").
bool namesAFolder(const Place& place) {
    return place.name.isEmpty() || place.name == "." || place.name == "..";
}

// Walks the chain of links at place to its last name, each link read
// relative to the folder it stands in; the names passed go to visited.
// False with the error (ELOOP for a loop) when the chain cannot be walked.
bool followLinks(Place& place, int& error, std::vector<Entry>* visited = nullptr) {
    for (int depth = 0; depth <= kLongestLinkChain; ++depth) {
        if (namesAFolder(place))
            return true;
        char target[PATH_MAX];
        const ssize_t length =
            ::readlinkat(place.folder.get(), place.name.constData(), target, sizeof target);
        if (length < 0) {
            // No link (EINVAL) or nothing (ENOENT): the chain ends here.
            if (errno == EINVAL || errno == ENOENT)
                return true;
            error = errno;
            return false;
        }
        if (size_t(length) >= sizeof target) {
            error = ENAMETOOLONG;
            return false;
        }
        const QByteArray next(target, length);
        Place reached;
        if (!openPlace(next.startsWith('/') ? AT_FDCWD : place.folder.get(), next, reached, error))
            return false;
        place = std::move(reached);
        if (visited)
            visited->push_back({place.folderIdentity, place.name});
    }
    error = ELOOP;
    return false;
}

// What an untouchable file is at one moment: each name of its chain of
// links by its folder's identity, and the file at the end.
struct Untouchable {
    std::vector<Entry> entries;
    std::optional<Identity> file;
};

std::vector<Untouchable> untouchablesOf(const QStringList& paths) {
    std::vector<Untouchable> all;
    for (const QString& path : paths) {
        Untouchable untouchable;
        Place place;
        int error = 0;
        if (!path.isEmpty() && openPlace(AT_FDCWD, QFile::encodeName(path), place, error)) {
            untouchable.entries.push_back({place.folderIdentity, place.name});
            if (followLinks(place, error, &untouchable.entries)) {
                struct stat st {};
                if (!namesAFolder(place) &&
                    ::fstatat(place.folder.get(), place.name.constData(), &st, 0) == 0)
                    untouchable.file = identityOf(st);
            }
        }
        all.push_back(std::move(untouchable));
    }
    return all;
}

// The untouchable file that a write at place would replace: the place is
// one of its names, or its name holds that very file. -1 for none.
qsizetype untouchableAt(const Place& place, const std::vector<Untouchable>& untouchables) {
    struct stat st {};
    const bool present =
        ::fstatat(place.folder.get(), place.name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    for (size_t i = 0; i < untouchables.size(); ++i) {
        const Untouchable& u = untouchables[i];
        for (const Entry& entry : u.entries) {
            if (entry.folder == place.folderIdentity && entry.name == place.name)
                return qsizetype(i);
        }
        if (present && u.file && *u.file == identityOf(st))
            return qsizetype(i);
    }
    return -1;
}

// Whether the file open on fd is one of the untouchable files.
qsizetype untouchableOpen(int fd, const std::vector<Untouchable>& untouchables) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return -1;
    for (size_t i = 0; i < untouchables.size(); ++i) {
        if (untouchables[i].file && *untouchables[i].file == identityOf(st))
            return qsizetype(i);
    }
    return -1;
}

WriteVerdict refusal(WriteVerdict::Refusal why, const QString& reason, FileKind kind = {}) {
    WriteVerdict verdict;
    verdict.refusal = why;
    verdict.reason = reason;
    verdict.kind = kind;
    return verdict;
}

WriteVerdict failure(int error) {
    return refusal(WriteVerdict::Refusal::Failed, systemReason(error));
}

WriteVerdict notAFile(FileKind kind) {
    return refusal(WriteVerdict::Refusal::NotAFile, notAFileReason(kind), kind);
}

WriteVerdict untouched(qsizetype index, FileKind kind) {
    WriteVerdict verdict =
        refusal(WriteVerdict::Refusal::Untouchable,
                QStringLiteral("it is a file that this write must not replace"), kind);
    verdict.untouchable = index;
    return verdict;
}

// Resolves where a write of path lands, once, into place, with the mode
// the new file gets (nullopt: the usual one of a new file).
WriteVerdict resolve(const QString& path, LinkHandling links,
                     const std::vector<Untouchable>& untouchables, Place& place,
                     std::optional<mode_t>& mode) {
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty())
        return failure(ENOENT);
    int error = 0;
    if (!openPlace(AT_FDCWD, name, place, error))
        return failure(error);
    if (links == LinkHandling::Follow && !followLinks(place, error))
        return error == ELOOP ? notAFile(FileKind::SymbolicLink) : failure(error);
    if (namesAFolder(place))
        return notAFile(FileKind::Directory);
    struct stat st {};
    FileKind kind = FileKind::Missing;
    if (::fstatat(place.folder.get(), place.name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        kind = kindOfMode(st.st_mode);
    else if (errno != ENOENT)
        return failure(errno);
    switch (kind) {
    case FileKind::Missing:
        mode.reset();
        break;
    case FileKind::Regular:
        // A file the user made read-only is not replaced behind their back.
        if (::faccessat(place.folder.get(), place.name.constData(), W_OK, 0) != 0)
            return failure(errno);
        mode = st.st_mode & 07777;
        break;
    case FileKind::SymbolicLink:
        // Only a replacing write gets here: the link goes, and the new file
        // is rw-r--r--, as a new page would be.
        mode = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
        break;
    default:
        return notAFile(kind);
    }
    if (const qsizetype hit = untouchableAt(place, untouchables); hit >= 0)
        return untouched(hit, kind);
    WriteVerdict verdict;
    verdict.kind = kind;
    return verdict;
}

// Writes every byte to fd, then flushes them to the disk.
int writeAndFlush(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        // A short write is retried with the rest; a full disk then fails
        // with the system's reason.
        const ssize_t part = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (part < 0 && errno == EINTR)
            continue;
        if (part <= 0)
            return part < 0 ? errno : ENOSPC;
        done += part;
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

// The new content on the copy open on fd, complete and on disk, with its
// mode. A verdict with the reason when it cannot be.
WriteVerdict fillCopy(int fd, const QByteArray& bytes, std::optional<mode_t> mode,
                      const std::vector<Untouchable>& untouchables, FileKind kind) {
    // The copy's own handle, examined once it is open: never one of the
    // files the write must leave alone.
    if (const qsizetype hit = untouchableOpen(fd, untouchables); hit >= 0)
        return untouched(hit, kind);
    if (mode && ::fchmod(fd, *mode) != 0)
        return failure(errno);
    if (const int error = writeAndFlush(fd, bytes))
        return failure(error);
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return failure(errno);
    if (st.st_size != bytes.size())
        return refusal(WriteVerdict::Refusal::Failed,
                       QStringLiteral("The new file came out %1 bytes long instead of %2")
                           .arg(qint64(st.st_size))
                           .arg(bytes.size()));
    return {};
}

// The last step, in the place's folder: the copy of that name takes the
// place's name in one rename (which replaces a link standing there, never
// follows it), unless the name now holds an untouchable file. The copy is
// removed when the rename is not made.
WriteVerdict renameIntoPlace(const Place& place, const QByteArray& copyName,
                             const QStringList& untouchablePaths, FileKind kind) {
    const int folder = place.folder.get();
    if (const qsizetype hit = untouchableAt(place, untouchablesOf(untouchablePaths)); hit >= 0) {
        ::unlinkat(folder, copyName.constData(), 0);
        return untouched(hit, kind);
    }
    if (::renameat(folder, copyName.constData(), folder, place.name.constData()) != 0) {
        const int error = errno;
        ::unlinkat(folder, copyName.constData(), 0);
        return failure(error);
    }
    WriteVerdict verdict;
    verdict.kind = kind;
    return verdict;
}

QByteArray newCopyName() {
    return QFile::encodeName(kCopyPrefix.toString() + randomLetters());
}

// The copy made under its name from the start, where no unnamed copy can
// be made.
WriteVerdict writeNamedCopy(const Place& place, const QByteArray& bytes, std::optional<mode_t> mode,
                            const QStringList& untouchablePaths,
                            const std::vector<Untouchable>& untouchables, FileKind kind) {
    Handle copy;
    QByteArray copyName;
    for (int attempt = 0; attempt < kNameAttempts && !copy.valid(); ++attempt) {
        copyName = newCopyName();
        copy = Handle(::openat(place.folder.get(), copyName.constData(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!copy.valid() && errno != EEXIST)
            return failure(errno);
    }
    if (!copy.valid())
        return failure(EEXIST);
    const WriteVerdict filled = fillCopy(copy.get(), bytes, mode, untouchables, kind);
    copy = Handle();
    if (!filled.accepted()) {
        ::unlinkat(place.folder.get(), copyName.constData(), 0);
        return filled;
    }
    return renameIntoPlace(place, copyName, untouchablePaths, kind);
}

#ifdef O_TMPFILE
// The copy without a name while it is written (an O_TMPFILE file): it is
// given a copy's name only once complete and on disk, just before the
// rename, so that a write killed on the way leaves nothing, and one killed
// between the two steps a copy that removeStrayCopies knows. nullopt when
// the file system makes no such files.
std::optional<WriteVerdict> writeUnnamedCopy(const Place& place, const QByteArray& bytes,
                                             std::optional<mode_t> mode,
                                             const QStringList& untouchablePaths,
                                             const std::vector<Untouchable>& untouchables,
                                             FileKind kind) {
    Handle copy(::openat(place.folder.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (!copy.valid()) {
        const int error = errno;
        if (error == EOPNOTSUPP || error == EISDIR || error == EINVAL)
            return std::nullopt;
        return failure(error);
    }
    const WriteVerdict filled = fillCopy(copy.get(), bytes, mode, untouchables, kind);
    if (!filled.accepted())
        return filled;
    const QByteArray handlePath = "/proc/self/fd/" + QByteArray::number(copy.get());
    QByteArray copyName;
    for (int attempt = 0; attempt < kNameAttempts && copyName.isEmpty(); ++attempt) {
        const QByteArray name = newCopyName();
        if (::linkat(AT_FDCWD, handlePath.constData(), place.folder.get(), name.constData(),
                     AT_SYMLINK_FOLLOW) == 0) {
            copyName = name;
            break;
        }
        if (errno != EEXIST) {
            // No /proc to name the handle by: a named copy instead.
            if (errno == ENOENT)
                return std::nullopt;
            return failure(errno);
        }
    }
    copy = Handle();
    if (copyName.isEmpty())
        return failure(EEXIST);
    return renameIntoPlace(place, copyName, untouchablePaths, kind);
}
#endif

WriteVerdict examineOrWrite(const QString& path, const QByteArray* bytes, LinkHandling links,
                            const QStringList& untouchablePaths) {
    const std::vector<Untouchable> untouchables = untouchablesOf(untouchablePaths);
    Place place;
    std::optional<mode_t> mode;
    const WriteVerdict verdict = resolve(path, links, untouchables, place, mode);
    if (!verdict.accepted() || !bytes)
        return verdict;
#ifdef O_TMPFILE
    if (g_unnamedCopies.load()) {
        if (std::optional<WriteVerdict> done =
                writeUnnamedCopy(place, *bytes, mode, untouchablePaths, untouchables, verdict.kind))
            return *done;
    }
#endif
    return writeNamedCopy(place, *bytes, mode, untouchablePaths, untouchables, verdict.kind);
}

} // namespace placed

#else
#error "the all-or-nothing writes need the POSIX *at calls (openat, renameat, fstatat)"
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

WriteVerdict examineWriteTarget(const QString& path, LinkHandling links,
                                const QStringList& untouchable) {
    return placed::examineOrWrite(path, nullptr, links, untouchable);
}

WriteVerdict writeFileGuarded(const QString& path, const QByteArray& bytes, LinkHandling links,
                              const QStringList& untouchable) {
    return placed::examineOrWrite(path, &bytes, links, untouchable);
}

void setUnnamedCopiesAllowed(bool allowed) {
    placed::g_unnamedCopies.store(allowed);
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* errorText) {
    const WriteVerdict verdict = writeFileGuarded(path, bytes, LinkHandling::Follow, {});
    return verdict.accepted() || fail(errorText, verdict.reason);
}

bool writeFileReplacingLink(const QString& path, const QByteArray& bytes, QString* errorText) {
    const WriteVerdict verdict = writeFileGuarded(path, bytes, LinkHandling::DoNotFollow, {});
    return verdict.accepted() || fail(errorText, verdict.reason);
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
