// WholeCv: one stored CV as every reader beyond the editor sees it: the
// record of the data file, the screen the editor would show for it, and,
// when the CV holds more than its record can, the full CV (a JSON Resume
// v1.0.0 document with this program's "x-" keys, any script, every
// section) and its photo. The store's read gives it with the editor's
// changes to the record already applied to the document, so that a design
// or an export draws the document alone and never mixes the two.
#pragma once

#include "store/cv_record.h"
#include "store/cv_screen.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace cv {

// A CV's photo as it is stored: JPEG or PNG bytes, at most 600 pixels on
// its longer side.
struct CvPhoto {
    QByteArray bytes;
    QString mimeType; // "image/jpeg" or "image/png"
};

struct WholeCv {
    CV_Record record;
    CvScreen screen = CvScreen::atStartUp(); // screenOfOpenedRecord(record)
    // The full CV; nullopt when the record is all there is (a CV made in the
    // editor alone).
    std::optional<QJsonObject> document;
    std::optional<CvPhoto> photo;

    // A CV of its record alone.
    static WholeCv ofRecord(const CV_Record& record) {
        WholeCv cv;
        cv.record = record;
        cv.screen = screenOfOpenedRecord(record);
        return cv;
    }
    bool hasFullCv() const { return document.has_value(); }
};

} // namespace cv
