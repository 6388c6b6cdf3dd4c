#include "store/cv_store.h"

#include "platform/text.h"
#include "resume/cv_json_resume.h"
#include "resume/cv_twin.h"
#include "store/cv_datafile.h"
#include "store/cv_pairing.h"
#include "store/cv_versions.h"

#include <algorithm>

namespace cv {

using namespace Qt::StringLiterals;

NewCv newCvOf(resume::ImportedCv& cv, const QString& documentFolder, PhotoFitter fit) {
    NewCv stored{cv.record, std::nullopt, std::nullopt};
    if (cv.refusal == resume::Refusal::None && !cv.imageReference.isEmpty()) {
        const PhotoLoad photo = loadPhoto(cv.imageReference, documentFolder, fit);
        if (photo.photo) {
            stored.photo = photo.photo;
        } else {
            cv.notes.push_back({resume::ImportNote::Kind::PhotoSkipped,
                                -1,
                                u"basics.image"_s,
                                {},
                                {},
                                qsizetype(photo.problem)});
            ++cv.tally.notStored;
        }
    }
    if (cv.needsFullCv || stored.photo)
        stored.document = cv.fullDocument;
    return stored;
}

CvStore::CvStore(const QString& programFolder) : m_folder(programFolder) {}

QString CvStore::dataFilePath() const {
    return CvDataFile::pathInFolder(m_folder);
}

QString CvStore::databasePath() const {
    return FullCvDatabase::pathInFolder(m_folder);
}

std::optional<StoredCvs> CvStore::read(Scope scope) {
    m_readError.clear();
    m_readKind = FileKind::Regular;
    CvDataFile file(dataFilePath());
    const std::optional<QByteArray> content = file.readContent();
    if (!content) {
        m_readError = file.errorString();
        m_readKind = file.unusableKind();
        return std::nullopt;
    }
    StoredCvs out;
    out.dataFilePath = dataFilePath();
    out.databasePath = databasePath();
    out.content = *content;
    const qsizetype count = content->size() / kRecordSize;
    FullCvDatabase database(databasePath());
    FullCvDatabase::Problem problem = FullCvDatabase::Problem::Missing;
    std::optional<std::map<qsizetype, StoredFullCv>> fullCvs;
    // A data file without records has no CV to pair: the database is not
    // even opened.
    if (count > 0) {
        problem = database.openForReading();
        if (problem == FullCvDatabase::Problem::None) {
            const qsizetype documentsOf = scope.kind == Scope::Kind::Everything ? 0
                                          : scope.kind == Scope::Kind::OneCv    ? scope.number
                                                                                : -1;
            fullCvs =
                database.fullCvs(*content, scope.kind == Scope::Kind::Everything, documentsOf);
            if (!fullCvs)
                problem = database.problem();
        }
    }
    out.databaseProblem = problem;
    out.databaseDetail = database.detail();
    out.recordBytes.reserve(size_t(count));
    out.cvs.reserve(size_t(count));
    const std::vector<CV_Record> records = CvDataFile::recordsOf(*content);
    for (qsizetype n = 1; n <= count; ++n) {
        const QByteArray bytes = content->mid((n - 1) * kRecordSize, kRecordSize);
        const StoredFullCv* fullCv = nullptr;
        if (fullCvs) {
            const auto it = fullCvs->find(n);
            if (it != fullCvs->end())
                fullCv = &it->second;
        }
        out.recordBytes.push_back(bytes);
        const bool withDocument = scope.kind == Scope::Kind::Everything ||
                                  (scope.kind == Scope::Kind::OneCv && scope.number == n);
        out.cvs.push_back(readCv(bytes, records[size_t(n - 1)], fullCv, withDocument));
    }
    return out;
}

CvStore::Change CvStore::change(bool needsDatabase, bool movesCvs, qsizetype documentsOf,
                                const Planner& plan) {
    Change result;
    CvDataFile file(dataFilePath());
    const std::optional<QByteArray> before = file.readContent(true);
    if (!before) {
        result.outcome = Outcome::Failed;
        result.detail = file.errorString();
        result.dataFileKind = file.unusableKind();
        return result;
    }
    result.countBefore = before->size() / kRecordSize;

    FullCvDatabase database(databasePath());
    const bool databaseThere =
        fileKindAt(databasePath(), LinkHandling::DoNotFollow) != FileKind::Missing;
    bool useDatabase = needsDatabase || databaseThere;
    std::map<qsizetype, StoredFullCv> fullCvs;
    if (useDatabase) {
        FullCvDatabase::Problem problem = database.openForWriting();
        if (problem == FullCvDatabase::Problem::None && !database.settle(*before))
            problem = database.problem();
        if (problem == FullCvDatabase::Problem::None) {
            // The documents go back into the database as they are kept.
            if (auto rows = database.fullCvs(*before, false, documentsOf))
                fullCvs = std::move(*rows);
            else
                problem = database.problem();
        }
        if (problem != FullCvDatabase::Problem::None) {
            if (needsDatabase || movesCvs) {
                result.outcome = Outcome::DatabaseUnusable;
                result.databaseProblem = problem;
                result.detail = database.detail();
                return result;
            }
            useDatabase = false; // adding records alone moves no full CV
        }
    }

    const std::optional<Plan> planned = plan(*before, fullCvs, result);
    if (!planned)
        return result;
    const bool staged = useDatabase && planned->fullCvsChanged;
    if (staged && !database.stage(planned->fullCvs, planned->content)) {
        result.outcome = Outcome::DatabaseUnusable;
        result.databaseProblem = database.problem();
        result.detail = database.detail();
        return result;
    }
    if (!file.replaceWholeContent(*before, planned->content)) {
        if (staged)
            database.dropStaged();
        result.outcome = Outcome::Failed;
        result.detail = file.errorString();
        result.dataFileKind = file.unusableKind();
        return result;
    }
    // Should this fail, readers take the staged full CVs all the same (the
    // data file's hash is the staged one) and the next change commits them.
    if (staged)
        database.commit();
    result.outcome = Outcome::Done;
    return result;
}

CvStore::Change CvStore::addCvs(const std::vector<NewCv>& cvs) {
    const bool anyFull = std::any_of(cvs.begin(), cvs.end(), [](const NewCv& cv) {
        return cv.document.has_value() || cv.photo.has_value();
    });
    return change(
        anyFull, false, FullCvDatabase::kIdsOnly,
        [&cvs](const QByteArray& content, const std::map<qsizetype, StoredFullCv>& fullCvs,
               Change& result) -> std::optional<Plan> {
            const qsizetype count = content.size() / kRecordSize;
            if (count + qsizetype(cvs.size()) > kMaxStoredCvs) {
                result.outcome = Outcome::StoreFull;
                return std::nullopt;
            }
            QByteArray added;
            Plan plan;
            plan.fullCvs = fullCvs;
            for (size_t i = 0; i < cvs.size(); ++i) {
                const QByteArray bytes = cvs[i].record.toBytes();
                added += bytes;
                const qsizetype position = count + qsizetype(i) + 1;
                // A full CV left at this place by a change that was
                // never completed goes: the new CV takes the place.
                if (plan.fullCvs.erase(position) > 0)
                    plan.fullCvsChanged = true;
                if (!cvs[i].document && !cvs[i].photo)
                    continue;
                StoredFullCv full;
                full.position = position;
                full.record = bytes;
                full.document =
                    cvs[i].document
                        ? *cvs[i].document
                        : resume::recordFromResume(resume::resumeFromRecord(cvs[i].record))
                              .fullDocument;
                full.photo = cvs[i].photo;
                plan.fullCvs[position] = std::move(full);
                plan.fullCvsChanged = true;
            }
            // The new records start after the last whole record;
            // bytes beyond them stay unless the new records cover
            // them.
            const qsizetype offset = count * kRecordSize;
            plan.content = content.left(offset) + added + content.mid(offset + added.size());
            result.first = count + 1;
            return plan;
        });
}

CvStore::Change CvStore::deleteCv(qsizetype n, const std::optional<QByteArray>& expected) {
    return change(false, true, FullCvDatabase::kIdsOnly,
                  [n, &expected](const QByteArray& content,
                                 const std::map<qsizetype, StoredFullCv>& fullCvs,
                                 Change& result) -> std::optional<Plan> {
                      const qsizetype count = content.size() / kRecordSize;
                      if (n < 1 || n > count) {
                          result.outcome = Outcome::NotARecord;
                          return std::nullopt;
                      }
                      const qsizetype offset = (n - 1) * kRecordSize;
                      if (expected && content.mid(offset, kRecordSize) != *expected) {
                          result.outcome = Outcome::ChangedOnDisk;
                          return std::nullopt;
                      }
                      Plan plan;
                      plan.content = content.left(offset) + content.mid(offset + kRecordSize);
                      for (const auto& [position, full] : fullCvs) {
                          if (position == n) {
                              plan.fullCvsChanged = true;
                              continue;
                          }
                          StoredFullCv moved = full;
                          if (position > n) {
                              moved.position = position - 1;
                              plan.fullCvsChanged = true;
                          }
                          plan.fullCvs[moved.position] = std::move(moved);
                      }
                      return plan;
                  });
}

CvStore::Change CvStore::replaceCv(qsizetype n, const QByteArray& expected, const NewCv& cv) {
    const bool full = cv.document.has_value() || cv.photo.has_value();
    // Counted as a move: a database that is there but cannot be written
    // stops the change, or the full CV of the old record would stay at
    // this place.
    return change(full, true, FullCvDatabase::kIdsOnly,
                  [n, &expected, &cv, full](const QByteArray& content,
                                            const std::map<qsizetype, StoredFullCv>& fullCvs,
                                            Change& result) -> std::optional<Plan> {
                      const qsizetype count = content.size() / kRecordSize;
                      if (n < 1 || n > count) {
                          result.outcome = Outcome::NotARecord;
                          return std::nullopt;
                      }
                      const qsizetype offset = (n - 1) * kRecordSize;
                      if (content.mid(offset, kRecordSize) != expected) {
                          result.outcome = Outcome::ChangedOnDisk;
                          return std::nullopt;
                      }
                      const QByteArray bytes = cv.record.toBytes();
                      Plan plan;
                      plan.content =
                          content.left(offset) + bytes + content.mid(offset + kRecordSize);
                      plan.fullCvs = fullCvs;
                      if (plan.fullCvs.erase(n) > 0)
                          plan.fullCvsChanged = true;
                      if (full) {
                          StoredFullCv stored;
                          stored.position = n;
                          stored.record = bytes;
                          stored.document =
                              cv.document
                                  ? *cv.document
                                  : resume::recordFromResume(resume::resumeFromRecord(cv.record))
                                        .fullDocument;
                          stored.photo = cv.photo;
                          plan.fullCvs[n] = std::move(stored);
                          plan.fullCvsChanged = true;
                      }
                      return plan;
                  });
}

CvStore::Change CvStore::changeFullCv(qsizetype n, const FullCvEdit& edit) {
    return change(
        true, false, n,
        [n, &edit](const QByteArray& content, const std::map<qsizetype, StoredFullCv>& fullCvs,
                   Change& result) -> std::optional<Plan> {
            const qsizetype count = content.size() / kRecordSize;
            if (n < 1 || n > count) {
                result.outcome = Outcome::NotARecord;
                return std::nullopt;
            }
            const QByteArray bytes = content.mid((n - 1) * kRecordSize, kRecordSize);
            const auto it = fullCvs.find(n);
            // The CV as it reads now: its full CV with the editor's changes
            // put in, or its record's own document.
            const WholeCv now = readCv(bytes, it == fullCvs.end() ? nullptr : &it->second);
            const QJsonObject document =
                now.document
                    ? *now.document
                    : resume::recordFromResume(resume::resumeFromRecord(now.record)).fullDocument;
            std::optional<StoredFullCv> full = edit(now, document, result);
            if (!full)
                return std::nullopt;
            full->position = n;
            full->record = bytes;
            Plan plan;
            plan.content = content;
            plan.fullCvs = fullCvs;
            plan.fullCvsChanged = true;
            plan.fullCvs[n] = std::move(*full);
            return plan;
        });
}

CvStore::Change CvStore::setPhoto(qsizetype n, const std::optional<CvPhoto>& photo) {
    // The CV keeps its full CV and gets the photo.
    return changeFullCv(n, [&photo](const WholeCv&, const QJsonObject& document, Change&) {
        StoredFullCv full;
        full.document = document;
        full.photo = photo;
        return std::optional<StoredFullCv>(std::move(full));
    });
}

CvStore::Change CvStore::setTwin(qsizetype n, const QJsonObject& twin) {
    return changeFullCv(n,
                        [&twin](const WholeCv& now, const QJsonObject& document,
                                Change& result) -> std::optional<StoredFullCv> {
                            if (resume::languageOfDocument(twin) == ownLanguageOf(now)) {
                                result.outcome = Outcome::SameLanguage;
                                return std::nullopt;
                            }
                            result.replacedTwin = resume::twinOf(document).has_value();
                            StoredFullCv full;
                            full.document = resume::withTwin(document, twin);
                            full.photo = now.photo;
                            return full;
                        });
}

} // namespace cv
