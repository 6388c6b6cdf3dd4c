// CvStore: the stored CVs of a program folder as one store: the records of
// the data file "CVDat.MRV" and the full CVs of the database
// "CVDat.sqlite" beside it, read as one through the pairing rule
// (cv_pairing.h), and changed together, all or nothing (the steps are told
// in full_cv_database.h). Every front end beyond the editor reads and
// changes the stored CVs through this class; it returns outcomes without
// words, which each front end words in its own language.
//
// Reads take no lock. The changes must be made while the caller holds the
// folder lock (FolderLock), so that no other program writes meanwhile.
#pragma once

#include "platform/safe_file.h"
#include "resume/cv_json_resume.h"
#include "store/cv_photo.h"
#include "store/full_cv_database.h"
#include "store/whole_cv.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace cv {

// The stored CVs as they were read at one moment.
struct StoredCvs {
    QString dataFilePath;
    QByteArray content;                  // the data file's bytes; empty when there is none
    std::vector<QByteArray> recordBytes; // each whole record as stored
    std::vector<WholeCv> cvs;            // in the order of the data file, number = index + 1
    // Why the full CVs were not read (then every CV is its record alone);
    // None or Missing when nothing kept them from being read.
    FullCvDatabase::Problem databaseProblem = FullCvDatabase::Problem::None;
    QString databaseDetail;
    QString databasePath;

    bool databaseUnreadable() const {
        return databaseProblem != FullCvDatabase::Problem::None &&
               databaseProblem != FullCvDatabase::Problem::Missing;
    }
};

// A CV to store.
struct NewCv {
    CV_Record record;
    std::optional<QJsonObject> document; // the full CV, when it holds more than the record
    std::optional<CvPhoto> photo;
};

// The CV to store of an imported one: its record, its full CV when the
// document holds more than the record or brings a photo, and the photo
// (basics.image, a relative path starting at documentFolder) read and
// fitted. A photo that cannot be taken is left out and noted in cv
// (PhotoSkipped, its PhotoProblem as the note's count).
NewCv newCvOf(resume::ImportedCv& cv, const QString& documentFolder, PhotoFitter fit);

class CvStore {
public:
    enum class Outcome {
        Done,
        StoreFull,     // the data file would hold more than 25 CVs
        NotARecord,    // no CV of that number
        ChangedOnDisk, // the CV is not the one the caller saw there
        // The database cannot be read or written (databaseProblem()): a
        // change that needs it is not made, so that no full CV is lost or
        // put at the wrong place.
        DatabaseUnusable,
        Failed, // a file could not be read or written: detail()
        // setTwin: the twin is in the language of the CV's own version.
        SameLanguage,
    };

    struct Change {
        Outcome outcome = Outcome::Done;
        QString detail; // the system's reason for Failed
        FullCvDatabase::Problem databaseProblem = FullCvDatabase::Problem::None;
        FileKind dataFileKind = FileKind::Regular; // what stands at the data file's name
        qsizetype countBefore = 0;                 // CVs in the data file before the change
        qsizetype first = 0;                       // addCvs: the number of the first CV added
        bool replacedTwin = false;                 // setTwin: the CV had a twin, now replaced
    };

    explicit CvStore(const QString& programFolder);

    QString dataFilePath() const;
    QString databasePath() const;

    // How much of the full CVs a read gives: every document; none (a CV
    // that has a full CV gets an empty document, for a list that marks
    // them); or that of one CV only (number from 1), the others as for none.
    struct Scope {
        enum class Kind { Everything, Summary, OneCv } kind = Kind::Everything;
        qsizetype number = 0;
        static Scope everything() { return {}; }
        static Scope summary() { return {Kind::Summary, 0}; }
        static Scope oneCv(qsizetype n) { return {Kind::OneCv, n}; }
    };

    // The stored CVs. nullopt when the data file cannot be read (then
    // readError() and readKind() say why). A database that cannot be read
    // leaves the CVs their records alone and says why in the result.
    std::optional<StoredCvs> read(Scope scope = Scope::everything());
    QString readError() const { return m_readError; }
    FileKind readKind() const { return m_readKind; }

    // Adds the CVs after the last one, all of them or none.
    Change addCvs(const std::vector<NewCv>& cvs);
    // Removes CV n (from 1); the CVs after it move up one place with their
    // full CVs. expected, when given, is the record the caller saw there.
    Change deleteCv(qsizetype n, const std::optional<QByteArray>& expected = std::nullopt);
    // Puts cv in the place of CV n (from 1), its record and its full CV
    // together: the full CV stored with the new record, or none when cv has
    // neither a document nor a photo. expected is the record the caller saw
    // there (ChangedOnDisk when another stands there now, so that a change
    // made meanwhile by another program is never written over).
    Change replaceCv(qsizetype n, const QByteArray& expected, const NewCv& cv);
    // Sets or removes the photo of CV n. A CV without a full CV gets one
    // (its record's own document) to keep the photo.
    Change setPhoto(qsizetype n, const std::optional<CvPhoto>& photo);
    // Keeps twin (a JSON Resume document, as the full CV of an import keeps
    // it) as the other version of CV n, in place of any it had; the record
    // stays as it is, and a CV without a full CV gets one (its record's own
    // document) to keep it. Refused (SameLanguage) when the twin is in the
    // language of the CV's own version as it reads now.
    Change setTwin(qsizetype n, const QJsonObject& twin);

private:
    // The data file's content and the full CVs after a change.
    struct Plan {
        QByteArray content;
        std::map<qsizetype, StoredFullCv> fullCvs;
        bool fullCvsChanged = false;
    };
    using Planner = std::function<std::optional<Plan>(
        const QByteArray& content, const std::map<qsizetype, StoredFullCv>& fullCvs, Change&)>;
    // Reads, plans and writes one change. needsDatabase: the change stores
    // full CVs; a change that does not may go on without a database that
    // cannot be opened when it moves no CV (adding at the end).
    // documentsOf: the full CV whose document the plan needs (setPhoto), or
    // kIdsOnly when it needs none.
    Change change(bool needsDatabase, bool movesCvs, qsizetype documentsOf, const Planner& plan);
    // A change of CV n's full CV alone (its record stays): edit makes the
    // full CV from the CV as it reads now and its document (the full CV's,
    // or its record's own), or refuses, setting the outcome.
    using FullCvEdit = std::function<std::optional<StoredFullCv>(
        const WholeCv& now, const QJsonObject& document, Change& result)>;
    Change changeFullCv(qsizetype n, const FullCvEdit& edit);

    QString m_folder;
    QString m_readError;
    FileKind m_readKind = FileKind::Regular;
};

} // namespace cv
