#include "store/full_cv_database.h"

#include "platform/safe_file.h"
#include "platform/text.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonParseError>

#include <sqlite3.h>

namespace cv {

using namespace Qt::StringLiterals;

namespace {

// "CVDS" in the database header, so that another program's database at the
// name is told apart from this program's.
constexpr int kApplicationId = 0x43564453;
constexpr int kSchemaVersion = 1;
// How long a read or a change waits for another program's transaction.
constexpr int kBusyMilliseconds = 2000;

// The full CVs, each once, and where each stands in a generation: a change
// writes the full CVs it makes anew and the small rows of its placement,
// and the full CVs it leaves as they are stay where they are on disk.
const char* const kSchema = "CREATE TABLE IF NOT EXISTS state ("
                            " only INTEGER PRIMARY KEY CHECK (only = 1),"
                            " generation INTEGER NOT NULL,"
                            " pending INTEGER,"
                            " pending_hash BLOB);"
                            "INSERT OR IGNORE INTO state (only, generation) VALUES (1, 0);"
                            "CREATE TABLE IF NOT EXISTS full_cv ("
                            " id INTEGER PRIMARY KEY,"
                            " record BLOB NOT NULL,"
                            " document TEXT NOT NULL,"
                            " photo BLOB,"
                            " photo_type TEXT);"
                            "CREATE TABLE IF NOT EXISTS placement ("
                            " generation INTEGER NOT NULL,"
                            " position INTEGER NOT NULL,"
                            " cv INTEGER NOT NULL REFERENCES full_cv (id),"
                            " PRIMARY KEY (generation, position));";

// Full CVs that no generation places any more.
const char* const kDropUnplaced = "DELETE FROM full_cv WHERE id NOT IN (SELECT cv FROM placement)";

// A prepared statement, finalized when it goes.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        m_rc = sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr);
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return m_rc == SQLITE_OK && m_stmt; }
    int prepareResult() const { return m_rc; }
    sqlite3_stmt* get() const { return m_stmt; }

