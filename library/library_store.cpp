#include "library/library_store.h"

#include "export/page_designs.h"
#include "export/print_page.h"
#include "library/import_notes.h"
#include "library/library_texts.h"
#include "photo/photo_fit.h"
#include "platform/safe_file.h"
#include "platform/text.h"
#include "resume/cv_json_resume.h"
#include "store/cv_catalogue.h"
#include "store/cv_datafile.h"
#include "store/cv_photo.h"
#include "store/cv_store.h"
#include "store/folder_lock.h"
#include "store/shared_messages.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace cv::library {

using namespace Qt::StringLiterals;

namespace {

// The whole data file; the core never opens what is not a plain file (a
// named pipe at its name would block the window). The reason names the
// file, and in Arabic what stands at its name when it is no plain file.
std::optional<CvDataFile::Contents> readDataFile(const QString& path, QString* reason) {
    CvDataFile file(path);
    auto contents = file.readAll();
    if (contents)
        return contents;
    const FileKind kind = file.unusableKind();
    if (kind != FileKind::Regular)
        *reason = txt::keptLeftToRight(QDir::toNativeSeparators(path)) + u'\n' +
                  msg::dataFileNotAFileReason(kind);
    else
        *reason =
            txt::keptLeftToRight(QDir::toNativeSeparators(path) + u": "_s + file.errorString());
    return contents;
}

// Something other than a regular file at the lock file's name keeps every
// program from locking the folder, and so from keeping the others out: the
// write is refused, with what stands there and the lock file's path.
std::optional<WriteResult> refuseLockThatIsNoFile(const FolderLock& lock) {
    if (lock.lockFileKind() == FileKind::Missing)
        return std::nullopt;
    WriteResult result;
    result.outcome = WriteOutcome::Failed;
    result.arabic = msg::lockFileNotAFileReason(lock.lockFileKind());
    result.reason = txt::keptLeftToRight(QDir::toNativeSeparators(lock.lockFilePath()));
    return result;
}

// Takes the folder lock for a write; the outcome when it cannot.
std::optional<WriteResult> refuseWhileHeld(FolderLock& lock) {
    const FolderLock::Outcome outcome = lock.acquire();
    if (outcome == FolderLock::Outcome::Unavailable)
        return refuseLockThatIsNoFile(lock);
    // Where no lock can be made at all (a read-only folder) the write itself
    // tells why it fails, as cvtool does.
    if (outcome == FolderLock::Outcome::Locked)
        return std::nullopt;
    WriteResult result;
    result.outcome = WriteOutcome::FolderInUse;
    result.held = lock.heldLock(outcome);
    return result;
}

WriteResult failed(const QString& reason) {
    WriteResult result;
    result.outcome = WriteOutcome::Failed;
    result.reason = reason;
    return result;
}

WriteResult refused(const QString& reason, const QString& arabic = {},
                    const QStringList& detail = {}) {
    WriteResult result;
    result.outcome = WriteOutcome::Refused;
    result.reason = reason;
    result.arabic = arabic;
    result.detail = detail;
    return result;
}

// Why the import's CV number place (from 1, in the file) is refused, in
// Arabic.
QStringList cvRefusalDetail(const resume::ImportedCv& cv, qsizetype place) {
    QString why;
    QStringList more;
    switch (cv.refusal) {
    case resume::Refusal::None:
        return {};
    case resume::Refusal::NotAnObject:
        why = str(txt::kJsonNotAnObject);
        break;
    case resume::Refusal::NotAResume:
        why = str(txt::kJsonNoBasics);
        break;
    case resume::Refusal::BadLayer:
        why = str(txt::kJsonBadLayer);
        break;
    case resume::Refusal::NumberForText:
        why = str(txt::kJsonNumberForText);
        for (const QString& path : cv.numberPaths)
            more << txt::keptLeftToRight(path);
        break;
    case resume::Refusal::NotComplete:
        why = txt::kJsonIncomplete.toString().arg(cv.fieldCharacters);
        break;
    case resume::Refusal::NoOwnerName:
        why = str(txt::kJsonNoOwner);
        break;
    }
    return QStringList{txt::kJsonCvRefused.toString().arg(place).arg(why)} + more;
}

} // namespace

