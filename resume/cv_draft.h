// CvDraft: a CV being written in a form, as pure data: its full CV (a JSON
// Resume document) and its photo. The form reads and changes the document
// at paths of keys and entry numbers; every key the form does not show stays
// as the document has it. The record that a save stores with it, and that
// the editor and designs 1 to 3 show, is the document's projection
// (recordFromResume), never typed apart.
#pragma once

#include "resume/cv_json_resume.h"
#include "store/whole_cv.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>
#include <variant>

namespace cv::resume {

// A step into a document: a key of an object or the index of an entry of
// an array.
using PathStep = std::variant<QString, qsizetype>;
using DocumentPath = QList<PathStep>;

// The path of dotted keys ("basics.location.city"), with entry numbers as
// they come (work, 2, "highlights").
DocumentPath pathOf(const QString& dottedKeys);
DocumentPath joinedPath(const DocumentPath& first, const DocumentPath& then);
// The path as text ("work[2].highlights"), for a command's identity.
QString pathText(const DocumentPath& path);

// The value at path; Undefined where the document has none.
QJsonValue valueAt(const QJsonObject& document, const DocumentPath& path);
// The document with value at path: the objects and arrays on the way are
// made where missing; an Undefined value removes the key (or the entry).
QJsonObject withValueAt(const QJsonObject& document, const DocumentPath& path,
                        const QJsonValue& value);

// The entries of the list at path (empty where there is none).
QJsonArray entriesAt(const QJsonObject& document, const DocumentPath& listPath);
// The document with an empty entry ({}) put at index (clamped to the list).
QJsonObject withEntryAdded(const QJsonObject& document, const DocumentPath& listPath,
                           qsizetype index);
// The document without entry index; a list left empty goes with its key.
QJsonObject withEntryRemoved(const QJsonObject& document, const DocumentPath& listPath,
                             qsizetype index);
// The document with entry from moved to place to (both within the list).
QJsonObject withEntryMoved(const QJsonObject& document, const DocumentPath& listPath,
                           qsizetype from, qsizetype to);

struct CvDraft {
    QJsonObject document;
    std::optional<CvPhoto> photo;

    bool operator==(const CvDraft& other) const {
        const bool samePhoto = photo.has_value() == other.photo.has_value() &&
                               (!photo || (photo->bytes == other.photo->bytes &&
                                           photo->mimeType == other.photo->mimeType));
        return document == other.document && samePhoto;
    }

    // The draft of a stored CV: its full CV, or where it has none the
    // document of its record as a store would keep it.
    static CvDraft ofStored(const WholeCv& cv);
    // A new CV: an empty person.
    static CvDraft empty();
};

// What the record keeps of each field, to show beside the form: the text
// of the record field (trimmed), and whether the field's whole text was
// longer and the record keeps only its first part.
struct RecordField {
    QString shown;
    bool shortened = false;
};

// The draft as every reader of a saved CV would see it: the record of its
// projection, that record's screen, the document and the photo. Its pages
// are those the CV has once saved.
struct DraftView {
    WholeCv cv;
    std::array<RecordField, kTextFieldCount> fields;
    FieldSources sources;
};
DraftView viewOf(const CvDraft& draft);

} // namespace cv::resume
