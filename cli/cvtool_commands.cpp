#include "cli/cvtool_commands.h"

#include "cli/import_wording.h"
#include "cli/lock_wording.h"
#include "export/export_refusal.h"
#include "export/page_designs.h"
#include "export/pdf_job.h"
#include "export/print_page.h"
#include "office/office_file.h"
#include "platform/codepage.h"
#include "platform/safe_file.h"
#include "platform/text.h"
#include "resume/cv_json_resume.h"
#include "resume/cv_twin.h"
#include "store/cv_catalogue.h"
#include "store/cv_datafile.h"
#include "store/cv_photo.h"
#include "store/cv_record.h"
#include "store/cv_store.h"
#include "store/cv_versions.h"
#include "store/folder_lock.h"
#include "store/output_target.h"
#include "store/shared_messages.h"
#include "store/whole_cv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QSet>

#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#ifndef CVTOOL_VERSION
#define CVTOOL_VERSION "0"
#endif

namespace cv::cli {

using namespace Qt::StringLiterals;
using html::designNumberList;
using html::findPageDesign;
using html::PageDesign;
using html::pageForPrinting;

namespace {

// How long the PDF renderer may take to start, and to end once started.
constexpr int kRendererStartMs = 30'000;
constexpr int kRendererFinishSeconds = 180;

// The seconds the renderer is given to end: CVTOOL_RENDERER_TIMEOUT when it
// holds a whole number above 0 (a slow machine may need more), else 180.
int rendererFinishSeconds() {
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("CVTOOL_RENDERER_TIMEOUT", &ok);
    return ok && seconds > 0 ? seconds : kRendererFinishSeconds;
}

// ---------------------------------------------------------------------------
// Output

void writeBytes(std::FILE* stream, const QByteArray& bytes) {
    if (!bytes.isEmpty())
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

// One line of result on standard output.
void say(const QString& line) {
    writeBytes(stdout, line.toUtf8() + '\n');
}

// A stored text or a path inside a line of cvtool's, as the terminal shows
// it: a control character (an escape, a bell ...) as a visible escape.
QString shown(const QString& text) {
    return visibleControlCharacters(text);
}

// One message line on standard error; its control characters (from a
// stored name, a path, a file's text) shown as visible escapes.
void complain(const QString& line) {
    std::fflush(stdout);
    writeBytes(stderr, u"cvtool: "_s.toUtf8() + shown(line).toUtf8() + '\n');
    std::fflush(stderr);
}

// ---------------------------------------------------------------------------
// Help

// The help of cvtool before and after its list of commands, which comes
// from the command table.
const QString kToolHelpStart = uR"(Usage: cvtool [--folder DIR] COMMAND [ARGUMENTS]

Works on the CVs that CV Designer keeps in its data file CVDat.MRV, without
the window: lists and shows them, exports them as JSON Resume documents,
adds CVs from such documents, removes them, and writes their pages as HTML
or PDF files and their Word and OpenDocument documents.

Commands:
)"_s;

const QString kToolHelpEnd = uR"(
Options:
  --folder DIR   the program folder that holds CVDat.MRV; the default is the
                 folder of cvtool itself, where the window keeps it too
  -h, --help     this help; after a command, the help of that command
  --version      the version of cvtool

CVs are numbered from 1 in the order of the data file, as in the window's
Open menu. Results go to standard output. Messages go to standard error in
English; where the window refuses the same thing with a message of its own,
its Arabic text follows on the next line.

Exit status:
  0  done
  1  refused: the CV, the data file or the folder does not allow it (a CV
     that is not complete, a full data file, a folder in use by the window,
     a CV number not in the file ...); nothing was written
  2  the command line is wrong
  3  a file could not be read or written, or the PDF or document could not
     be made
)"_s;

struct OptionRule {
    QString name;      // "--design"
    QString shortName; // "-o", or empty
    bool takesValue;
};

struct Parsed {
    QStringList positional;
    QHash<QString, QString> values; // by long name
    QSet<QString> flags;            // by long name
};

struct Session;

struct Command {
    QString name;
    QString arguments; // for the list of commands: "N", "FILE" ...
    QString summary;   // one line of that list
    QString help;
    QList<OptionRule> options;
    int (*run)(Session& session, const Parsed& parsed);
    // Whether it may write a file: the program folder is tidied after it.
    bool writes = false;
};

struct Session {
    QString folder;
    // Set by a command that removed the stray copies itself, under the
    // folder lock it held for its write.
    bool tidied = false;
    // Set once the note of a database that cannot be read was given.
    bool databaseNoted = false;
    ToolPaths paths;
    const Command* command = nullptr;

