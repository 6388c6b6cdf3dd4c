// What the library window reads and writes in a program folder: the stored
// CVs as one snapshot of the data file, the page of a CV in a design with
// the export's refusal, and the two writes (adding the CVs of a JSON Resume
// file, deleting one CV). Reads never take the folder lock; the writes take
// it and are refused while another program holds it. No widgets here.
#pragma once

#include "export/export_refusal.h"
#include "store/cv_record.h"
#include "store/cv_screen.h"
#include "store/cv_store.h"
#include "store/folder_lock.h"
#include "store/whole_cv.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace cv::library {

// One stored CV as the list shows it.
struct StoredCv {
    qsizetype number = 0; // from 1, in the order of the data file
    QByteArray bytes;     // the record as stored
    CV_Record record;
    CvScreen screen;   // as the editor shows it after opening the record
    WholeCv whole;     // the record with its full CV, as every design and export draws it
    QString ownerName; // trimmed
    bool complete = false;
};

// The data file as it was read at one moment.
struct Snapshot {
    QByteArray content; // the whole file; empty when there is none
    std::vector<StoredCv> cvs;
    // Why the full CVs could not be read (each CV is then its record
    // alone), in Arabic; empty when they were read.
    QString databaseProblem;
    // The database's size and time of change when read, so that a change
    // of a full CV alone (a photo set by cvtool) is seen as a change.
    QString databaseStamp;
};

// Reads the data file of the folder (a missing file holds no CV). nullopt
// with the reason when it cannot be read (a folder or a FIFO standing at its
// name, no permission ...): the file's path, kept left to right, and what
// stands there in Arabic or the system's reason.
std::optional<Snapshot> readSnapshot(const QString& programFolder, QString* reason);

// A design as the window offers it.
struct LibraryDesign {
    int number = 0;
    QString name; // on screen
};
std::vector<LibraryDesign> libraryDesigns();

// Why a page of a CV is not made: the export's refusal of the core, for
// design number design (without a file-name test when there is no such
// design).
using PageRefusal = ExportRefusal;
PageRefusal pageRefusal(const CvScreen& screen, int design);

struct Page {
    QByteArray bytes; // exactly what cvtool page writes
    QString charset;
    bool fontStandIns = false;
    QString defaultPath; // the page's file in the program folder
};
// Whether the CV has a page in the design: the design is known and its
// refusal is None. Cheaper than pageOf(), which makes the page's bytes.
bool hasPageIn(const CvScreen& screen, int design);
// The page of the CV in the design; nullopt when hasPageIn() says no.
std::optional<Page> pageOf(const QString& programFolder, const WholeCv& cv, int design);

// The CV as the writers beyond its page draw it (the office documents):
// the record, its screen, the full CV and its photo.
WholeCv wholeCvOf(const StoredCv& cv);

// The page bytes with the print style, as cvtool pdf hands them to its
// renderer.
QByteArray printablePage(const Page& page);

// The PDF's default file: the page's with ".pdf" in place of ".HTM".
QString pdfPathOf(const QString& pagePath);

// How a write ended.
enum class WriteOutcome {
    Done,
    FolderInUse, // another program holds the folder lock (the editor ...)
    Refused,     // the file, the data or the capacity does not allow it
    Failed,      // a file could not be read or written
};

struct WriteResult {
    WriteOutcome outcome = WriteOutcome::Done;
    QString reason;     // English detail for Refused and Failed
    QString arabic;     // the Arabic refusal shared with the editor, when there is one
    QStringList detail; // for Refused: why, in Arabic, one line each
    // What the records hold less of than the full CVs, in Arabic, one line
    // each after the number its CV has in the data file after the import:
    // the tally of each CV, then its notes; the JSON paths after them.
    QStringList notes;
    qsizetype first = 0; // the number of the first CV added
    qsizetype added = 0;
    // For FolderInUse: how the lock is held, by whom, and the lock file
    // (for the advice to remove it).
    HeldLock held;
};

// Adds every CV of the JSON Resume text at the end of the data file, with
// its full CV and photo, all or nothing, under the folder lock. A photo's
// relative path starts at documentFolder.
WriteResult importResumeText(const QString& programFolder, const QByteArray& text,
                             const QString& documentFolder = QString());

// Whether a write could run now: the folder lock taken and given back at
// once. nullopt when it could; else the refusal the write itself would
// give while the lock is held (or while no lock can be made at its name),
// so that a refusal is told before the user picks a file or answers a
// question. The write checks again under its own lock.
std::optional<WriteResult> folderRefusalNow(const QString& programFolder);

// Deletes CV number n under the folder lock, provided it still holds the
// record the user confirmed (expected, its stored bytes); the CVs after it
// move up one place, and every other byte of the file stays as it was.
WriteResult deleteCv(const QString& programFolder, qsizetype n, const QByteArray& expected);

// Takes the folder lock with lock for an edit that writes later; nullopt
// when it is held now, else the refusal a write would give (held by
// another program, or no lock can be made at its name).
std::optional<WriteResult> takeFolderLock(FolderLock& lock);

// Saves a CV written in the library's form, its record and its full CV
// together, all or nothing, under lock, which the caller holds (it is
// taken here when it is not). n from 1 replaces CV n, provided it still
// holds expected (its stored bytes when the edit began; Refused otherwise);
// n 0 adds the CV after the last one. result.first is the CV's number.
WriteResult saveCv(const QString& programFolder, FolderLock& lock, qsizetype n,
                   const QByteArray& expected, const NewCv& cv);

} // namespace cv::library
