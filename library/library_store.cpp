#include "library/library_store.h"

#include "cli/page_designs.h"
#include "cli/print_page.h"
#include "platform/safe_file.h"
#include "platform/text.h"
#include "store/cv_catalogue.h"
#include "store/cv_datafile.h"
#include "store/cv_json_resume.h"
#include "store/folder_lock.h"
#include "store/refusal_messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace cv::library {

using namespace Qt::StringLiterals;

namespace {

std::optional<QByteArray> readDataFile(const QString& path, QString* reason) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return QByteArray();
    // Never open what is not a plain file: a FIFO would block the window.
    if (!info.isFile()) {
        *reason = QDir::toNativeSeparators(path) +
                  (info.isDir() ? u" is a folder"_s
                                : (info.exists() ? u" is not a plain file"_s
                                                 : u" is a link to a file that does not exist"_s));
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = QDir::toNativeSeparators(path) + u": "_s + file.errorString();
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *reason = QDir::toNativeSeparators(path) + u": "_s + file.errorString();
        return std::nullopt;
    }
    return bytes;
}

// Takes the folder lock for a write; the outcome when it cannot.
std::optional<WriteResult> refuseWhileHeld(FolderLock& lock) {
    const FolderLock::Outcome outcome = lock.acquire();
    // Where no lock can be made at all (a read-only folder) the write itself
    // tells why it fails, as cvtool does.
    if (outcome == FolderLock::Outcome::Locked || outcome == FolderLock::Outcome::Unavailable)
        return std::nullopt;
    WriteResult result;
    result.outcome = WriteOutcome::FolderInUse;
    result.reason = lock.holderApplication();
    return result;
}

WriteResult failed(const QString& reason) {
    WriteResult result;
    result.outcome = WriteOutcome::Failed;
    result.reason = reason;
    return result;
}

WriteResult refused(const QString& reason, const QString& arabic = {}) {
    WriteResult result;
    result.outcome = WriteOutcome::Refused;
    result.reason = reason;
    result.arabic = arabic;
    return result;
}

} // namespace

std::optional<Snapshot> readSnapshot(const QString& programFolder, QString* reason) {
    QString why;
    const auto content = readDataFile(CvDataFile::pathInFolder(programFolder), &why);
    if (!content) {
        if (reason)
            *reason = why;
        return std::nullopt;
    }
    Snapshot snapshot;
    snapshot.content = *content;
    const qsizetype count = content->size() / kRecordSize;
    snapshot.cvs.reserve(size_t(count));
    for (qsizetype n = 0; n < count; ++n) {
        StoredCv cv;
        cv.number = n + 1;
        cv.bytes = content->mid(n * kRecordSize, kRecordSize);
        cv.record = CV_Record::fromBytes(cv.bytes);
        cv.screen = CvScreen::atStartUp();
        screenFromRecord(cv.record, cv.screen);
        cv.ownerName = trimSpaces(cv.screen.text[kOwnerNameField]);
        cv.complete = cvIsComplete(cv.screen.text) && cvHasOwnerName(cv.screen.text);
        snapshot.cvs.push_back(std::move(cv));
    }
    return snapshot;
}

std::vector<LibraryDesign> libraryDesigns() {
    // The names the editor's chooser shows, then the one-column design.
    static const QString names[] = {u"متقدم"_s, u"معاصر"_s, u"متميز"_s, u"عمود واحد"_s};
    std::vector<LibraryDesign> all;
    for (const cli::PageDesign& d : cli::pageDesigns())
        all.push_back({d.number, d.number >= 1 && d.number <= 4 ? names[d.number - 1]
                                                                : QString::number(d.number)});
    return all;
}

PageRefusal pageRefusal(const CvScreen& screen, int design) {
    if (!cvIsComplete(screen.text))
        return PageRefusal::Incomplete;
    if (!cvHasOwnerName(screen.text))
        return PageRefusal::NoOwnerName;
    const cli::PageDesign* d = cli::findPageDesign(design);
    if (d && !d->isUsableName(trimSpaces(screen.text[kOwnerNameField])))
        return PageRefusal::NotAFileName;
    return PageRefusal::None;
}