    // A usage error of the command: the message, and where to look.
    int usage(const QString& message) const {
        const QString name = command ? command->name : QString();
        complain(name.isEmpty() ? message : name + u": "_s + message);
        complain(name.isEmpty() ? u"Try 'cvtool --help'."_s
                                : u"Try 'cvtool "_s + name + u" --help'."_s);
        return kExitUsage;
    }
};

// ---------------------------------------------------------------------------
// Photos

// Where the picture module is, for the run under way.
QString& photoModulePath() {
    static QString path;
    return path;
}

// Fits a photo with the picture module, loaded the first time a photo is
// taken: cvtool links no picture library, so that every other command
// starts as a bare core application.
PhotoLoad fitWithModule(const CvPhoto& photo) {
    static QLibrary module;
    static FitPhotoFunction fit = nullptr;
    if (!fit) {
        module.setFileName(photoModulePath());
        fit = reinterpret_cast<FitPhotoFunction>(module.resolve(kFitPhotoSymbol));
        if (!fit)
            return PhotoLoad{std::nullopt, PhotoProblem::NoPictureSupport, module.errorString()};
    }
    PhotoLoad result;
    fit(&photo, &result);
    return result;
}

// ---------------------------------------------------------------------------
// The data file

// The stored CVs as the store reads them: each record with its full CV.
struct ToolCvs {
    QString path;
    std::vector<CV_Record> records;
    std::vector<WholeCv> cvs;
};

// Why the folder cannot hold a data file; empty when it is a folder.
QString folderProblem(const QString& folder) {
    const QFileInfo folderInfo(folder);
    if (folderInfo.isDir())
        return {};
    return u"the folder "_s + QDir::toNativeSeparators(folder) +
           (folderInfo.exists() ? u" is not a folder"_s : u" does not exist"_s);
}

// The note of a database whose full CVs cannot be read: the command goes
// on with the records alone.
QString unreadableDatabaseNote(const StoredCvs& stored) {
    return u"the full CVs in "_s + QDir::toNativeSeparators(stored.databasePath) +
           u" cannot be read ("_s + databaseProblemWords(stored.databaseProblem) +
           (stored.databaseDetail.isEmpty() ? QString() : u": "_s + stored.databaseDetail) +
           u"); each CV is read from its record alone, and the database is left as it is"_s;
}

// Reads the stored CVs as they are on disk now. A missing data file holds
// no record (it is not created here). A database that cannot be read is
// noted once a command on standard error.
std::optional<ToolCvs> readStoredCvs(const QString& folder, QString& error,
                                     bool* databaseNoted = nullptr,
                                     CvStore::Scope scope = CvStore::Scope::summary()) {
    error = folderProblem(folder);
    if (!error.isEmpty())
        return std::nullopt;
    CvStore store(folder);
    auto stored = store.read(scope);
    if (!stored) {
        error = u"cannot read "_s + QDir::toNativeSeparators(store.dataFilePath()) + u": "_s +
                store.readError();
        return std::nullopt;
    }
    if (stored->databaseUnreadable() && !(databaseNoted && *databaseNoted)) {
        complain(unreadableDatabaseNote(*stored));
        if (databaseNoted)
            *databaseNoted = true;
    }
    ToolCvs out;
    out.path = stored->dataFilePath;
    for (const WholeCv& cv : stored->cvs)
        out.records.push_back(cv.record);
    out.cvs = std::move(stored->cvs);
    return out;
}

bool isCompleteCv(const CvScreen& screen) {
    return exportRefusal(screen, nullptr) == ExportRefusal::None;
}

QString plural(qsizetype n, const QString& one, const QString& many) {
    return n == 1 ? u"1 "_s + one : QString::number(n) + u' ' + many;
}

// A CV number as given on the command line: 1, 2, 3 ... (no sign).
std::optional<qsizetype> cvNumberOf(const QString& arg) {
    bool ok = false;
    const qlonglong n = arg.toLongLong(&ok);
    if (!ok || n < 1 || arg.startsWith(u'+'))
        return std::nullopt;
    return qsizetype(n);
}

// Reads the data file and the record that the argument names. On failure
// returns the exit status through status.
std::optional<std::pair<ToolCvs, qsizetype>> storedCvOf(Session& session, const QString& arg,
                                                        int& status) {
    const std::optional<qsizetype> n = cvNumberOf(arg);
    if (!n) {
        status = session.usage(u"\""_s + arg + u"\" is not a CV number (1, 2, 3 ...)"_s);
        return std::nullopt;
    }
    QString error;
    auto stored =
        readStoredCvs(session.folder, error, &session.databaseNoted, CvStore::Scope::oneCv(*n));
    if (!stored) {
        complain(error);
        status = kExitFailed;
        return std::nullopt;
    }
    const qsizetype count = qsizetype(stored->records.size());
    if (*n > count) {
        complain(u"there is no CV %1: the data file %2 holds %3"_s.arg(*n)
                     .arg(QDir::toNativeSeparators(stored->path))
                     .arg(plural(count, u"CV"_s, u"CVs"_s)));
        status = kExitRefused;
        return std::nullopt;
    }
    return std::pair{std::move(*stored), *n};
}

// Words a refusal of the export of CV n: the English line, then the
// window's message. False when there is none.
bool refuseExport(ExportRefusal refusal, qsizetype n, const CvScreen& screen) {
    switch (refusal) {
    case ExportRefusal::None:
        return false;
    case ExportRefusal::Incomplete:
        complain(
            u"CV %1 is not complete: its fields come to %2 characters, fewer than 100"_s.arg(n).arg(
                cvCharacterCount(screen.text)));
        complain(msg::kExportIncomplete.toString());
        break;
    case ExportRefusal::NoOwnerName:
        complain(u"CV %1 has no owner name of 3 characters or more"_s.arg(n));
        complain(msg::kExportWithoutOwner.toString());
        break;
    case ExportRefusal::NotAFileName:
        complain(u"the owner name of CV %1 cannot be the name of a file in the program "
                 u"folder (it is \".\" or \"..\", holds / or \\ or a control character, or is "
                 u"too long); "
                 u"give the file with -o"_s.arg(n));
        complain(msg::kOwnerNotAFileName.toString());
        break;
    }
    return true;
}

// A page (linkRule ReplaceLink) lands at its name as the window's export
// does: a symbolic link standing there is replaced by the page, and the
// link's target is left alone.
using LinkRule = OutputLinkRule;

// Refuses, with the reason, a result file that is no file (a folder, a
// named pipe, a device ...) or that is the folder's data file or lock file;
// true when it may be written.
bool acceptOutput(const QString& folder, const QString& path, LinkRule linkRule) {
    const OutputTarget target = checkOutputTarget(path, folder, linkRule);
    if (target.accepted())
        return true;
    complain(u"cannot write "_s + QDir::toNativeSeparators(path) + u": "_s +
             outputRefusalReason(target));
    return false;
}

// Writes a result file all or nothing, after acceptOutput().
bool writeResult(const QString& folder, const QString& path, const QByteArray& bytes,
                 LinkRule linkRule = LinkRule::WriteThrough) {
    if (!acceptOutput(folder, path, linkRule))
        return false;
    // Checked again as it is written: a link swapped in at the name since
    // cannot lead the result onto the data file or the lock file.
    const OutputWrite write = writeOutput(path, bytes, folder, linkRule);
    if (!write.written) {
        complain(u"cannot write "_s + QDir::toNativeSeparators(path) + u": "_s + write.reason);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// list

// A stored text as one cell of a tab-separated line: the control characters
// a record may hold (a tab, a line feed) become spaces, so that a record
// stays one line and its cells stay in their columns.
QString oneLineCell(const QString& text) {
    return controlCharactersToSpaces(text);
}

int runList(Session& session, const Parsed& parsed) {
    if (!parsed.positional.isEmpty())
        return session.usage(u"takes no arguments"_s);
    QString error;
    const auto stored = readStoredCvs(session.folder, error, &session.databaseNoted);
    if (!stored) {
        complain(error);
        return kExitFailed;
    }
    const bool json = parsed.flags.contains(u"--json"_s);
    QJsonArray all;
    QByteArray lines;
    qsizetype n = 0;
    for (const WholeCv& cv : stored->cvs) {
        ++n;
        const QString name = trimSpaces(cv.screen.text[kOwnerNameField]);
        const bool complete = isCompleteCv(cv.screen);
        if (json) {
            all.append(QJsonObject{{u"number"_s, qint64(n)},
                                   {u"name"_s, name},
                                   {u"complete"_s, complete},
                                   {u"full"_s, cv.hasFullCv()}});
        } else {
            // A fourth column "+" marks a CV that holds more than its record.
            lines += (QString::number(n) + u'\t' + oneLineCell(name) + u'\t' +
                      (complete ? u"complete"_s : u"incomplete"_s) +
                      (cv.hasFullCv() ? u"\t+"_s : QString()))
                         .toUtf8() +
                     '\n';
        }
    }
    writeBytes(stdout, json ? QJsonDocument(all).toJson(QJsonDocument::Indented) : lines);
    return kExitOk;
}

// ---------------------------------------------------------------------------
// show

// The texts of a full CV's document, one line each: its JSON path, a tab,
// the text on one line.
void flattenDocument(const QJsonValue& value, const QString& path, QByteArray& out) {
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            flattenDocument(it.value(), path.isEmpty() ? it.key() : path + u'.' + it.key(), out);
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            flattenDocument(array.at(i), path + u'[' + QString::number(i) + u']', out);
    } else if (value.isString() || value.isBool() || value.isDouble()) {
        const QString text = value.isString() ? value.toString()
                             : value.isBool() ? (value.toBool() ? u"true"_s : u"false"_s)
                                              : QString::number(value.toDouble());
        out += (path + u'\t' + oneLineCell(text)).toUtf8() + '\n';
    }
}

// "English" or "Arabic".
QString languageName(resume::CvLanguage language) {
    return language == resume::CvLanguage::Arabic ? u"Arabic"_s : u"English"_s;
}

resume::CvLanguage otherLanguage(resume::CvLanguage language) {
    return language == resume::CvLanguage::Arabic ? resume::CvLanguage::English
                                                  : resume::CvLanguage::Arabic;
}

int runShow(Session& session, const Parsed& parsed) {
    if (parsed.positional.size() != 1)
        return session.usage(u"takes one CV number"_s);
    int status = kExitOk;
    const auto found = storedCvOf(session, parsed.positional.at(0), status);
    if (!found)
        return status;
    const auto& [stored, n] = *found;
    const WholeCv& cv = stored.cvs[size_t(n - 1)];
    const CvScreen& screen = cv.screen;
    QByteArray out;
    for (int k = 0; k < kTextFieldCount; ++k)
        out += (QString::number(k) + u'\t' + fieldCaption(k) + u'\t' + oneLineCell(screen.text[k]))
                   .toUtf8() +
               '\n';
    out += (u"marital\t"_s + screen.cvLab[kMaritalStatusLab] + u'\t' + screen.comboText).toUtf8() +
           '\n';
    out += (u"english\t"_s + screen.cvLab[kEnglishLab] + u'\t' +
            screen.optionCaption[size_t(screen.englishLevel())])
               .toUtf8() +
           '\n';
    // Then the full CV, every text of it, after an empty line.
    if (cv.document) {
        out += "\nfull CV\n";
        QJsonObject document = *cv.document;
        document.remove(u"meta"_s);
        flattenDocument(document, QString(), out);
        if (cv.photo)
            out += (u"photo\t"_s + cv.photo->mimeType + u", %1 bytes"_s.arg(cv.photo->bytes.size()))
                       .toUtf8() +
                   '\n';
        if (std::optional<QJsonObject> twin = twinOfCv(cv)) {
            out += (u"\n"_s + languageName(resume::languageOfDocument(*twin)) + u" version\n"_s)
                       .toUtf8();
            twin->remove(u"meta"_s);
            flattenDocument(*twin, QString(), out);
        }
    }
    writeBytes(stdout, out);
    return kExitOk;
}

// ---------------------------------------------------------------------------
// export-json

// The output option: empty or "-" for standard output.
QString outputOf(const Parsed& parsed) {
    return parsed.values.value(u"--output"_s);
}

bool toStandardOutput(const QString& output) {
    return output.isEmpty() || output == u"-"_s;
}

// The document of a stored CV as export-json writes it: the full CV (or
// the record's own document) with the record's exact layer; the photo as a
// data: URL only when asked for.
QJsonObject withPhotoOf(QJsonObject document, const WholeCv& cv, bool withPhoto) {
    if (withPhoto && cv.photo) {
        QJsonObject basics = document.value(u"basics"_s).toObject();
        basics.insert(u"image"_s, photoDataUrl(*cv.photo));
        document.insert(u"basics"_s, basics);
    }
    return document;
}

QJsonObject exportedDocument(const WholeCv& cv, bool withPhoto) {
    return withPhotoOf(resume::exportDocument(cv.record, cv.document), cv, withPhoto);
}

int runExportJson(Session& session, const Parsed& parsed) {
    const bool all = parsed.flags.contains(u"--all"_s);
    const bool withPhoto = parsed.flags.contains(u"--with-photo"_s);
    if (all == (parsed.positional.size() == 1) || parsed.positional.size() > 1)
        return session.usage(u"takes one CV number, or --all"_s);
    std::optional<resume::CvLanguage> language;
    if (parsed.values.contains(u"--lang"_s)) {
        language = resume::languageOfCode(parsed.values.value(u"--lang"_s));
        if (!language)
            return session.usage(u"--lang is en (English) or ar (Arabic), not \""_s +
                                 parsed.values.value(u"--lang"_s) + u'"');
        if (all)
            return session.usage(u"--lang takes one CV number, not --all"_s);
    }
    std::vector<QJsonObject> documents;
    QByteArray text;
    if (all) {
        QString error;
        const auto stored = readStoredCvs(session.folder, error, &session.databaseNoted,
                                          CvStore::Scope::everything());
        if (!stored) {
            complain(error);
            return kExitFailed;
        }
        for (const WholeCv& cv : stored->cvs)
            documents.push_back(exportedDocument(cv, withPhoto));
        text = resume::resumeText(documents);
    } else {
        int status = kExitOk;
        const auto found = storedCvOf(session, parsed.positional.at(0), status);
        if (!found)
            return status;
        const auto& [stored, n] = *found;
        const WholeCv& cv = stored.cvs[size_t(n - 1)];
        if (!language) {
            text = resume::resumeText(exportedDocument(cv, withPhoto));
        } else if (const auto version = exportedVersionIn(cv, *language)) {
            text = resume::resumeText(withPhotoOf(*version, cv, withPhoto));
        } else {
            complain(u"CV %1 has no %2 version: it is written in %3 and keeps no second version "
                     u"(add one with import-json FILE --twin-of %1); nothing was written"_s.arg(n)
                         .arg(languageName(*language), languageName(ownLanguageOf(cv))));
            return kExitRefused;
        }
    }
    const QString output = outputOf(parsed);
    if (toStandardOutput(output)) {
        writeBytes(stdout, text);
        return kExitOk;
    }
    if (!writeResult(session.folder, output, text))
        return kExitFailed;
    say(shown(QDir::toNativeSeparators(output)));
    return kExitOk;
}

// ---------------------------------------------------------------------------
// import-json

std::optional<QByteArray> readInput(const QString& name) {
    QFile file;
    bool opened = false;
    if (name == u"-"_s)
        opened = file.open(stdin, QIODevice::ReadOnly);
    else {
        file.setFileName(name);
        opened = file.open(QIODevice::ReadOnly);
    }
    if (!opened) {
        complain(u"cannot read "_s + QDir::toNativeSeparators(name) + u": "_s + file.errorString());
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        complain(u"cannot read "_s + QDir::toNativeSeparators(name) + u": "_s + file.errorString());
        return std::nullopt;
    }
    return bytes;
}

QString cvLabel(size_t index, const resume::ImportedCv& cv) {
    const QString name = recordOwnerName(cv.record);
    return u"CV %1"_s.arg(index + 1) + (name.isEmpty() ? QString() : u" ("_s + name + u')');
}

// Removes what killed writes left in the program folder (removeStrayCopies),
// while holding its lock; with the window (or another cvtool) at work there,
// nothing: their writes may be under way.
void tidyProgramFolder(const QString& folder) {
    FolderLock lock(folder);
    if (lock.acquire() == FolderLock::Outcome::Locked)
        removeStrayCopies(folder);
}

// Something other than a regular file at the lock file's name keeps every
// program from locking the folder, and so from keeping the others out: a
// write then is refused with the reason. False when no such thing stands
// there.
bool refuseLockThatIsNoFile(const FolderLock& lock, const QString& folder) {
    if (lock.lockFileKind() == FileKind::Missing)
        return false;
    complain(u"cannot lock the folder "_s + QDir::toNativeSeparators(folder) +
             u": its lock file "_s + QDir::toNativeSeparators(lock.lockFilePath()) + u" is "_s +
             fileKindDescription(lock.lockFileKind()) +
             u", not a regular file, so no program can keep the others out of the data file; "
             u"remove it and run the command again"_s);
    return true;
}

// Refuses while another program holds the folder; true when it may go on.
bool lockFolder(FolderLock& lock, const QString& folder) {
    const FolderLock::Outcome outcome = lock.acquire();
    if (outcome == FolderLock::Outcome::Unavailable && refuseLockThatIsNoFile(lock, folder))
        return false;
    if (outcome == FolderLock::Outcome::Locked || outcome == FolderLock::Outcome::Unavailable)
        return true;
    complain(folderHeldInEnglish(lock.heldLock(outcome)));
    return false;
}

// The capacity refusal of import-json, with the window's message.
void complainStoreFull(qsizetype count, qsizetype adding) {
    complain(u"the data file holds %1; adding %2 would make %3, and it keeps at most %4; "
             u"nothing was added"_s.arg(plural(count, u"CV"_s, u"CVs"_s))
                 .arg(adding)
                 .arg(count + adding)
                 .arg(kMaxStoredCvs));
    complain(msg::kStoreFull.toString());
}

// The words of a change of the store that did not go through, and false;
// true when it did. what is "added" or "removed".
bool reportStoreChange(const CvStore::Change& change, const CvStore& store, const QString& what) {
    switch (change.outcome) {
    case CvStore::Outcome::Done:
        return true;
    case CvStore::Outcome::StoreFull:
    case CvStore::Outcome::NotARecord:
    case CvStore::Outcome::ChangedOnDisk:
    case CvStore::Outcome::SameLanguage:
        complain(u"the data file changed while this command ran; nothing was "_s + what);
        return false;
    case CvStore::Outcome::DatabaseUnusable:
        complain(u"the full CVs in "_s + QDir::toNativeSeparators(store.databasePath()) +
                 u" cannot be written ("_s + databaseProblemWords(change.databaseProblem) +
                 (change.detail.isEmpty() ? QString() : u": "_s + change.detail) +
                 u"); nothing was "_s + what +
                 u", so that no full CV is lost or put at "
                 u"another CV's place"_s);
        return false;
    case CvStore::Outcome::Failed:
        complain(u"cannot write "_s + QDir::toNativeSeparators(store.dataFilePath()) + u": "_s +
                 change.detail + u"; nothing was "_s + what);
        return false;
    }
    return false;
}

// A change of one stored CV, named by arg, under the folder lock: the CV
// found (its number in n), the change made, the copies killed writes left
// removed. nullopt, with status set and "nothing was changed" said, when
// the folder is held or there is no such CV.
std::optional<CvStore::Change> changeStoredCv(Session& session, const QString& arg, qsizetype& n,
                                              int& status,
                                              const std::function<CvStore::Change()>& make) {
    FolderLock lock(session.folder);
    if (!lockFolder(lock, session.folder)) {
        complain(u"nothing was changed"_s);
        status = kExitRefused;
        return std::nullopt;
    }
    const auto found = storedCvOf(session, arg, status);
    if (!found) {
        complain(u"nothing was changed"_s);
        return std::nullopt;
    }
    n = found->second;
    const CvStore::Change change = make();
    if (lock.isLocked())
        removeStrayCopies(session.folder);
    session.tidied = true;
    return change;
}

// import-json FILE --twin-of N: the document of FILE as the other version
// of CV N. Its record stays as it is, so none of the record's notes apply;
// the twin is kept whole.
int runImportTwin(Session& session, const Parsed& parsed) {
    const QString input = parsed.positional.at(0);
    const QString arg = parsed.values.value(u"--twin-of"_s);
    if (!cvNumberOf(arg))
        return session.usage(u"--twin-of takes a CV number (1, 2, 3 ...), not \""_s + arg + u'"');
    const auto text = readInput(input);
    if (!text)
        return kExitFailed;
    const QString file = QDir::toNativeSeparators(input);
    resume::ImportedFile read = resume::recordsFromResumeText(*text);
    if (read.problem == resume::ImportedFile::Problem::NotJson ||
        read.problem == resume::ImportedFile::Problem::NotAResumeFile) {
        complain(file + u": "_s + read.error + u"; nothing was changed"_s);
        return kExitRefused;
    }
    if (read.cvCount != 1) {
        complain(file + u" holds %1; a second version is one JSON Resume document; nothing was "
                        u"changed"_s.arg(plural(read.cvCount, u"CV"_s, u"CVs"_s)));
        return kExitRefused;
    }
    resume::ImportedCv& cv = read.cvs.front();
    switch (cv.refusal) {
    case resume::Refusal::NotAnObject:
    case resume::Refusal::NotAResume:
        complain(file + u" is not a JSON Resume document: it has no basics; nothing was "
                        u"changed"_s);
        return kExitRefused;
    case resume::Refusal::BadLayer:
    case resume::Refusal::NumberForText:
        complain(file + u" cannot be stored as a second version: "_s + cv.refusalText +
                 u"; nothing was changed"_s);
        return kExitRefused;
    // The completeness tests are those of a record, which a second version
    // does not have.
    case resume::Refusal::None:
    case resume::Refusal::NotComplete:
    case resume::Refusal::NoOwnerName:
        break;
    }
    const resume::CvLanguage language = resume::languageOfDocument(cv.fullDocument);

    qsizetype n = 0;
    int status = kExitOk;
    CvStore store(session.folder);
    const auto change =
        changeStoredCv(session, arg, n, status, [&] { return store.setTwin(n, cv.fullDocument); });
    if (!change)
        return status;
    if (change->outcome == CvStore::Outcome::SameLanguage) {
        complain(file + u" is written in %1, as CV %2 is; its second version must be in %3; "
                        u"nothing was changed"_s.arg(languageName(language))
                            .arg(n)
                            .arg(languageName(otherLanguage(language))));
        return kExitRefused;
    }
    if (!reportStoreChange(*change, store, u"changed"_s))
        return change->outcome == CvStore::Outcome::DatabaseUnusable ? kExitRefused : kExitFailed;
    // The CV keeps one photo, for both its versions.
    if (!cv.imageReference.isEmpty())
        complain(u"CV %1: the photo of "_s.arg(n) + file +
                 u" (basics.image) was not taken: both versions of a CV show its one photo, "
                 u"which cvtool photo sets"_s);
    say((change->replacedTwin ? u"replaced the %1 version of CV %2"_s
                              : u"set the %1 version of CV %2"_s)
            .arg(languageName(language))
            .arg(n));
    return kExitOk;
}

int runImportJson(Session& session, const Parsed& parsed) {
    if (parsed.positional.size() != 1)
        return session.usage(u"takes one JSON file (or - for standard input)"_s);
    if (parsed.values.contains(u"--twin-of"_s))
        return runImportTwin(session, parsed);
    const QString input = parsed.positional.at(0);
    const auto text = readInput(input);
    if (!text)
        return kExitFailed;
    // The room left in the store decides first: a file that cannot fit is
    // refused as a whole, before a word on any of its CVs. (The count is
    // taken again under the folder lock before the write.)
    // Only the count matters here: the data file alone is read.
    QString readError = folderProblem(session.folder);
    std::optional<CvDataFile::Contents> before;
    if (readError.isEmpty()) {
        const CvDataFile dataFile(CvDataFile::pathInFolder(session.folder));
        before = dataFile.readAll();
        if (!before)
            readError = u"cannot read "_s + QDir::toNativeSeparators(dataFile.path()) + u": "_s +
                        dataFile.errorString();
    }
    if (!before) {
        complain(readError + u"; nothing was added"_s);
        return kExitFailed;
    }
    const qsizetype storedBefore = qsizetype(before->records.size());
    resume::ImportedFile file =
        resume::recordsFromResumeText(*text, resume::roomForCvs(storedBefore));
    if (file.overCapacity) {
        complainStoreFull(storedBefore, file.cvCount);
        return kExitRefused;
    }
    if (!file.error.isEmpty()) {
        complain(QDir::toNativeSeparators(input) + u": "_s + file.error + u"; nothing was added"_s);
        return kExitRefused;
    }
    // A relative photo path starts at the document's folder.
    const QString documentFolder =
        input == u"-"_s ? QDir::currentPath() : QFileInfo(input).absolutePath();

    bool refused = false;
    std::vector<NewCv> newCvs;
    for (size_t i = 0; i < file.cvs.size(); ++i) {
        resume::ImportedCv& cv = file.cvs[i];
        if (cv.refusal == resume::Refusal::NotAResume) {
            refused = true;
            complain((file.cvs.size() == 1
                          ? QDir::toNativeSeparators(input)
                          : u"CV %1 of "_s.arg(i + 1) + QDir::toNativeSeparators(input)) +
                     u" is not a JSON Resume document: it has no basics"_s);
            continue;
        }
        NewCv stored = newCvOf(cv, documentFolder, &fitWithModule);
        for (const QString& line : noteLines(cv))
            complain(cvLabel(i, cv) + u": "_s + line);
        if (cv.refusal == resume::Refusal::None) {
            // The tally ends the notes of a CV whose record holds less than
            // its document; a CV that comes in whole is not reported.
            if (stored.document || cv.tally.shortenedInRecord > 0 || cv.tally.notStored > 0)
                complain(cvLabel(i, cv) + u": "_s +
                         tallyLine(cv.tally, stored.document.has_value()));
            newCvs.push_back(std::move(stored));
            continue;
        }
        refused = true;
        complain(cvLabel(i, cv) + u" cannot be stored: "_s + cv.refusalText);
        if (cv.refusal == resume::Refusal::NotComplete)
            complain(msg::kSaveIncomplete.toString());
        else if (cv.refusal == resume::Refusal::NoOwnerName)
            complain(msg::kSaveWithoutOwner.toString());
    }
    if (refused) {
        complain(u"nothing was added"_s);
        return kExitRefused;
    }
    if (file.cvs.empty()) {
        complain(QDir::toNativeSeparators(input) + u" holds no CV; nothing was added"_s);
        return kExitOk;
    }

    // From here the folder is this program's: the count it reads stays true
    // until the new files are in place.
    FolderLock lock(session.folder);
    if (!lockFolder(lock, session.folder)) {
        complain(u"nothing was added"_s);
        return kExitRefused;
    }
    CvStore store(session.folder);
    const CvStore::Change change = store.addCvs(newCvs);
    // Only while this program holds the folder (not where no lock could be
    // made): no write of another is under way there.
    if (lock.isLocked())
        removeStrayCopies(session.folder);
    session.tidied = true;
    if (change.outcome == CvStore::Outcome::StoreFull) {
        complainStoreFull(change.countBefore, qsizetype(newCvs.size()));
        return kExitRefused;
    }
    if (!reportStoreChange(change, store, u"added"_s))
        return change.outcome == CvStore::Outcome::DatabaseUnusable ? kExitRefused : kExitFailed;
    for (qsizetype i = 0; i < qsizetype(newCvs.size()); ++i)
        say(QString::number(change.first + i) + u'\t' +
            shown(recordOwnerName(newCvs[size_t(i)].record)));
    return kExitOk;
}

// ---------------------------------------------------------------------------
// delete

// "CV 4 moved up by one: it is now CV 3", "CVs 4 to 7 moved up ..." for
// the CVs after the removed CV n of count.
QString movedUpLine(qsizetype n, qsizetype count) {
    if (n == count)
        return u"no CV came after it"_s;
    if (n + 1 == count)
        return u"CV %1 moved up by one: it is now CV %2"_s.arg(n + 1).arg(n);
    return u"CVs %1 to %2 moved up by one: they are now CVs %3 to %4"_s.arg(n + 1)
        .arg(count)
        .arg(n)
        .arg(count - 1);
}

int runDelete(Session& session, const Parsed& parsed) {
    if (parsed.positional.size() != 1)
        return session.usage(u"takes one CV number"_s);
    const QString arg = parsed.positional.at(0);
    if (!cvNumberOf(arg))
        return session.usage(u"\""_s + arg + u"\" is not a CV number (1, 2, 3 ...)"_s);

    // The folder is this program's until the new file is in place: the
    // record that is read is the one removed.
    FolderLock lock(session.folder);
    if (!lockFolder(lock, session.folder)) {
        complain(u"nothing was removed"_s);
        return kExitRefused;
    }
    int status = kExitOk;
    const auto found = storedCvOf(session, arg, status);
    if (!found) {
        complain(u"nothing was removed"_s);
        return status;
    }
    const auto& [stored, n] = *found;
    const qsizetype count = qsizetype(stored.records.size());
    const QString name = recordOwnerName(stored.records[size_t(n - 1)]);

    CvStore store(session.folder);
    const CvStore::Change change = store.deleteCv(n);
    // Only while this program holds the folder (not where no lock could be
    // made): no write of another is under way there.
    if (lock.isLocked())
        removeStrayCopies(session.folder);
    session.tidied = true;
    if (!reportStoreChange(change, store, u"removed"_s))
        return change.outcome == CvStore::Outcome::DatabaseUnusable ? kExitRefused : kExitFailed;
    say(u"removed CV %1"_s.arg(n) +
        (name.isEmpty() ? QString() : u" ("_s + oneLineCell(name) + u')'));
    say(movedUpLine(n, count));
    return kExitOk;
}

// ---------------------------------------------------------------------------
// page and pdf

// The page of a stored CV in a design: the whole CV (designs 1 to 3 draw
// its record).
QByteArray designBytes(const PageDesign& design, const WholeCv& cv) {
    return design.cvBytes(cv);
}

struct PageJob {
    const PageDesign* design = nullptr;
    WholeCv cv;
    CvScreen screen;
    QString output; // the file to write; "-" for standard output
};

// What page, pdf and text share: the CV, the design, the refusals of the
// export and the file the result goes to (defaultPath makes it from the
// page's; without one, standard output, "-").
std::optional<PageJob> preparePage(Session& session, const Parsed& parsed, int& status,
                                   QString (*defaultPath)(const QString& pagePath)) {
    if (parsed.positional.size() != 1) {
        status = session.usage(u"takes one CV number"_s);
        return std::nullopt;
    }
    if (!parsed.values.contains(u"--design"_s)) {
        status = session.usage(u"--design "_s + designNumberList() + u" is needed"_s);
        return std::nullopt;
    }
    const QString designArg = parsed.values.value(u"--design"_s);
    bool ok = false;
    const int number = designArg.toInt(&ok);
    PageJob job;
    job.design = ok ? findPageDesign(number) : nullptr;
    if (!job.design) {
        status = session.usage(u"there is no design \""_s + designArg + u"\": the designs are "_s +
                               designNumberList());
        return std::nullopt;
    }
    const auto found = storedCvOf(session, parsed.positional.at(0), status);
    if (!found)
        return std::nullopt;
    const auto& [stored, n] = *found;
    job.cv = stored.cvs[size_t(n - 1)];
    job.screen = job.cv.screen;
    job.output = outputOf(parsed);
    if (job.output.isEmpty() && !defaultPath)
        job.output = u"-"_s;
    // Without -o the page goes to the window's file, which the owner name
    // must be able to name.
    const bool windowFile = job.output.isEmpty();
    if (refuseExport(exportRefusal(job.screen, windowFile ? job.design : nullptr), n, job.screen)) {
        status = kExitRefused;
        return std::nullopt;
    }
    if (windowFile)
        job.output = defaultPath(html::pagePath(session.folder, *job.design, job.screen));
    return job;
}

QString samePath(const QString& pagePath) {
    return pagePath;
}

// The PDF beside the page: its name with ".pdf" for the ".HTM".
QString pdfPathOf(const QString& pagePath) {
    const QString ending = u".HTM"_s;
    if (pagePath.endsWith(ending, Qt::CaseInsensitive))
        return pagePath.chopped(ending.size()) + u".pdf"_s;
    return pagePath + u".pdf"_s;
}

int runPage(Session& session, const Parsed& parsed) {
    int status = kExitOk;
    const auto job = preparePage(session, parsed, status, &samePath);
    if (!job)
        return status;
    const QByteArray bytes = designBytes(*job->design, job->cv);
    if (job->output == u"-"_s) {
        writeBytes(stdout, bytes);
        return kExitOk;
    }
    if (!writeResult(session.folder, job->output, bytes, LinkRule::ReplaceLink))
        return kExitFailed;
    say(shown(QDir::toNativeSeparators(job->output)));
    return kExitOk;
}

// The renderer's own message lines ("cvtool-pdf: ..."), or, when it wrote
// none, its last lines.
QStringList rendererMessages(const PdfJobResult& result) {
    const QStringList own = result.helperLines();
    if (!own.isEmpty())
        return own;
    const QStringList lines =
        QString::fromUtf8(result.errorOutput).split(u'\n', Qt::SkipEmptyParts);
    return lines.mid(qMax(0, lines.size() - 5));
}

// Runs the PDF renderer on the page of the job, writing the PDF to pdfFile
// or, when it is empty, giving the PDF's text layer; its standard output
// when it ended well, nullopt (with the reasons said) when it did not.
// failedLine ends the reasons: what was not made.
std::optional<QByteArray> runRenderer(Session& session, const PageJob& job, const QString& pdfFile,
                                      const QString& failedLine) {
    const QString renderer = session.paths.pdfRenderer;
    PdfJobRequest request;
    request.helper = renderer;
    request.printableBytes =
        pageForPrinting(designBytes(*job.design, job.cv), job.design->fontStandIns);
    request.charset = job.design->charset;
    request.programFolder = session.folder;
    request.pdfFile = pdfFile;
    const int finishSeconds = rendererFinishSeconds();
    const PdfJobResult result = PdfJob::run(request, kRendererStartMs, finishSeconds * 1000);
    switch (result.outcome) {
    case PdfJobOutcome::Done:
        return result.output;
    case PdfJobOutcome::NoHelper:
        complain(u"no PDF renderer: "_s + QDir::toNativeSeparators(renderer) +
                 u" is missing (it is built with Qt WebEngine and installed beside cvtool)"_s);
        return std::nullopt;
    case PdfJobOutcome::FailedToStart:
        complain(u"cannot start "_s + QDir::toNativeSeparators(renderer) + u": "_s +
                 result.systemReason);
        return std::nullopt;
    case PdfJobOutcome::TimedOut:
        complain(
            u"the PDF renderer took longer than %1 seconds and was stopped; "_s.arg(finishSeconds) +
            failedLine);
        return std::nullopt;
    case PdfJobOutcome::Failed:
        break;
    }
    for (const QString& line : rendererMessages(result))
        complain(line);
    complain(failedLine);
    return std::nullopt;
}

int runPdf(Session& session, const Parsed& parsed) {
    if (outputOf(parsed) == u"-"_s)
        return session.usage(u"writes a file: give its name with -o, not -"_s);
    int status = kExitOk;
    const auto job = preparePage(session, parsed, status, &pdfPathOf);
    if (!job)
        return status;
    if (!acceptOutput(session.folder, job->output, LinkRule::ReplaceLink))
        return kExitFailed;
    const QString output = QFileInfo(job->output).absoluteFilePath();
    if (!runRenderer(session, *job, output,
                     u"no PDF was written to "_s + QDir::toNativeSeparators(output)))
        return kExitFailed;
    say(shown(QDir::toNativeSeparators(job->output)));
    return kExitOk;
}

// ---------------------------------------------------------------------------
// text

int runText(Session& session, const Parsed& parsed) {
    int status = kExitOk;
    // Without -o the text goes to standard output: no file name is needed.
    const auto job = preparePage(session, parsed, status, nullptr);
    if (!job)
        return status;
    const bool toFile = job->output != u"-"_s;
    if (toFile && !acceptOutput(session.folder, job->output, LinkRule::ReplaceLink))
        return kExitFailed;
    const auto text =
        runRenderer(session, *job, QString(),
                    toFile ? u"no text was written to "_s + QDir::toNativeSeparators(job->output)
                           : u"no text was written"_s);
    if (!text)
        return kExitFailed;
    if (!toFile) {
        writeBytes(stdout, *text);
        return kExitOk;
    }
    if (!writeResult(session.folder, job->output, *text, LinkRule::ReplaceLink))
        return kExitFailed;
    say(shown(QDir::toNativeSeparators(job->output)));
    return kExitOk;
}

// ---------------------------------------------------------------------------
// photo

int runPhoto(Session& session, const Parsed& parsed) {
    const bool remove = parsed.flags.contains(u"--remove"_s);
    if (parsed.positional.size() != (remove ? 1 : 2))
        return session.usage(u"takes one CV number and a JPEG or PNG file, or a CV number and "
                             u"--remove"_s);
    const QString arg = parsed.positional.at(0);
    if (!cvNumberOf(arg))
        return session.usage(u"\""_s + arg + u"\" is not a CV number (1, 2, 3 ...)"_s);
    std::optional<CvPhoto> photo;
    if (!remove) {
        const QString path = parsed.positional.at(1);
        const PhotoLoad load = loadPhoto(path, QDir::currentPath(), &fitWithModule);
        if (!load.photo) {
            complain(u"cannot take the photo "_s + QDir::toNativeSeparators(path) + u": "_s +
                     photoProblemWords(load.problem) +
                     (load.detail.isEmpty() || load.problem == PhotoProblem::TooBig
                          ? QString()
                          : u" ("_s + load.detail + u')'));
            return load.problem == PhotoProblem::Unreadable ? kExitFailed : kExitRefused;
        }
        photo = load.photo;
    }
    qsizetype n = 0;
    int status = kExitOk;
    CvStore store(session.folder);
    const auto change =
        changeStoredCv(session, arg, n, status, [&] { return store.setPhoto(n, photo); });
    if (!change)
        return status;
    if (!reportStoreChange(*change, store, u"changed"_s))
        return change->outcome == CvStore::Outcome::DatabaseUnusable ? kExitRefused : kExitFailed;
    say(remove ? u"removed the photo of CV %1"_s.arg(n) : u"set the photo of CV %1"_s.arg(n));
    return kExitOk;
}

// ---------------------------------------------------------------------------
// docx and odt

// The office file beside the page: its name with ".docx" or ".odt" for the
// ".HTM".
QString docxPathOf(const QString& pagePath) {
    return office::officePathOf(pagePath, office::OfficeFormat::Docx);
}
QString odtPathOf(const QString& pagePath) {
    return office::officePathOf(pagePath, office::OfficeFormat::Odt);
}

int runOffice(Session& session, const Parsed& parsed, office::OfficeFormat format) {
    if (outputOf(parsed) == u"-"_s)
        return session.usage(u"writes a file: give its name with -o, not -"_s);
    // Only the one-column designs have a document: the design is checked
    // before the data file is read.
    const QString documents = u"the documents are of design 4 (Arabic) and design 5 (English)"_s;
    if (!parsed.values.contains(u"--design"_s))
        return session.usage(u"--design 4 or 5 is needed"_s);
    const QString designArg = parsed.values.value(u"--design"_s);
    bool ok = false;
    const int number = designArg.toInt(&ok);
    if (!ok || !office::languageOfDesign(number)) {
        if (ok && findPageDesign(number))
            return session.usage(u"design %1 has no document: "_s.arg(number) + documents);
        return session.usage(u"there is no design \""_s + designArg + u"\": "_s + documents);
    }
    int status = kExitOk;
    const auto job = preparePage(session, parsed, status,
                                 format == office::OfficeFormat::Docx ? &docxPathOf : &odtPathOf);
    if (!job)
        return status;
    const office::OfficeWrite written =
        office::writeOfficeFile(job->output, session.folder, job->cv,
                                *office::languageOfDesign(job->design->number), format);
    const QString target = QDir::toNativeSeparators(job->output);
    switch (written.outcome) {
    case office::OfficeWrite::Outcome::Written:
        say(target);
        return kExitOk;
    case office::OfficeWrite::Outcome::Refused:
        complain(u"cannot write "_s + target + u": "_s + outputRefusalReason(written.target));
        break;
    case office::OfficeWrite::Outcome::NotMade:
        complain(u"cannot write "_s + target + u": the document could not be put together"_s);
        break;
    case office::OfficeWrite::Outcome::Failed:
        complain(u"cannot write "_s + target + u": "_s + written.reason);
        break;
    }
    return kExitFailed;
}

int runDocx(Session& session, const Parsed& parsed) {
    return runOffice(session, parsed, office::OfficeFormat::Docx);
}

int runOdt(Session& session, const Parsed& parsed) {
    return runOffice(session, parsed, office::OfficeFormat::Odt);
}

// ---------------------------------------------------------------------------
// The commands and their help

int runHelp(Session& session, const Parsed& parsed);

// The designs in the help of page and pdf, from the design list: one line
// each, its number, its name on screen and what it is.
QString designHelpLines() {
    QString lines;
    for (const PageDesign& design : html::pageDesigns())
        lines += u"                     %1  %2: %3\n"_s.arg(design.number)
                     .arg(design.name, design.about);
    return lines;
}

const QList<Command>& commands() {
    static const QList<Command> all = {
        {u"list"_s,
         QString(),
         u"one line per stored CV: number, owner name, complete"_s,
         uR"(Usage: cvtool [--folder DIR] list [--json]

One line per stored CV, in the order of the data file, with no header:
its number, a tab, the owner name (without the spaces around it), a tab,
and "complete" when the CV passes both tests of the window's export and
save (all fields together hold at least 100 characters, and the owner name
at least 3), "incomplete" when it does not; then, for a CV that holds more
than its record (a full CV in CVDat.sqlite), a tab and "+". A folder
without a data file lists nothing.

Options:
  --json    the list as a JSON array of {"number", "name", "complete",
            "full"}
)"_s,
         {{u"--json"_s, QString(), false}},
         &runList},
        {u"show"_s,
         u"N"_s,
         u"the fields of CV N as the window shows them"_s,
         uR"(Usage: cvtool [--folder DIR] show N

The fields of CV N as the window shows them after opening it: one line per
field with the field number (0 to 32), a tab, the caption the window shows
beside it, a tab, and its text; then "marital" with the marital status and
"english" with the English level. For a CV that holds more than its record,
an empty line and "full CV" follow, then every text of the full CV, one a
line: its JSON path, a tab, and the text (the editor's changes to the
record put in); and the photo's type and size when it has one. For a CV
with a second version in the other language, an empty line and "English
version" (or "Arabic version") follow, then every text of that version
in the same way.
)"_s,
         {},
         &runShow},
        {u"export-json"_s,
         u"N|--all"_s,
         u"CV N, or every CV, as JSON Resume (schema v1.0.0)"_s,
         uR"(Usage: cvtool [--folder DIR] export-json (N | --all) [--lang en|ar] [-o FILE]

CV N as a JSON Resume document (schema v1.0.0), or with --all every CV as
an array of documents, in UTF-8: the whole CV as it was imported, every
section and key (the keys the schema does not know at the top under
meta["x-top-level"]), with the editor's changes to its record put in. Fields
the schema has no place for are kept under "x-" keys of basics and
references, and meta["x-cv-designer"] holds the 34 stored fields, so that
import-json gives back the same record and the same full CV. A CV with a
second version in the other language (import-json --twin-of) carries it
whole under meta["x-twin"], so that a backup keeps both. The mapping is
described in docs/cvtool.md.

Options:
  --all            every stored CV, as an array (empty when there is none)
  --lang en|ar     the CV's English or Arabic version alone, without the
                   other; the record's exact layer goes only with the
                   version the record holds (the CV's own). Refused when
                   the CV has no version in that language
  --with-photo     the photo too, as a data: URL in basics.image (a CV
                   sent elsewhere carries no photo unless asked for)
  -o, --output FILE
                   write FILE, all or nothing, and print its name; without
                   it, or with -, the document goes to standard output
)"_s,
         {{u"--all"_s, QString(), false},
          {u"--with-photo"_s, QString(), false},
          {u"--lang"_s, QString(), true},
          {u"--output"_s, u"-o"_s, true}},
         &runExportJson,
         true},
        {u"import-json"_s,
         u"FILE"_s,
         u"adds a JSON Resume file's CVs, or a CV's other language"_s,
         uR"(Usage: cvtool [--folder DIR] import-json FILE [--twin-of N]

Adds each CV of FILE (a JSON Resume object, or an array of them; - reads
standard input) as a new record at the end of the data file; no stored CV
is ever overwritten. The whole document is kept as the CV's full CV in
CVDat.sqlite beside the data file (every section and key, any script), with
its photo (basics.image: a file, a path relative to FILE's folder, or a
data: URL; JPEG or PNG of at most 5 MB, scaled to 600 pixels at most); the
record gets what its 34 fields of 50 characters can hold. A document with
meta["x-cv-designer"] (written by export-json) gives the 34 fields byte for
byte as they were stored; any other JSON Resume document is mapped onto the
fields (see docs/cvtool.md). A file with no basics is no JSON Resume
document and is refused.

Any other CV's record goes through the rules of a saved record: texts lose
the spaces around them, a field keeps at most 50 characters (cut at a
word; a date range kept whole), the number fields keep only digits, "/",
"-" and spaces (a leading "+" becomes "00", Arabic-Indic and Persian
digits become 0-9), characters that windows-1256 lacks are stored as "?",
and the two completeness tests must pass. A JSON number where a text
belongs refuses the CV (write it in quotes). Standard error says, one line
a field, what the record holds less of than the full CV, then a tally for
each CV.

The file is added all or nothing: when one CV is refused, or the data file
would hold more than 25 CVs (then no CV is read at all), or the window (or
another cvtool) has the folder open, nothing is written. The added CVs'
numbers and owner names are printed, one per line.

Options:
  --twin-of N      store the one document of FILE as CV N's second version,
                   in the other language (an English CV beside an Arabic
                   one, or the other way round), in place of any it had;
                   no CV is added and CV N's record stays as it is. Design
                   5 and the English documents then draw the English
                   version, design 4 and the Arabic ones the Arabic
                   version. The language is that of the letters of
                   basics.name, label and summary. Refused when the
                   document is in the language of CV N's own version, when
                   there is no CV N, or for the reasons of an import; the
                   photo of the document is not taken (the CV keeps one)
)"_s,
         {{u"--twin-of"_s, QString(), true}},
         &runImportJson,
         true},
        {u"delete"_s,
         u"N"_s,
         u"removes CV N; the CVs after it move up by one"_s,
         uR"(Usage: cvtool [--folder DIR] delete N

Removes CV N from the data file, all or nothing, and prints which CV was
removed and which CVs moved up by one to fill its place: the CV that was
N + 1 is then N, and so on, as the window's Open menu will list them.

It is refused, with nothing changed, when there is no CV N, or while the
window (or another cvtool) has the folder open.
)"_s,
         {},
         &runDelete,
         true},
        {u"photo"_s,
         u"N FILE|--remove"_s,
         u"sets or removes the photo of CV N"_s,
         uR"(Usage: cvtool [--folder DIR] photo N (FILE | --remove)

Sets the photo of CV N to the JPEG or PNG picture FILE (at most 5 MB; a
picture larger than 600 pixels on its longer side is scaled down), or
removes it. The photo is kept in CVDat.sqlite with the CV's full CV and
shown by designs 4 and 5. Refused while the window (or another cvtool) has
the folder open.

Options:
  --remove         remove the photo
)"_s,
         {{u"--remove"_s, QString(), false}},
         &runPhoto,
         true},
        {u"page"_s,
         u"N --design D"_s,
         u"the HTML page of design D, as the window exports it"_s,
         uR"(Usage: cvtool [--folder DIR] page N --design D [-o FILE]

Writes the HTML page of design D for CV N, byte for byte what the window's
export writes after opening that CV, and prints the file's name. It is
refused, with the window's messages, when the CV is not complete or has no
owner name.

Options:
  --design D       the design, one of:
%1  -o, --output FILE
                   the file to write (- for standard output); without it,
                   the window's file: the program folder, the owner name
                   and the design's ending ("1.HTM" for design 1 ...),
                   refused when the owner name cannot name a file
)"_s.arg(designHelpLines()),
         {{u"--design"_s, QString(), true}, {u"--output"_s, u"-o"_s, true}},
         &runPage,
         true},
        {u"pdf"_s,
         u"N --design D"_s,
         u"that page as an A4 PDF file"_s,
         uR"(Usage: cvtool [--folder DIR] pdf N --design D [-o FILE]

Writes the page of design D for CV N as a PDF file: A4 portrait with
margins of 15 mm, the Arabic text shaped, right to left and searchable,
drawn with Amiri for "Traditional Arabic" and Noto Naskh Arabic for
"Arabic Transparent" and in designs 4 and 5. The page itself is not
written; nothing in it runs or is fetched. Refused like page.
The PDF is made by cvtool-pdf, which must stand beside cvtool (it uses Qt
WebEngine; no display is needed).

Options:
  --design D       the design, one of:
%1  -o, --output FILE
                   the PDF file to write; without it, the window's page
                   file with ".pdf" in place of ".HTM" (for example
                   "NAME2.pdf" in the program folder)
)"_s.arg(designHelpLines()),
         {{u"--design"_s, QString(), true}, {u"--output"_s, u"-o"_s, true}},
         &runPdf,
         true},
        {u"text"_s,
         u"N --design D"_s,
         u"the text of that PDF as a CV parser reads it"_s,
         uR"(Usage: cvtool [--folder DIR] text N --design D [-o FILE]

Writes the text of the PDF that pdf makes of design D for CV N, as an
applicant tracking system reads it: the PDF's text layer in reading order,
the text that poppler's pdftotext gives (its default layout, not -layout),
without the direction marks U+202A to U+202E that pdftotext puts around
its runs. UTF-8, a line feed after each line, an empty line between
blocks, a form feed after each page. A word of the CV that is missing or
broken in it ("بكالور يوس") is one a parser does not find. The PDF is made
in memory by cvtool-pdf and written nowhere. Refused like page.

Options:
  --design D       the design: %1
  -o, --output FILE
                   the file to write, all or nothing (- for standard
                   output); without it, standard output
)"_s.arg(designNumberList()),
         {{u"--design"_s, QString(), true}, {u"--output"_s, u"-o"_s, true}},
         &runText,
         true},
        {u"docx"_s,
         u"N --design 4|5"_s,
         u"the CV as a Word document (DOCX)"_s,
         uR"(Usage: cvtool [--folder DIR] docx N --design 4|5 [-o FILE]

Writes CV N as a Word document (Office Open XML, .docx) that the user can
edit: the whole CV as the one-column designs have it, built from named
styles (Title, Heading 1, Heading 2, List Bullet, Body Text), A4 with
margins of 15 mm, Latin text in Liberation Serif and Arabic text in Noto
Naskh Arabic. Design 4 writes the Arabic CV, every paragraph right to left
with its bullets on the right; design 5 the English CV, left to right. A
CV with a version in each language (import-json --twin-of) gives design 4
its Arabic version and design 5 its English one, as their pages do.
The file is written all or nothing; refused like page.

Options:
  --design 4|5     the design: 4 (Arabic) or 5 (English)
  -o, --output FILE
                   the file to write; without it, the window's page file
                   with ".docx" in place of ".HTM" (for example
                   "NAME4.docx" in the program folder)
)"_s,
         {{u"--design"_s, QString(), true}, {u"--output"_s, u"-o"_s, true}},
         &runDocx,
         true},
        {u"odt"_s,
         u"N --design 4|5"_s,
         u"the CV as an OpenDocument text (ODT)"_s,
         uR"(Usage: cvtool [--folder DIR] odt N --design 4|5 [-o FILE]

Writes CV N as an OpenDocument text (.odt), as docx writes its Word
document: the same content, named styles (Title, Heading 1, Heading 2,
List Bullet, Text body) and page; design 4 right to left, design 5 left to
right. The file is written all or nothing; refused like page.

Options:
  --design 4|5     the design: 4 (Arabic) or 5 (English)
  -o, --output FILE
                   the file to write; without it, the window's page file
                   with ".odt" in place of ".HTM" (for example "NAME4.odt"
                   in the program folder)
)"_s,
         {{u"--design"_s, QString(), true}, {u"--output"_s, u"-o"_s, true}},
         &runOdt,
         true},
        {u"help"_s,
         u"[COMMAND]"_s,
         u"this help, or the help of one command"_s,
         uR"(Usage: cvtool help [COMMAND]

The help of cvtool, or of one of its commands.
)"_s,
         {},
         &runHelp},
    };
    return all;
}

