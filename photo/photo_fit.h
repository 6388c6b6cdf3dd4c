// The picture part of the photo: checks that the bytes are a readable JPEG
// or PNG and scales a picture larger than the stored size down. Linked by
// the front ends that take photos (cvtool, the CV library); the core does
// not link a picture library.
#pragma once

#include "store/cv_photo.h"

namespace cv {

// A PhotoFitter (cv_photo.h).
PhotoLoad fitPhoto(const CvPhoto& photo);

} // namespace cv
