// Stored CVs as JSON Resume documents (schema v1.0.0) and back: the mapping
// of the 34 record fields onto the schema's sections, the "x-" keys for what
// the schema has no place for, and an exact copy of the stored fields under
// meta["x-cv-designer"] so that a record comes back byte for byte. Pure
// functions: no files are read or written here.
#pragma once

#include "store/cv_record.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <vector>

namespace cv::resume {

// The schema the documents follow, named in their "$schema" key.
QString schemaUrl();
// The version of the exact layer meta["x-cv-designer"] this program writes
// and reads.
inline constexpr int kLayerVersion = 1;

// The JSON Resume document of one stored record. The texts are the fields
// with their fill removed; empty fields and sections are left out.
QJsonObject resumeFromRecord(const CV_Record& record);

// UTF-8 JSON text of one document (an object) or of several (an array),
// indented, ending with a line feed.
QByteArray resumeText(const QJsonObject& document);
QByteArray resumeText(const std::vector<QJsonObject>& documents);

// Why a CV of a document cannot be stored.
enum class Refusal {
    None,
    NotAnObject, // an element of the file is not a JSON object
    BadLayer,    // meta["x-cv-designer"] is there but not version 1 with 34 strings
    NotComplete, // the fields come to fewer than 100 characters
    NoOwnerName, // the owner name has fewer than 3 characters
};

// One CV of a document, as it would be stored.
struct ImportedCv {
    CV_Record record;
    // Every change the record rules made and every item that found no
    // place: one English line each, naming the JSON key and the field.
    QStringList notes;
    Refusal refusal = Refusal::None;
    QString refusalText; // English, empty when refusal is None
    bool fromExactLayer = false;
};

// The CV of one JSON Resume object. When meta["x-cv-designer"] is present it
// gives the fields; otherwise the schema's sections are mapped onto them.
// Either way the rules of a stored record apply: every text is trimmed of
// spaces, the numeric fields keep only digits, "/", "-" and spaces, a field
// holds at most 50 characters, characters windows-1256 lacks are stored as
// the record stores them, and both completeness tests must pass.
ImportedCv recordFromResume(const QJsonObject& document);

struct ImportedFile {
    std::vector<ImportedCv> cvs;
    QString error; // the text is not JSON, or neither an object nor an array
};

// Every CV of a file's text: one object, or an array of them.
ImportedFile recordsFromResumeText(const QByteArray& text);

} // namespace cv::resume