// The whole help of cvtool: the list of commands from the table.
QString toolHelp() {
    constexpr qsizetype kSummaryColumn = 23;
    QString text = kToolHelpStart;
    for (const Command& c : commands()) {
        const QString synopsis = c.arguments.isEmpty() ? c.name : c.name + u' ' + c.arguments;
        text += u"  "_s + synopsis.leftJustified(kSummaryColumn - 1) + u' ' + c.summary + u'\n';
    }
    return text + kToolHelpEnd;
}

// "list, show, ... and help": the command names for messages.
QString commandNameList() {
    QStringList names;
    for (const Command& c : commands())
        names << c.name;
    const QString last = names.takeLast();
    return names.join(u", "_s) + u" and "_s + last;
}

const Command* findCommand(const QString& name) {
    for (const Command& c : commands()) {
        if (c.name == name)
            return &c;
    }
    return nullptr;
}

int runHelp(Session& session, const Parsed& parsed) {
    if (parsed.positional.isEmpty()) {
        writeBytes(stdout, toolHelp().toUtf8());
        return kExitOk;
    }
    if (parsed.positional.size() > 1)
        return session.usage(u"takes at most one command"_s);
    const Command* c = findCommand(parsed.positional.at(0));
    if (!c)
        return session.usage(u"there is no command \""_s + parsed.positional.at(0) + u"\""_s);
    writeBytes(stdout, c->help.toUtf8());
    return kExitOk;
}

