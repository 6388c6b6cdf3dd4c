// Stored CVs as JSON Resume documents (schema v1.0.0) and back: the mapping
// of the 34 record fields onto the schema's sections, the "x-" keys for what
// the schema has no place for, and an exact copy of the stored fields under
// meta["x-cv-designer"] so that a record comes back byte for byte. Pure
// functions: no files are read or written here.
#pragma once

#include "store/cv_record.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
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
    NotAResume,    // the object has no basics object: it is no JSON Resume document
    BadLayer,      // meta["x-cv-designer"] is there but not version 1 with 34 strings
    NumberForText, // a JSON number stands where a text belongs: its digits
                   // cannot be kept exactly as written, so it is not stored
    NotComplete,   // mapped: the fields come to fewer than 100 characters
    NoOwnerName,   // mapped: the owner name has fewer than 3 characters
};

// What the record could not keep of a document, one note per record field
// (or per kind of item the record has no place for). The full CV keeps the
// document whole, so a note only ever says what the record holds less of.
// Values, not words: each front end words them.
struct ImportNote {
    enum class Kind {
        // The field's text is longer than 50 characters: the record holds
        // its first part, cut at a word (the dates of a date range kept
        // whole); shown holds what the record keeps.
        Shortened,
        // Line breaks, tabs and other control characters became spaces.
        ControlCharacters,
        // A number field keeps only 0-9, "/", "-" and spaces: detail lists
        // what changed (digits of other scripts, "+" as "00", an extension
        // or other characters dropped).
        NumberForm,
        // Letters windows-1256 lacks: detail lists them; shown holds what
        // the record keeps.
        LettersNotInCodePage,
        // The Persian letters ی ک ۀ are held as the Arabic ي ك ه.
        PersianLetters,
        // Entries or keys that the record has no place for (more jobs than
        // its two lines, highlights, links ...): count of them, path names
        // the kind ("work[*].highlights", "top-level keys").
        OnlyInFullCv,
        // No English level is given: the record holds "ممتاز" (it needs
        // one), the full CV states none.
        NoEnglishLevel,
        // A fluency the English table does not know: detail is the text;
        // the record holds "ممتاز", the full CV the text as written.
        UnknownEnglishLevel,
        // A marital status that is none of the list's items: detail.
        UnknownMaritalStatus,
        // A country code Qt does not know (kept as written), or one with no
        // Arabic name (the English one is taken): detail.
        UnknownCountryCode,
        NoArabicCountryName,
        // A stored record coming back incomplete (exact layer): kept as it
        // was; detail says why.
        StoredIncomplete,
        // The photo (basics.image) could not be taken: count is the
        // store's PhotoProblem, which says why.
        PhotoSkipped,
    };
    Kind kind = Kind::Shortened;
    int field = -1; // the record field, or -1
    QString path;   // the JSON path (or kind of path) the text came from
    QString detail; // see the kinds
    QString shown;  // what the record field holds, for Shortened and LettersNotInCodePage
    qsizetype count = 0;
};

// The notes of a CV as its lines: the notes of one field together (a line
// a field, in the order their fields first come), every other note alone,
// and the items the record has no place for as "path (count)", for one line
// of their own. Values still; each front end words them.
struct NoteLines {
    std::vector<std::vector<const ImportNote*>> lines;
    QStringList onlyInFullCv;
};
struct ImportedCv;
NoteLines noteLinesOf(const ImportedCv& cv);

// How much of a document the record keeps, per CV.
struct ImportTally {
    int keptWhole = 0;         // record fields that hold their whole text
    int shortenedInRecord = 0; // record fields that hold less than the full CV
    int onlyInFullCv = 0;      // entries and keys the record has no place for
    int notStored = 0;         // items neither the record nor the full CV keeps
};

// Where each record field's text came from in the document, so that a
// change the editor makes to the field can be put back into the document.
struct FieldSource {
    enum class Kind {
        None,           // nothing of the document went into the field
        BasicsKey,      // basics[key]
        Location,       // the address lines and place of basics.location
        Entry,          // the line of entry `entry` of section `key`
        AllSkills,      // every entry of skills
        MotherTongue,   // languages[entry]
        OtherLanguages, // languages[entries]
        RefereeName,    // references[entry].name
        RefereePhone,   // references[entry]["x-phone"]
    };
    Kind kind = Kind::None;
    QString key;
    int entry = -1;
    QList<int> entries;
};
using FieldSources = std::array<FieldSource, kTextFieldCount>;

// One CV of a document, as it would be stored.
struct ImportedCv {
    CV_Record record;
    // The full CV: the document with the old keys read as today's
    // (work[].company as name, website as url, basics.picture as image),
    // unknown top-level keys under meta["x-top-level"], without "$schema",
    // meta["x-cv-designer"] and a local or embedded basics.image (the photo
    // is kept apart).
    QJsonObject fullDocument;
    // Whether the document holds more than the record: the full CV is
    // stored only then (or when there is a photo).
    bool needsFullCv = false;
    // basics.image as the document gives it, when it is a local path or a
    // data: URL (the store loads it); empty otherwise.
    QString imageReference;
    std::vector<ImportNote> notes;
    ImportTally tally;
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
// "(0)" after it is dropped first), a field holds at most 50 characters, cut
// at a word, a date range kept whole before any other part of its line is
// cut, characters windows-1256 lacks are stored as the record stores them
// (the Persian ی ک ۀ as ي ك ه). Parts joined into one field are joined with
// the Arabic comma "، " when one of them holds an Arabic letter, with ", "
// otherwise; location.countryCode becomes the country's name, in Arabic
// when the owner name holds an Arabic letter; an entry with a start date
// and no end date runs until today ("– الآن" in an Arabic CV, "– present"
// otherwise). English is found under its name in several languages and its
// level in CEFR and the usual words (englishLevelOfFluency). A JSON number
// where a text belongs refuses the CV, naming its path; so does a document
// with no basics object.
//
// A mapped CV must pass both completeness tests. A CV of the exact layer
// that fails one is a stored record coming back (the window stores such
// records too), so it is kept as it was, with a note that it is
// incomplete.
ImportedCv recordFromResume(const QJsonObject& document);

// The English level (0 to 3, the option buttons) that a language entry's
// fluency names: the window's captions, CEFR levels A1 to C2, and the usual
// words in English, French, German, Spanish, Italian, Russian, Japanese,
// Chinese, Korean, Persian and Arabic; nullopt when it names none.
std::optional<int> englishLevelOfFluency(const QString& fluency);
// Whether a language entry names English, in one of those languages.
bool namesEnglish(const QString& language);

// Where each field of the record that the document's sections map to came
// from (the mapping recordFromResume makes, for a full CV's document).
FieldSources fieldSourcesOf(const QJsonObject& fullDocument);

// The full CV's document with the changes the editor made to its record
// put in: for each text field (and the two choices of field 33) where
// edited differs from base (the record the full CV was stored with), the
// edited text replaces the part of the document the field came from (an
// entry whose line was emptied goes; a line filled where the record had
// none adds an entry); everything else stays as the document has it.
QJsonObject withRecordEdits(const QJsonObject& fullDocument, const CV_Record& base,
                            const CV_Record& edited);

// The document to export for a stored CV: its full CV (or the record's own
// document when it has none) with "$schema" and the record's exact layer.
QJsonObject exportDocument(const CV_Record& record, const std::optional<QJsonObject>& fullDocument);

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
