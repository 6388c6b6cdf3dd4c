#include "store/cv_photo.h"

#include "platform/safe_file.h"

#include <QDir>
#include <QFile>
#include <QUrl>

namespace cv {

using namespace Qt::StringLiterals;

QString photoMimeType(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return u"image/jpeg"_s;
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return u"image/png"_s;
    return {};
}

PhotoLoad photoOfBytes(const QByteArray& bytes, PhotoFitter fit) {
    PhotoLoad load;
    if (bytes.size() > kMaxPhotoBytes) {
        load.problem = PhotoProblem::TooBig;
        load.detail = QString::number(bytes.size());
        return load;
    }
    const QString type = photoMimeType(bytes);
    if (type.isEmpty()) {
        load.problem = PhotoProblem::NotJpegOrPng;
        return load;
    }
    const CvPhoto photo{bytes, type};
    if (!fit) {
        load.photo = photo;
        return load;
    }
    return fit(photo);
}

PhotoLoad loadPhoto(const QString& reference, const QString& documentFolder, PhotoFitter fit) {
    PhotoLoad load;
    const QString ref = reference.trimmed();
    if (ref.startsWith(u"data:"_s, Qt::CaseInsensitive)) {
        // data:[<type>][;base64],<data>
        const qsizetype comma = ref.indexOf(u',');
        const QString head = ref.mid(5, comma - 5).toLower();
        if (comma < 0 || !head.endsWith(u";base64"_s)) {
            load.problem = PhotoProblem::BadDataUrl;
            return load;
        }
        // Base64 of 5 MB is a third longer: a longer text is refused unread.
        if (ref.size() - comma - 1 > kMaxPhotoBytes / 3 * 4 + 8) {
            load.problem = PhotoProblem::TooBig;
            return load;
        }
        const auto decoded = QByteArray::fromBase64Encoding(
            ref.mid(comma + 1).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) {
            load.problem = PhotoProblem::BadDataUrl;
            return load;
        }
        return photoOfBytes(*decoded, fit);
    }
    QString path = ref;
    if (ref.startsWith(u"file:"_s, Qt::CaseInsensitive))
        path = QUrl(ref).toLocalFile();
    if (QDir::isRelativePath(path))
        path = QDir(documentFolder).filePath(path);
    QFile file;
    FileKind kind = FileKind::Missing;
    QString reason;
    if (!openRegularFileForReading(file, path, &kind, &reason)) {
        load.problem = kind == FileKind::Missing   ? PhotoProblem::NotFound
                       : kind == FileKind::Regular ? PhotoProblem::Unreadable
                                                   : PhotoProblem::NotAFile;
        load.detail = kind == FileKind::Regular || kind == FileKind::Missing
                          ? reason
                          : fileKindDescription(kind);
        return load;
    }
    if (file.size() > kMaxPhotoBytes) {
        load.problem = PhotoProblem::TooBig;
        load.detail = QString::number(file.size());
        return load;
    }
    const QByteArray bytes = file.read(kMaxPhotoBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        load.problem = PhotoProblem::Unreadable;
        load.detail = file.errorString();
        return load;
    }
    return photoOfBytes(bytes, fit);
}

QString photoDataUrl(const CvPhoto& photo) {
    return u"data:"_s + photo.mimeType + u";base64,"_s +
           QString::fromLatin1(photo.bytes.toBase64());
}

} // namespace cv