// Options of a command: "--name VALUE", "--name=VALUE", "-o VALUE", flags,
// "-h"/"--help"; "--" ends the options.
bool parseOptions(const QStringList& args, const QList<OptionRule>& rules, Parsed& parsed,
                  QString& error) {
    bool optionsEnded = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString arg = args.at(i);
        if (optionsEnded || arg == u"-"_s || !arg.startsWith(u'-')) {
            parsed.positional << arg;
            continue;
        }
        if (arg == u"--"_s) {
            optionsEnded = true;
            continue;
        }
        if (arg == u"-h"_s || arg == u"--help"_s) {
            parsed.flags.insert(u"--help"_s);
            continue;
        }
        QString name = arg;
        std::optional<QString> inlineValue;
        if (arg.startsWith(u"--"_s) && arg.contains(u'=')) {
            name = arg.section(u'=', 0, 0);
            inlineValue = arg.section(u'=', 1);
        }
        const OptionRule* option = nullptr;
        for (const OptionRule& rule : rules) {
            if (rule.name == name || (!rule.shortName.isEmpty() && rule.shortName == name))
                option = &rule;
        }
        if (!option) {
            error = u"unknown option "_s + arg;
            return false;
        }
        if (!option->takesValue) {
            if (inlineValue) {
                error = option->name + u" takes no value"_s;
                return false;
            }
            parsed.flags.insert(option->name);
            continue;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                error = arg + u" needs a value"_s;
                return false;
            }
            inlineValue = args.at(++i);
        }
        // An empty value (-o "") is a slip of the shell, never a choice:
        // taking it as "not given" would write the default file unasked.
        if (inlineValue->isEmpty()) {
            error = name + u" is given an empty value"_s +
                    (option->name == u"--output"_s ? u"; name a file, or - for standard output"_s
                                                   : QString());
            return false;
        }
        if (parsed.values.contains(option->name)) {
            error = option->name + u" is given twice"_s;
            return false;
        }
        parsed.values.insert(option->name, *inlineValue);
    }
    return true;
}

} // namespace

