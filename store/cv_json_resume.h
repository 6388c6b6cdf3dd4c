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

// The JSON Resume document of one stored record. The sections hold the
// fields' texts trimmed of spaces; empty fields and sections are left out.
// The English level is "الإنجليزية" with the option's caption, or
// "English" with an English word ("Basic", "Good", "Very good",
// "Excellent") when the owner name is written in Latin letters.
// meta["x-cv-designer"] holds every field as stored, without only the fill
// of spaces at its end, so that any record comes back byte for byte.
QJsonObject resumeFromRecord(const CV_Record& record);

// UTF-8 JSON text of one document (an object) or of several (an array),
// indented, ending with a line feed.
QByteArray resumeText(const QJsonObject& document);
QByteArray resumeText(const std::vector<QJsonObject>& documents);

// Why a CV of a document cannot be stored.
enum class Refusal {
    None,
    NotAnObject,   // an element of the file is not a JSON object
    BadLayer,      // meta["x-cv-designer"] is there but not version 1 with 34 strings
    NumberForText, // a JSON number stands where a text belongs: its digits
                   // cannot be kept exactly as written, so it is not stored
    NotComplete,   // mapped: the fields come to fewer than 100 characters
    NoOwnerName,   // mapped: the owner name has fewer than 3 characters
};

// One CV of a document, as it would be stored.
struct ImportedCv {
    CV_Record record;
    // Every change the record rules made and every item that found no
    // place: one English line each, naming the JSON key and the field.
    QStringList notes;
    Refusal refusal = Refusal::None;
    QString refusalText; // English, empty when refusal is None
    // For NumberForText: the JSON paths of the numbers; for NotComplete: how
    // many characters the fields come to.
    QStringList numberPaths;
    qsizetype fieldCharacters = 0;
    bool fromExactLayer = false;
};

// The CV of one JSON Resume object.
//
// When meta["x-cv-designer"] is present it gives the fields as they were
// stored: every character stays (spaces at the start, tabs, letters in a
// number field); only what no record can hold is changed and noted (text
// past 50 characters, characters windows-1256 lacks).
//
// Otherwise the schema's sections are mapped onto the fields under the rules
// of a record the window saves: control characters become spaces, every
// text is trimmed of spaces, the number fields keep the digits 0-9, "/", "-"
// and spaces (Arabic-Indic and Persian digits become 0-9, an extension at
// the end is dropped, a leading "+", also after "(", becomes "00" and a
// "(0)" after it is dropped first), a field holds at most 50 characters, characters
// windows-1256 lacks are stored as the record stores them. Parts joined
// into one field are joined with the Arabic comma "، " when one of them
// holds an Arabic letter, with ", " otherwise; location.countryCode becomes
// the country's name, in Arabic when the owner name holds an Arabic letter.
// A JSON number where a text belongs refuses the CV, naming its path.
//
// A mapped CV must pass both completeness tests. A CV of the exact layer
// that fails one is a stored record coming back (the window stores such
// records too), so it is kept as it was, with a note that it is
// incomplete. Each note quotes at most
// the first 60 characters of a text it drops, then gives its length.
ImportedCv recordFromResume(const QJsonObject& document);

struct ImportedFile {
    enum class Problem {
        None,
        NotJson,        // errorLine and errorColumn say where it breaks
        NotAResumeFile, // JSON, but neither an object nor an array
        OverCapacity,   // see overCapacity
    };
    std::vector<ImportedCv> cvs;
    Problem problem = Problem::None;
    qsizetype errorLine = 0;   // from 1
    qsizetype errorColumn = 0; // from 1, in characters
    // Why the file is refused as a whole: the text is not JSON, or neither
    // an object nor an array, or it holds more CVs than the room given.
    QString error;
    // The CVs the file holds (the elements of its list, or 1 for an object).
    qsizetype cvCount = 0;
    // More CVs than the room given: none of them was read, cvs is empty and
    // error says so.
    bool overCapacity = false;
};

// Every CV of a file's text: one object, or an array of them. room is how
// many more CVs the store can take (kMaxStoredCvs less the CVs it holds,
// see roomForCvs); a file with more is refused as a whole, before any of
// its CVs is mapped or noted.
ImportedFile recordsFromResumeText(const QByteArray& text, qsizetype room = kMaxStoredCvs);

// How many more CVs a data file that holds storedCount can take.
constexpr qsizetype roomForCvs(qsizetype storedCount) {
    return storedCount >= kMaxStoredCvs ? 0 : kMaxStoredCvs - storedCount;
}

} // namespace cv::resume
