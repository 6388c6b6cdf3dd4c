#include "photo/photo_fit.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

namespace cv {

PhotoLoad fitPhoto(const CvPhoto& photo) {
    PhotoLoad load;
    QByteArray bytes = photo.bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = photo.mimeType == QLatin1StringView("image/png") ? "png" : "jpeg";
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(true);
    // A picture whose header claims more pixels than a photo has is not read.
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > 50'000'000) {
        load.problem = PhotoProblem::Damaged;
        return load;
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        load.problem = PhotoProblem::Damaged;
        load.detail = reader.errorString();
        return load;
    }
    if (image.width() <= kMaxPhotoSide && image.height() <= kMaxPhotoSide &&
        reader.transformation() == QImageIOHandler::TransformationNone) {
        load.photo = photo;
        return load;
    }
    const QImage fitted = image.width() <= kMaxPhotoSide && image.height() <= kMaxPhotoSide
                              ? image
                              : image.scaled(kMaxPhotoSide, kMaxPhotoSide, Qt::KeepAspectRatio,
                                             Qt::SmoothTransformation);
    QByteArray out;
    QBuffer outBuffer(&out);
    outBuffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&outBuffer, format);
    if (format == "jpeg")
        writer.setQuality(88);
    if (!writer.write(fitted)) {
        load.problem = PhotoProblem::Damaged;
        load.detail = writer.errorString();
        return load;
    }
    load.photo = CvPhoto{out, photo.mimeType};
    return load;
}

} // namespace cv