QString pdfRendererName() {
    return pdfHelperName();
}

int runCvtool(const QStringList& arguments, const ToolPaths& paths) {
    Session session;
    session.paths = paths;
    session.folder = paths.defaultFolder;
    photoModulePath() = paths.photoModule;

    // --folder is taken anywhere before "--"; the first other argument that
    // is not an option names the command.
    QStringList rest;
    QString commandName;
    bool wantHelp = false;
    bool folderGiven = false;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString arg = arguments.at(i);
        if (!optionsEnded && (arg == u"--folder"_s || arg.startsWith(u"--folder="_s))) {
            QString value;
            if (arg == u"--folder"_s) {
                if (i + 1 >= arguments.size())
                    return session.usage(u"--folder needs a folder"_s);
                value = arguments.at(++i);
            } else {
                value = arg.mid(9);
            }
            if (folderGiven)
                return session.usage(u"--folder is given twice"_s);
            if (value.isEmpty())
                return session.usage(u"--folder needs a folder"_s);
            folderGiven = true;
            session.folder = value;
            continue;
        }
        if (arg == u"--"_s)
            optionsEnded = true;
        if (commandName.isEmpty()) {
            if (arg == u"-h"_s || arg == u"--help"_s) {
                wantHelp = true;
                continue;
            }
            if (arg == u"--version"_s) {
                say(u"cvtool " CVTOOL_VERSION ""_s);
                return kExitOk;
            }
            if (arg.startsWith(u'-'))
                return session.usage(u"unknown option "_s + arg);
            commandName = arg;
            continue;
        }
        rest << arg;
    }
    if (commandName.isEmpty()) {
        if (wantHelp) {
            writeBytes(stdout, toolHelp().toUtf8());
            return kExitOk;
        }
        complain(u"no command given"_s);
        writeBytes(stderr, toolHelp().toUtf8());
        return kExitUsage;
    }
    const Command* command = findCommand(commandName);
    if (!command)
        return session.usage(u"there is no command \""_s + commandName +
                             u"\"; the commands are "_s + commandNameList());
    session.command = command;
    Parsed parsed;
    QString error;
    if (!parseOptions(rest, command->options, parsed, error))
        return session.usage(error);
    if (wantHelp || parsed.flags.contains(u"--help"_s)) {
        writeBytes(stdout, command->help.toUtf8());
        return kExitOk;
    }
    const int status = command->run(session, parsed);
    if (command->writes && !session.tidied)
        tidyProgramFolder(session.folder);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        complain(u"cannot write to standard output"_s);
        return status == kExitOk ? kExitFailed : status;
    }
    return status;
}

} // namespace cv::cli
