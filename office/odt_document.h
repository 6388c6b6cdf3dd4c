// The OpenDocument text file (ODT) of an office CV: its XML parts, written
// with QXmlStreamWriter. Named paragraph styles (Title, Heading 1,
// Heading 2, List Bullet, Text body, on Standard) and the list style
// Bullets, A4 with margins of 15 mm, Liberation Serif for Latin and Noto
// Naskh Arabic for complex script, the languages en-US (fo:language) and
// ar-SA (style:language-complex). In the Arabic CV the default paragraph
// style, every named one and the page are right to left
// (style:writing-mode="rl-tb"), aligned to their start, so that the
// bullets stand on the right. The paragraphs' runs need no spans: an
// OpenDocument reader orders them by their letters, and the marks the runs
// carry keep their edges.
#pragma once

#include "office/office_cv.h"
#include "office/office_package.h"

#include <QByteArray>
#include <QList>

namespace cv::office {

QByteArray odtContentXml(const OfficeCv& cv);
QByteArray odtStylesXml(const OfficeCv& cv);

// Every part of the package, "mimetype" first and stored uncompressed.
QList<PackagePart> odtParts(const OfficeCv& cv);

} // namespace cv::office
