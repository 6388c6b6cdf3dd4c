#include "platform/safe_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

namespace cv {

namespace {

std::filesystem::path nativePath(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

} // namespace

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* errorText) {
    const auto fail = [errorText](const QString& reason) {
        if (errorText)
            *errorText = reason;
        return false;
    };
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
    if (!info.isSymLink())
        return writeFileAtomically(path, bytes, errorText);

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