    void bind(int i, qint64 value) { sqlite3_bind_int64(m_stmt, i, value); }
    void bind(int i, const QByteArray& blob) {
        sqlite3_bind_blob(m_stmt, i, blob.constData(), int(blob.size()), SQLITE_TRANSIENT);
    }
    void bindText(int i, const QByteArray& utf8) {
        sqlite3_bind_text(m_stmt, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    void bindNull(int i) { sqlite3_bind_null(m_stmt, i); }
    int step() { return sqlite3_step(m_stmt); }
    void reset() {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }

    qint64 integer(int column) const { return sqlite3_column_int64(m_stmt, column); }
    bool isNull(int column) const { return sqlite3_column_type(m_stmt, column) == SQLITE_NULL; }
    QByteArray blob(int column) const {
        const void* data = sqlite3_column_blob(m_stmt, column);
        const int size = sqlite3_column_bytes(m_stmt, column);
        return data ? QByteArray(static_cast<const char*>(data), size) : QByteArray();
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
    int m_rc = SQLITE_ERROR;
};

bool isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

bool isBusy(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

} // namespace

std::optional<QJsonObject> parsedDocument(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

QByteArray dataFileHash(const QByteArray& content) {
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256);
}

QString FullCvDatabase::fileName() {
    return u"CVDat.sqlite"_s;
}

QString FullCvDatabase::pathInFolder(const QString& programFolder) {
    return programFolderWithSeparator(programFolder) + fileName();
}

FullCvDatabase::FullCvDatabase(const QString& path) : m_path(path) {}

FullCvDatabase::~FullCvDatabase() {
    if (m_db)
        sqlite3_close_v2(m_db);
}

bool FullCvDatabase::fail(Problem problem) {
    m_problem = problem;
    return false;
}

bool FullCvDatabase::failFromSqlite() {
    const int rc = m_db ? sqlite3_extended_errcode(m_db) : SQLITE_ERROR;
    m_detail = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString();
    if (isDamage(rc))
        return fail(Problem::Damaged);
    if (isBusy(rc))
        return fail(Problem::Busy);
    return fail(Problem::Failed);
}

bool FullCvDatabase::execute(const char* sql) {
    char* error = nullptr;
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &error);
    if (rc == SQLITE_OK)
        return true;
    sqlite3_free(error);
    return failFromSqlite();
}

FullCvDatabase::Problem FullCvDatabase::openForReading() {
    return open(false);
}

FullCvDatabase::Problem FullCvDatabase::openForWriting() {
    return open(true);
}

FullCvDatabase::Problem FullCvDatabase::open(bool forWriting) {
    m_problem = Problem::None;
    m_detail.clear();
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    // Only a plain file is opened: a link could aim the writes anywhere,
    // and a named pipe would keep the program waiting.
    const FileKind kind = fileKindAt(m_path, LinkHandling::DoNotFollow);
    if (kind == FileKind::Missing && !forWriting)
        return m_problem = Problem::Missing;
    if (kind != FileKind::Missing && kind != FileKind::Regular) {
        m_detail = fileKindDescription(kind);
        return m_problem = Problem::NotARegularFile;
    }
    const int flags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW | (forWriting ? SQLITE_OPEN_CREATE : 0);
    int rc = sqlite3_open_v2(m_path.toUtf8().constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK && !forWriting) {
        // A database the process may only read is read all the same.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        rc = sqlite3_open_v2(m_path.toUtf8().constData(), &m_db,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr);
    }
    if (rc != SQLITE_OK) {
        failFromSqlite();
        return m_problem;
    }
    sqlite3_busy_timeout(m_db, kBusyMilliseconds);
    sqlite3_extended_result_codes(m_db, 1);

    // Whose database it is, its version and whether it holds anything, in
    // one statement.
    Statement header(m_db, "SELECT a.application_id, v.user_version, "
                           "(SELECT count(*) FROM sqlite_schema) "
                           "FROM pragma_application_id AS a, pragma_user_version AS v");
    if (!header.ok() || header.step() != SQLITE_ROW) {
        failFromSqlite();
        return m_problem;
    }
    const qint64 applicationId = header.integer(0);
    const qint64 schemaVersion = header.integer(1);
    const qint64 tableCount = header.integer(2);
    const bool empty = tableCount == 0 && applicationId == 0 && schemaVersion == 0;
    if (!empty && applicationId != kApplicationId) {
        m_detail = u"not a database of this program"_s;
        return m_problem = Problem::Damaged;
    }
    if (schemaVersion > kSchemaVersion)
        return m_problem = Problem::NewerVersion;
    // This program marks a database and makes its tables in one
    // transaction: its mark without a version is damage, which neither a
    // reader nor a writer mends (a reader writes nothing).
    if (!empty && schemaVersion < 1) {
        m_detail = u"the tables of the database are missing"_s;
        return m_problem = Problem::Damaged;
    }
    if (empty && !forWriting)
        return m_problem = Problem::Missing; // no full CV was ever stored in it
    if (empty || schemaVersion < kSchemaVersion) {
        const QByteArray setUp = "BEGIN IMMEDIATE;" + QByteArray(kSchema) +
                                 "PRAGMA application_id = " + QByteArray::number(kApplicationId) +
                                 ";PRAGMA user_version = " + QByteArray::number(kSchemaVersion) +
                                 ";COMMIT;";
        if (!execute("PRAGMA journal_mode = DELETE") || !execute(setUp.constData())) {
            execute("ROLLBACK");
            return m_problem;
        }
    }
    if (forWriting && !execute("PRAGMA synchronous = FULL"))
        return m_problem;
    return m_problem;
}

std::optional<qint64> FullCvDatabase::currentGeneration(std::optional<qint64>* pending,
                                                        QByteArray* pendingHash) {
    Statement state(m_db, "SELECT generation, pending, pending_hash FROM state WHERE only = 1");
    if (!state.ok()) {
        failFromSqlite();
        return std::nullopt;
    }
    const int rc = state.step();
    if (rc != SQLITE_ROW) {
        if (rc == SQLITE_DONE) {
            m_detail = u"the state of the database is missing"_s;
            m_problem = Problem::Damaged;
        } else {
            failFromSqlite();
        }
        return std::nullopt;
    }
    if (pending)
        *pending = state.isNull(1) ? std::nullopt : std::optional<qint64>(state.integer(1));
    if (pendingHash)
        *pendingHash = state.blob(2);
    return state.integer(0);
}

std::optional<std::map<qsizetype, StoredFullCv>>
FullCvDatabase::generationRows(qint64 generation, bool parseDocuments, qsizetype documentsOf) {
    // The documents and photos that are not wanted are not even read: a
    // list of 25 long CVs needs their records alone.
    Statement rows(m_db, "SELECT p.position, c.record, "
                         "CASE WHEN ?2 = 0 OR p.position = ?2 THEN c.document END, "
                         "CASE WHEN ?2 = 0 OR p.position = ?2 THEN c.photo END, c.photo_type, "
                         "c.id FROM placement AS p JOIN full_cv AS c ON c.id = p.cv "
                         "WHERE p.generation = ?1 ORDER BY p.position");
    if (!rows.ok()) {
        failFromSqlite();
        return std::nullopt;
    }
    rows.bind(1, generation);
    rows.bind(2, qint64(documentsOf));
    std::map<qsizetype, StoredFullCv> out;
    int rc = SQLITE_ROW;
    while ((rc = rows.step()) == SQLITE_ROW) {
        StoredFullCv cv;
        cv.position = qsizetype(rows.integer(0));
        cv.record = rows.blob(1);
        if (cv.record.size() != kRecordSize) {
            m_detail = u"a full CV of the database cannot be read"_s;
            m_problem = Problem::Damaged;
            return std::nullopt;
        }
        const bool wanted = documentsOf == 0 || documentsOf == cv.position;
        if (parseDocuments && wanted) {
            const std::optional<QJsonObject> document = parsedDocument(rows.blob(2));
            if (!document) {
                m_detail = u"a full CV of the database cannot be read"_s;
                m_problem = Problem::Damaged;
                return std::nullopt;
            }
            cv.document = *document;
        } else {
            cv.documentJson = rows.blob(2);
            cv.documentParsed = false;
        }
        if (!rows.isNull(3))
            cv.photo = CvPhoto{rows.blob(3), QString::fromUtf8(rows.blob(4))};
        // Its row: a change that leaves this full CV as it is keeps the row
        // (whether or not its document was read), one that changes it
        // makes a new StoredFullCv (id 0).
        cv.id = rows.integer(5);
        out[cv.position] = std::move(cv);
    }
    if (rc != SQLITE_DONE) {
        failFromSqlite();
        return std::nullopt;
    }
    return out;
}

std::optional<std::map<qsizetype, StoredFullCv>>
FullCvDatabase::rowsFor(const QByteArray& dataFileContent, bool parseDocuments,
                        qsizetype documentsOf, bool* overtaken) {
    if (overtaken)
        *overtaken = false;
    std::optional<qint64> pending;
    QByteArray pendingHash;
    const std::optional<qint64> current = currentGeneration(&pending, &pendingHash);
    if (!current)
        return std::nullopt;
    // A change whose data file is in place but which was not committed
    // (killed in between) counts as done.
    if (pending && pendingHash == dataFileHash(dataFileContent))
        return generationRows(*pending, parseDocuments, documentsOf);
    auto rows = generationRows(*current, parseDocuments, documentsOf);
    if (!rows || !pending)
        return rows;
    // The data file no longer holds the content of a change that was not
    // committed: either the change never reached it (killed before its
    // write), or it did and the editor saved a record since. A full CV of
    // that change still counts where the data file holds, at its place,
    // exactly the record it was staged with and no full CV of the current
    // generation stands there with its own record: a CV the change added
    // keeps its full CV, while a CV the editor adds later at that place
    // (another record) never shows it.
    auto staged = generationRows(*pending, parseDocuments, documentsOf);
    if (!staged)
        return std::nullopt;
    for (auto& [position, cv] : *staged) {
        const QByteArray onDisk = dataFileContent.mid((position - 1) * kRecordSize, kRecordSize);
        if (position < 1 || onDisk.size() != kRecordSize || onDisk != cv.record)
            continue;
        const auto it = rows->find(position);
        if (it != rows->end() && it->second.record == onDisk)
            continue;
        (*rows)[position] = std::move(cv);
        if (overtaken)
            *overtaken = true;
    }
    return rows;
}

std::optional<std::map<qsizetype, StoredFullCv>>
FullCvDatabase::fullCvs(const QByteArray& dataFileContent, bool parseDocuments,
                        qsizetype documentsOf) {
    if (!m_db) {
        if (m_problem == Problem::None)
            m_problem = Problem::Failed;
        return std::nullopt;
    }
    if (!execute("BEGIN"))
        return std::nullopt;
    auto rows = rowsFor(dataFileContent, parseDocuments, documentsOf, nullptr);
    if (!rows) {
        const Problem p = m_problem;
        const QString d = m_detail;
        execute("ROLLBACK");
        m_problem = p;
        m_detail = d;
        return std::nullopt;
    }
    execute("COMMIT");
    return rows;
}

bool FullCvDatabase::settle(const QByteArray& dataFileContent) {
    std::optional<qint64> pending;
    QByteArray pendingHash;
    const std::optional<qint64> current = currentGeneration(&pending, &pendingHash);
    if (!current)
        return false;
    if (!pending)
        return true;
    if (pendingHash == dataFileHash(dataFileContent))
        return commit();
    // Overtaken by an editor's save: the full CVs that still belong to
    // their records become the current generation, the rest goes.
    if (!execute("BEGIN IMMEDIATE"))
        return false;
    const auto fail = [this] {
        const Problem p = m_problem;
        const QString d = m_detail;
        execute("ROLLBACK");
        m_problem = p;
        m_detail = d;
        return false;
    };
    bool overtaken = false;
    const auto rows = rowsFor(dataFileContent, false, 0, &overtaken);
    if (!rows)
        return fail();
    if (!overtaken) {
        if (execute("DELETE FROM placement WHERE generation > (SELECT generation FROM state)") &&
            execute(kDropUnplaced) &&
            execute("UPDATE state SET pending = NULL, pending_hash = NULL WHERE only = 1") &&
            execute("COMMIT"))
            return true;
        return fail();
    }
    const qint64 next = std::max(*current, *pending) + 1;
    if (!insertRows(*rows, next))
        return fail();
    Statement mark(m_db, "UPDATE state SET generation = ?1, pending = NULL, pending_hash = NULL "
                         "WHERE only = 1");
    if (!mark.ok()) {
        failFromSqlite();
        return fail();
    }
    mark.bind(1, next);
    if (mark.step() != SQLITE_DONE) {
        failFromSqlite();
        return fail();
    }
    if (execute("DELETE FROM placement WHERE generation <> (SELECT generation FROM state)") &&
        execute(kDropUnplaced) && execute("COMMIT"))
        return true;
    return fail();
}

bool FullCvDatabase::insertRows(const std::map<qsizetype, StoredFullCv>& fullCvs,
                                qint64 generation) {
    Statement insert(m_db, "INSERT INTO full_cv (record, document, photo, photo_type) "
                           "VALUES (?1, ?2, ?3, ?4)");
    Statement place(m_db, "INSERT INTO placement (generation, position, cv) VALUES (?1, ?2, ?3)");
    if (!insert.ok() || !place.ok())
        return failFromSqlite();
    for (const auto& [position, cv] : fullCvs) {
        qint64 id = cv.id;
        // A full CV read whole from the database stays as it is; one made
        // or changed (id 0) is written anew.
        if (id == 0) {
            insert.bind(1, cv.record);
            insert.bindText(2, cv.documentParsed
                                   ? QJsonDocument(cv.document).toJson(QJsonDocument::Compact)
                                   : cv.documentJson);
            if (cv.photo) {
                insert.bind(3, cv.photo->bytes);
                insert.bindText(4, cv.photo->mimeType.toUtf8());
            } else {
                insert.bindNull(3);
                insert.bindNull(4);
            }
            if (insert.step() != SQLITE_DONE)
                return failFromSqlite();
            insert.reset();
            id = sqlite3_last_insert_rowid(m_db);
        }
        place.bind(1, generation);
        place.bind(2, qint64(position));
        place.bind(3, id);
        if (place.step() != SQLITE_DONE)
            return failFromSqlite();
        place.reset();
    }
    return true;
}

bool FullCvDatabase::stage(const std::map<qsizetype, StoredFullCv>& fullCvs,
                           const QByteArray& dataFileContentAfter) {
    if (!execute("BEGIN IMMEDIATE"))
        return false;
    const auto rollback = [this] {
        const Problem p = m_problem;
        const QString d = m_detail;
        execute("ROLLBACK");
        m_problem = p;
        m_detail = d;
        return false;
    };
    std::optional<qint64> pending;
    const std::optional<qint64> current = currentGeneration(&pending, nullptr);
    if (!current)
        return rollback();
    const qint64 next = std::max(*current, pending.value_or(0)) + 1;
    if (!execute("DELETE FROM placement WHERE generation > (SELECT generation FROM state)") ||
        !execute(kDropUnplaced))
        return rollback();
    if (!insertRows(fullCvs, next))
        return rollback();
    Statement mark(m_db, "UPDATE state SET pending = ?1, pending_hash = ?2 WHERE only = 1");
    if (!mark.ok()) {
        failFromSqlite();
        return rollback();
    }
    mark.bind(1, next);
    mark.bind(2, dataFileHash(dataFileContentAfter));
    if (mark.step() != SQLITE_DONE) {
        failFromSqlite();
        return rollback();
    }
    return execute("COMMIT") || rollback();
}

bool FullCvDatabase::commit() {
    if (!execute("BEGIN IMMEDIATE"))
        return false;
    if (execute("UPDATE state SET generation = pending, pending = NULL, pending_hash = NULL "
                "WHERE only = 1 AND pending IS NOT NULL") &&
        execute("DELETE FROM placement WHERE generation <> (SELECT generation FROM state)") &&
        execute(kDropUnplaced) && execute("COMMIT"))
        return true;
    const Problem p = m_problem;
    execute("ROLLBACK");
    m_problem = p;
    return false;
}

bool FullCvDatabase::dropStaged() {
    if (!execute("BEGIN IMMEDIATE"))
        return false;
    if (execute("DELETE FROM placement WHERE generation > (SELECT generation FROM state)") &&
        execute(kDropUnplaced) &&
        execute("UPDATE state SET pending = NULL, pending_hash = NULL WHERE only = 1") &&
        execute("COMMIT"))
        return true;
    const Problem p = m_problem;
    execute("ROLLBACK");
    m_problem = p;
    return false;
}

} // namespace cv