std::optional<Snapshot> readSnapshot(const QString& programFolder, QString* reason) {
    CvStore store(programFolder);
    auto stored = store.read();
    if (!stored) {
        const QString path = QDir::toNativeSeparators(store.dataFilePath());
        if (reason)
            *reason = store.readKind() != FileKind::Regular
                          ? txt::keptLeftToRight(path) + u'\n' +
                                msg::dataFileNotAFileReason(store.readKind())
                          : txt::keptLeftToRight(path + u": "_s + store.readError());
        return std::nullopt;
    }
    Snapshot snapshot;
    snapshot.content = stored->content;
    const QFileInfo database(store.databasePath());
    if (database.exists())
        snapshot.databaseStamp = QString::number(database.size()) + u' ' +
                                 QString::number(database.lastModified().toMSecsSinceEpoch());
    if (stored->databaseUnreadable())
        snapshot.databaseProblem = databaseProblemInArabic(stored->databaseProblem);
    snapshot.cvs.reserve(stored->cvs.size());
    qsizetype n = 0;
    for (size_t i = 0; i < stored->cvs.size(); ++i) {
        StoredCv cv;
        cv.number = ++n;
        cv.bytes = stored->recordBytes[i];
        cv.whole = std::move(stored->cvs[i]);
        cv.screen = cv.whole.screen;
        cv.record = cv.whole.record;
        cv.ownerName = trimSpaces(cv.screen.text[kOwnerNameField]);
        cv.complete = cvIsComplete(cv.screen.text) && cvHasOwnerName(cv.screen.text);
        snapshot.cvs.push_back(std::move(cv));
    }
    return snapshot;
}

std::vector<LibraryDesign> libraryDesigns() {
    std::vector<LibraryDesign> all;
    for (const html::PageDesign& d : html::pageDesigns())
        all.push_back({d.number, d.name});
    return all;
}

PageRefusal pageRefusal(const CvScreen& screen, int design) {
    return exportRefusal(screen, html::findPageDesign(design));
}

bool hasPageIn(const CvScreen& screen, int design) {
    return html::findPageDesign(design) && pageRefusal(screen, design) == PageRefusal::None;
}

std::optional<Page> pageOf(const QString& programFolder, const WholeCv& cv, int design) {
    const CvScreen& screen = cv.screen;
    if (!hasPageIn(screen, design))
        return std::nullopt;
    const html::PageDesign* d = html::findPageDesign(design);
    Page page;
    page.bytes = d->cvBytes(cv);
    page.charset = d->charset;
    page.fontStandIns = d->fontStandIns;
    page.defaultPath = html::pagePath(programFolder, *d, screen);
    return page;
}

QByteArray printablePage(const Page& page) {
    return html::pageForPrinting(page.bytes, page.fontStandIns);
}

WholeCv wholeCvOf(const StoredCv& cv) {
    return cv.whole;
}

QString pdfPathOf(const QString& pagePath) {
    const QString ending = u".HTM"_s;
    if (pagePath.endsWith(ending, Qt::CaseInsensitive))
        return pagePath.chopped(ending.size()) + u".pdf"_s;
    return pagePath + u".pdf"_s;
}

namespace {

// The capacity refusal of an import: count CVs stored, adding more.
WriteResult storeFull(qsizetype count, qsizetype adding) {
    return refused(
        u"the data file holds %1 CVs; adding %2 would make %3, and it keeps at "
        u"most %4"_s.arg(count)
            .arg(adding)
            .arg(count + adding)
            .arg(kMaxStoredCvs),
        msg::kStoreFull.toString(),
        {txt::kJsonTooMany.toString().arg(txt::cvCountInArabic(count), txt::cvCountInArabic(adding),
                                          txt::cvCountInArabic(kMaxStoredCvs))});
}

// Removes the temporary copies that killed writes left in the folder, while
// this program holds its lock (where no lock could be made, another
// program's write may be under way there).
void tidyFolder(const FolderLock& lock, const QString& programFolder) {
    if (lock.isLocked())
        removeStrayCopies(programFolder);
}

} // namespace

WriteResult importResumeText(const QString& programFolder, const QByteArray& text,
                             const QString& documentFolder) {
    // The room left in the store decides first: a file that cannot fit is
    // refused as a whole, before a word on any of its CVs. The count is
    // taken again under the folder lock before the write.
    const QString path = CvDataFile::pathInFolder(programFolder);
    QString reason;
    const auto before = readDataFile(path, &reason);
    if (!before)
        return failed(reason);
    const qsizetype storedBefore = qsizetype(before->records.size());
    resume::ImportedFile file =
        resume::recordsFromResumeText(text, resume::roomForCvs(storedBefore));
    if (file.overCapacity)
        return storeFull(storedBefore, file.cvCount);
    if (file.problem == resume::ImportedFile::Problem::NotJson)
        return refused(file.error, {},
                       {txt::kJsonBroken.toString().arg(file.errorLine).arg(file.errorColumn)});
    if (!file.error.isEmpty())
        return refused(file.error, {}, {str(txt::kJsonNotResume)});
    for (size_t i = 0; i < file.cvs.size(); ++i) {
        const resume::ImportedCv& cv = file.cvs[i];
        const QString label = u"CV %1"_s.arg(i + 1);
        if (cv.refusal == resume::Refusal::None)
            continue;
        const QString arabic =
            cv.refusal == resume::Refusal::NotComplete
                ? msg::kSaveIncomplete.toString()
                : (cv.refusal == resume::Refusal::NoOwnerName ? msg::kSaveWithoutOwner.toString()
                                                              : QString());
        return refused(label + u": "_s + cv.refusalText, arabic,
                       cvRefusalDetail(cv, qsizetype(i) + 1));
    }
    if (file.cvs.empty())
        return refused(u"the file holds no CV"_s, {}, {str(txt::kJsonNoCv)});

    std::vector<NewCv> newCvs;
    for (resume::ImportedCv& cv : file.cvs) {
        newCvs.push_back(newCvOf(cv, documentFolder, &fitPhoto));
    }

    FolderLock lock(programFolder);
    if (auto held = refuseWhileHeld(lock))
        return *held;
    CvStore store(programFolder);
    const CvStore::Change change = store.addCvs(newCvs);
    tidyFolder(lock, programFolder);
    switch (change.outcome) {
    case CvStore::Outcome::Done:
        break;
    case CvStore::Outcome::StoreFull:
        return storeFull(change.countBefore, qsizetype(newCvs.size()));
    case CvStore::Outcome::DatabaseUnusable:
        return refused(u"the database of full CVs cannot be written"_s, {},
                       {databaseProblemInArabic(change.databaseProblem)});
    case CvStore::Outcome::NotARecord:
    case CvStore::Outcome::ChangedOnDisk:
    case CvStore::Outcome::SameLanguage: // only setTwin refuses so
    case CvStore::Outcome::Failed:
        return failed(
            txt::keptLeftToRight(QDir::toNativeSeparators(path) + u": "_s + change.detail));
    }
    WriteResult result;
    result.first = change.first;
    result.added = qsizetype(newCvs.size());
    // Each CV's tally and notes under the number it has now in the data file.
    for (size_t i = 0; i < file.cvs.size(); ++i)
        result.notes << importNoteLines(file.cvs[i], result.first + qsizetype(i),
                                        newCvs[i].document.has_value());
    return result;
}

