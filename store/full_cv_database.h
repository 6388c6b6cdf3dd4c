// FullCvDatabase: the database "CVDat.sqlite" beside the data file, which
// keeps the full CV of each stored CV that holds more than its record (the
// document, the photo, and the record it was stored with, so that a reader
// can tell whether the record still belongs to it).
//
// The database and the data file are two files, written one after the
// other; every change goes in two steps so that a kill at any moment leaves
// a folder whose CVs read as before the change or after it:
// 1. the new placement of the full CVs is written as a pending generation
//    (the full CVs the change makes or changes written anew, the others
//    only placed), with the SHA-256 of the data file's content after the
//    change, in one transaction;
// 2. the data file is replaced (all or nothing);
// 3. the pending generation becomes the current one, in one transaction.
// A reader takes the pending generation when the data file's hash is that
// of the change (step 2 done), the current one otherwise, and of the
// pending one also each full CV whose record stands, byte for byte, at its
// place (step 2 done, then a record saved by the editor before step 3).
// The next writer finishes or drops a pending generation left by a kill,
// keeping those full CVs. The database uses
// SQLite's own rollback journal.
#pragma once

#include "store/whole_cv.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;

namespace cv {

// One full CV at its place (record number, from 1) in the data file.
struct StoredFullCv {
    qsizetype position = 0;
    QByteArray record; // the 1700 bytes it was stored with
    QJsonObject document;
    std::optional<CvPhoto> photo;
    // The document as the database keeps it (compact JSON), when it was
    // read without being parsed (documentParsed false).
    QByteArray documentJson;
    bool documentParsed = true;
    // The full CV's row in the database; 0 for one made or changed, which a
    // change writes anew.
    qint64 id = 0;
};

class FullCvDatabase {
public:
    static constexpr qsizetype kIdsOnly = -1;
    // Why the database cannot be used.
    enum class Problem {
        None,
        Missing,         // no database: no CV has a full CV
        NotARegularFile, // a folder, a link, a named pipe ... at its name
        Damaged,         // not a database of this program, or corrupt
        Busy,            // another program keeps it locked
        NewerVersion,    // written by a newer version of this program
        Failed,          // the system refused (permissions, disk): detail()
    };

    static QString fileName(); // "CVDat.sqlite"
    static QString pathInFolder(const QString& programFolder);

    explicit FullCvDatabase(const QString& path);
    ~FullCvDatabase();
    FullCvDatabase(const FullCvDatabase&) = delete;
    FullCvDatabase& operator=(const FullCvDatabase&) = delete;

    // Opens an existing database for reading (Missing when there is none).
    Problem openForReading();
    // Opens it for a change, making it when missing; the caller holds the
    // folder lock.
    Problem openForWriting();

    // The full CVs that belong to the data file whose content is given,
    // by position. nullopt, with problem(), when they cannot be read.
    // parseDocuments false leaves each document as its JSON text
    // (documentJson), for a reader that needs few or none of them.
    // documentsOf: 0 reads every full CV's document and photo, a position
    // only that full CV's, -1 (kIdsOnly) none: the rest have their records
    // and their rows alone, enough for a change that moves full CVs about
    // without changing them.
    std::optional<std::map<qsizetype, StoredFullCv>> fullCvs(const QByteArray& dataFileContent,
                                                             bool parseDocuments = true,
                                                             qsizetype documentsOf = 0);

    // Step 0 of a change: finishes or drops what a killed change left,
    // against the data file's content now.
    bool settle(const QByteArray& dataFileContent);
    // Step 1: the full CVs as they are to be after the change, and the
    // data file's content after it.
    bool stage(const std::map<qsizetype, StoredFullCv>& fullCvs,
               const QByteArray& dataFileContentAfter);
    // Step 3, once the data file holds the content staged.
    bool commit();
    // The change did not reach the data file: forgets the staged step.
    bool dropStaged();

    Problem problem() const { return m_problem; }
    QString detail() const { return m_detail; }

private:
    Problem open(bool forWriting);
    bool execute(const char* sql);
    bool fail(Problem problem);
    bool failFromSqlite();
    std::optional<qint64> currentGeneration(std::optional<qint64>* pending,
                                            QByteArray* pendingHash);
    std::optional<std::map<qsizetype, StoredFullCv>>
    generationRows(qint64 generation, bool parseDocuments, qsizetype documentsOf);
    // The full CVs that count for the data file's content, inside a
    // transaction; overtaken tells whether full CVs of a change the editor
    // overtook were taken in.
    std::optional<std::map<qsizetype, StoredFullCv>> rowsFor(const QByteArray& dataFileContent,
                                                             bool parseDocuments,
                                                             qsizetype documentsOf,
                                                             bool* overtaken);
    bool insertRows(const std::map<qsizetype, StoredFullCv>& fullCvs, qint64 generation);

    QString m_path;
    sqlite3* m_db = nullptr;
    Problem m_problem = Problem::None;
    QString m_detail;
};

// A document of the database's JSON text; nullopt when it is no JSON
// object.
std::optional<QJsonObject> parsedDocument(const QByteArray& json);

// The SHA-256 of a data file's content, as the database keeps it.
QByteArray dataFileHash(const QByteArray& content);

} // namespace cv
