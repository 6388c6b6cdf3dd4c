// A long full CV built by hand, for the writers that draw a whole CV (the
// office documents): every section of a JSON Resume document with this
// program's "x-" keys, Arabic texts with Latin runs in them (an e-mail, a
// product name, "C++"), English texts and an open-ended entry; and a small
// photo.
#pragma once

#include "store/whole_cv.h"

#include <QByteArray>
#include <QJsonObject>
#include <QStringList>

namespace cvtest {

QJsonObject fullCvDocument();

// A PNG of 2 x 3 pixels.
QByteArray smallPngPhoto();

// The full CV with its photo, over the record of a complete CV of the same
// owner.
cv::WholeCv fullWholeCv();

// Every text of a document but its meta section, one string per JSON text,
// in the order of the document's keys.
QStringList documentTexts(const QJsonObject& document);

} // namespace cvtest
