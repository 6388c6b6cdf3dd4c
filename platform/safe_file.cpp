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
#include <unistd.h>
#endif

namespace cv {

namespace {

constexpr QStringView kCopyPrefix = u".cv-designer-save-";
constexpr int kCopyLetters = 6;
constexpr QStringView kLetters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Names tried before giving up when every one is taken.
constexpr int kNameAttempts = 100;

std::filesystem::path nativePath(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

QString systemMessage(int error) {
    return QString::fromStdString(std::error_code(error, std::generic_category()).message());
}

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
    return fail(errorText, systemMessage(EEXIST));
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
        return fail(errorText, systemMessage(errno));
#else
    if (!file.flush())
        return fail(errorText, file.errorString());
#endif
    return true;
}

// The whole write: a copy beside target (in target's folder) that takes
// target's name once complete. permissions, when given, are the copy's.
bool replaceWithCopy(const QString& target, const QByteArray& bytes,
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

} // namespace

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* errorText) {
    const QString target = finalTarget(path);
    const QFileInfo info(target);
    if (info.isDir())
        return fail(errorText, systemMessage(EISDIR));
    std::optional<QFile::Permissions> permissions;
    if (info.exists()) {
        // A file the user made read-only is not replaced behind their back.
        if (!info.isWritable())
            return fail(errorText, systemMessage(EACCES));
        permissions = info.permissions();
    }
    return replaceWithCopy(target, bytes, permissions, errorText);
}

bool writeFileReplacingLink(const QString& path, const QByteArray& bytes, QString* errorText) {
    const QFileInfo info(path);
    if (!info.isSymLink())
        return writeFileAtomically(path, bytes, errorText);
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