std::optional<WriteResult> folderRefusalNow(const QString& programFolder) {
    FolderLock lock(programFolder);
    auto held = refuseWhileHeld(lock);
    lock.release();
    return held;
}

WriteResult deleteCv(const QString& programFolder, qsizetype n, const QByteArray& expected) {
    FolderLock lock(programFolder);
    if (auto held = refuseWhileHeld(lock))
        return *held;
    CvStore store(programFolder);
    const CvStore::Change change = store.deleteCv(n, expected);
    tidyFolder(lock, programFolder);
    switch (change.outcome) {
    case CvStore::Outcome::Done:
        break;
    case CvStore::Outcome::NotARecord:
    case CvStore::Outcome::ChangedOnDisk:
    case CvStore::Outcome::StoreFull:
    case CvStore::Outcome::SameLanguage: // only setTwin refuses so
        return refused(u"CV %1 changed in the data file since it was shown"_s.arg(n));
    case CvStore::Outcome::DatabaseUnusable:
        return refused(u"the database of full CVs cannot be written"_s, {},
                       {databaseProblemInArabic(change.databaseProblem)});
    case CvStore::Outcome::Failed:
        if (change.dataFileKind != FileKind::Regular)
            return failed(txt::keptLeftToRight(QDir::toNativeSeparators(store.dataFilePath())) +
                          u'\n' + msg::dataFileNotAFileReason(change.dataFileKind));
        return failed(txt::keptLeftToRight(QDir::toNativeSeparators(store.dataFilePath()) +
                                           u": "_s + change.detail));
    }
    WriteResult result;
    result.first = n;
    return result;
}

std::optional<WriteResult> takeFolderLock(FolderLock& lock) {
    if (lock.isLocked())
        return std::nullopt;
    return refuseWhileHeld(lock);
}

WriteResult saveCv(const QString& programFolder, FolderLock& lock, qsizetype n,
                   const QByteArray& expected, const NewCv& cv) {
    if (auto held = takeFolderLock(lock))
        return *held;
    CvStore store(programFolder);
    const CvStore::Change change = n > 0 ? store.replaceCv(n, expected, cv) : store.addCvs({cv});
    tidyFolder(lock, programFolder);
    switch (change.outcome) {
    case CvStore::Outcome::Done:
        break;
    case CvStore::Outcome::StoreFull:
        return storeFull(change.countBefore, 1);
    case CvStore::Outcome::NotARecord:
    case CvStore::Outcome::ChangedOnDisk:
    case CvStore::Outcome::SameLanguage: // only setTwin refuses so
        return refused(u"CV %1 changed in the data file since it was opened"_s.arg(n), {},
                       {str(txt::kChangedMeanwhile)});
    case CvStore::Outcome::DatabaseUnusable:
        return refused(u"the database of full CVs cannot be written"_s, {},
                       {databaseProblemInArabic(change.databaseProblem)});
    case CvStore::Outcome::Failed:
        if (change.dataFileKind != FileKind::Regular)
            return failed(txt::keptLeftToRight(QDir::toNativeSeparators(store.dataFilePath())) +
                          u'\n' + msg::dataFileNotAFileReason(change.dataFileKind));
        return failed(txt::keptLeftToRight(QDir::toNativeSeparators(store.dataFilePath()) +
                                           u": "_s + change.detail));
    }
    WriteResult result;
    result.first = n > 0 ? n : change.first;
    return result;
}

} // namespace cv::library