std::optional<Page> pageOf(const QString& programFolder, const CvScreen& screen, int design) {
    const cli::PageDesign* d = cli::findPageDesign(design);
    if (!d || pageRefusal(screen, design) != PageRefusal::None)
        return std::nullopt;
    Page page;
    page.bytes = d->pageBytes(screen);
    page.charset = d->charset;
    page.fontStandIns = d->fontStandIns;
    page.defaultPath = d->pagePath(programFolder, screen);
    return page;
}

QByteArray printablePage(const Page& page) {
    return cli::pageForPrinting(page.bytes, page.fontStandIns);
}

QString pdfPathOf(const QString& pagePath) {
    const QString ending = u".HTM"_s;
    if (pagePath.endsWith(ending, Qt::CaseInsensitive))
        return pagePath.chopped(ending.size()) + u".pdf"_s;
    return pagePath + u".pdf"_s;
}

WriteResult importResumeText(const QString& programFolder, const QByteArray& text) {
    const resume::ImportedFile file = resume::recordsFromResumeText(text);
    if (!file.error.isEmpty())
        return refused(file.error);
    WriteResult result;
    for (size_t i = 0; i < file.cvs.size(); ++i) {
        const resume::ImportedCv& cv = file.cvs[i];
        const QString label = u"CV %1"_s.arg(i + 1);
        for (const QString& note : cv.notes)
            result.notes << label + u": "_s + note;
        if (cv.refusal == resume::Refusal::None)
            continue;
        const QString arabic =
            cv.refusal == resume::Refusal::NotComplete
                ? msg::kSaveIncomplete.toString()
                : (cv.refusal == resume::Refusal::NoOwnerName ? msg::kSaveWithoutOwner.toString()
                                                              : QString());
        return refused(label + u": "_s + cv.refusalText, arabic);
    }
    if (file.cvs.empty())
        return refused(u"the file holds no CV"_s);

    FolderLock lock(programFolder);
    if (auto held = refuseWhileHeld(lock))
        return *held;
    // Under the lock the count read here stays true until the new file is
    // in place.
    const QString path = CvDataFile::pathInFolder(programFolder);
    QString reason;
    const auto content = readDataFile(path, &reason);
    if (!content)
        return failed(reason);
    const qsizetype count = content->size() / kRecordSize;
    const qsizetype adding = qsizetype(file.cvs.size());
    if (count + adding > kMaxStoredCvs)
        return refused(u"the data file holds %1 CVs; adding %2 would make %3, and it keeps at "
                       u"most %4"_s.arg(count)
                           .arg(adding)
                           .arg(count + adding)
                           .arg(kMaxStoredCvs),
                       msg::kStoreFull.toString());
    QByteArray added;
    for (const resume::ImportedCv& cv : file.cvs)
        added += cv.record.toBytes();
    // After the last whole record; bytes beyond it stay unless covered.
    const qsizetype offset = count * kRecordSize;
    const QByteArray updated = content->left(offset) + added + content->mid(offset + added.size());
    if (!writeFileAtomically(path, updated, &reason))
        return failed(QDir::toNativeSeparators(path) + u": "_s + reason);
    result.first = count + 1;
    result.added = adding;
    return result;
}

WriteResult deleteCv(const QString& programFolder, qsizetype n, const QByteArray& expected) {
    FolderLock lock(programFolder);
    if (auto held = refuseWhileHeld(lock))
        return *held;
    const QString path = CvDataFile::pathInFolder(programFolder);
    QString reason;
    const auto content = readDataFile(path, &reason);
    if (!content)
        return failed(reason);
    const qsizetype count = content->size() / kRecordSize;
    if (n < 1 || n > count || content->mid((n - 1) * kRecordSize, kRecordSize) != expected)
        return refused(u"CV %1 changed in the data file since it was shown"_s.arg(n));
    const QByteArray updated = content->left((n - 1) * kRecordSize) + content->mid(n * kRecordSize);
    if (!writeFileAtomically(path, updated, &reason))
        return failed(QDir::toNativeSeparators(path) + u": "_s + reason);
    WriteResult result;
    result.first = n;
    return result;
}

} // namespace cv::library
