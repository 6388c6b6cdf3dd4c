// A CV's photo as a document names it (basics.image): a file of this
// machine (a path, also relative to the document's folder, or a file: URL)
// or a data: URL; JPEG or PNG, at most 5 MB. Reading only: fitting the
// picture to its stored size needs a picture library, which the core does
// not link; the front end hands in a fitter (photo_fit.h).
#pragma once

#include "store/whole_cv.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace cv {

inline constexpr qsizetype kMaxPhotoBytes = 5 * 1024 * 1024;
// The longer side of a stored photo, in pixels.
inline constexpr int kMaxPhotoSide = 600;

enum class PhotoProblem {
    None,
    NotFound,         // no file at the path
    NotAFile,         // a folder, a pipe, a device ... at the path
    Unreadable,       // the system refused: detail
    TooBig,           // more than 5 MB
    NotJpegOrPng,     // the bytes are no JPEG or PNG picture
    BadDataUrl,       // a data: URL that is not base64 of a picture
    Damaged,          // a JPEG or PNG that cannot be read as a picture
    NoPictureSupport, // the picture library cannot be loaded: detail
};

struct PhotoLoad {
    std::optional<CvPhoto> photo;
    PhotoProblem problem = PhotoProblem::None;
    QString detail;
};

// The MIME type of JPEG or PNG bytes by their first bytes; empty otherwise.
QString photoMimeType(const QByteArray& bytes);

// Fits a picture to the stored size: bytes of at most kMaxPhotoSide on the
// longer side are kept as they are, a larger picture is scaled down and
// written again in its format. Damaged when the bytes are no readable
// picture.
using PhotoFitter = PhotoLoad (*)(const CvPhoto& photo);

// The picture module (cv-photo-fit, beside the programs that load it
// rather than link it: cvtool starts without the picture libraries) and
// its one exported function, which fits *photo into *result.
inline constexpr char kPhotoModuleName[] = "cv-photo-fit";
inline constexpr char kFitPhotoSymbol[] = "cvFitPhoto";
using FitPhotoFunction = void (*)(const CvPhoto* photo, PhotoLoad* result);

// The photo a reference names, read and fitted. documentFolder is where a
// relative path starts. A remote address (http: ...) is never loaded.
PhotoLoad loadPhoto(const QString& reference, const QString& documentFolder, PhotoFitter fit);

// The photo of a file's bytes (cvtool photo), checked and fitted.
PhotoLoad photoOfBytes(const QByteArray& bytes, PhotoFitter fit);

// A photo as a data: URL ("data:image/png;base64,...").
QString photoDataUrl(const CvPhoto& photo);

} // namespace cv
