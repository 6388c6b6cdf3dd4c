// The Word file (Office Open XML, DOCX) of an office CV: its XML parts,
// written with QXmlStreamWriter. Named styles (Title, heading 1, heading 2,
// List Bullet, Body Text, on Normal), A4 with margins of 15 mm, Liberation
// Serif for Latin and Noto Naskh Arabic for Arabic (the complex-script
// face) and the languages en-US and ar-SA in the defaults. In the Arabic CV
// the styles, every paragraph and the section are right to left (w:bidi),
// so that list bullets stand on the right; every run of right-to-left text
// in either CV carries w:rtl.
#pragma once

#include "office/office_cv.h"
#include "office/office_package.h"

#include <QByteArray>
#include <QList>

namespace cv::office {

// Each part on its own, for tests that read one.
QByteArray docxDocumentXml(const OfficeCv& cv);
QByteArray docxStylesXml(const OfficeCv& cv);
QByteArray docxNumberingXml(const OfficeCv& cv);

// Every part of the package, "[Content_Types].xml" first.
QList<PackagePart> docxParts(const OfficeCv& cv);

} // namespace cv::office
