#include "store/cv_pairing.h"

#include "platform/text.h"
#include "resume/cv_json_resume.h"

namespace cv {

Pairing pairingOf(const QByteArray& recordBytes, const QByteArray& storedWith) {
    if (storedWith.size() != kRecordSize || recordBytes.size() != kRecordSize)
        return Pairing::AnotherCv;
    if (recordBytes == storedWith)
        return Pairing::Same;
    const CV_Record record = CV_Record::fromBytes(recordBytes);
    const CV_Record base = CV_Record::fromBytes(storedWith);
    const QString name = recordOwnerName(record);
    if (name.isEmpty() || name != recordOwnerName(base))
        return Pairing::AnotherCv;
    int filled = 0;
    int changed = 0;
    for (int k = 0; k < kTextFieldCount; ++k) {
        const QString a = trimSpaces(record.field[k]);
        const QString b = trimSpaces(base.field[k]);
        if (a.isEmpty() && b.isEmpty())
            continue;
        ++filled;
        if (a != b)
            ++changed;
    }
    return changed * 2 <= filled ? Pairing::EditedInEditor : Pairing::AnotherCv;
}

WholeCv readCv(const QByteArray& recordBytes, const StoredFullCv* fullCv, bool withDocument) {
    return readCv(recordBytes, CV_Record::fromBytes(recordBytes), fullCv, withDocument);
}

WholeCv readCv(const QByteArray& recordBytes, const CV_Record& record, const StoredFullCv* fullCv,
               bool withDocument) {
    WholeCv cv = WholeCv::ofRecord(record);
    if (!fullCv)
        return cv;
    const Pairing pairing = pairingOf(recordBytes, fullCv->record);
    if (pairing == Pairing::AnotherCv)
        return cv;
    cv.photo = fullCv->photo;
    if (!withDocument) {
        cv.document = QJsonObject();
        return cv;
    }
    std::optional<QJsonObject> document = fullCv->document;
    if (!fullCv->documentParsed)
        document = parsedDocument(fullCv->documentJson);
    if (!document) {
        cv.photo.reset();
        return cv;
    }
    cv.document =
        pairing == Pairing::Same
            ? *document
            : resume::withRecordEdits(*document, CV_Record::fromBytes(fullCv->record), record);
    return cv;
}

} // namespace cv
