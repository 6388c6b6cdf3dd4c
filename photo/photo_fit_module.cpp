// The picture module cv-photo-fit: fitPhoto for a program that loads it
// when a photo is to be taken, instead of linking the picture libraries.
#include "photo/photo_fit.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT void cvFitPhoto(const cv::CvPhoto* photo, cv::PhotoLoad* result) {
    *result = cv::fitPhoto(*photo);
}
