#include "store/cv_datafile.h"

#include "platform/codepage.h"
#include "platform/safe_file.h"
#include "platform/text.h"

#include <QDir>
#include <QFileInfo>

namespace cv {

namespace {

// A path that names a symbolic link but no file: one that leads nowhere, or
// a loop of links.
bool isBrokenLink(const QString& path) {
    const QFileInfo info(path);
    return info.isSymLink() && !info.exists();
}

// The first missing path along the chain of links from path (which is a
// broken link); empty for a loop of links.
QString missingTargetOfBrokenLink(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    if (info.isSymLink() || info.exists())
        return {};
    return info.absoluteFilePath();
}

QString brokenLinkReason(const QString& path, const QString& openError) {
    const QString target = missingTargetOfBrokenLink(path);
    if (target.isEmpty())
        return openError;
    return QStringLiteral("The data file is a symbolic link to %1, which does not exist")
        .arg(QDir::toNativeSeparators(target));
}

} // namespace

QString CvDataFile::fileName() {
    return QStringLiteral("CVDat.MRV");
}

QString CvDataFile::pathInFolder(const QString& folder) {
    return programFolderWithSeparator(folder) + fileName();
}

CvDataFile::CvDataFile(const QString& path) : m_path(path), m_file(path) {}

bool CvDataFile::open() {
    close();
    m_error.clear();
    QString reason;
    if (openForReading(&reason))
        return true;
    if (m_kind != FileKind::Regular) {
        // A folder, a named pipe, a device ...: never opened, never made.
        m_error = reason;
        return false;
    }
    if (isBrokenLink(m_path)) {
        // Not made at the link's target: the data file stays where the
        // user put it, or nowhere.
        m_error = brokenLinkReason(m_path, reason);
        return false;
    }
    if (QFileInfo::exists(m_path)) {
        // It is there but cannot be read.
        m_error = reason;
        return false;
    }
    // Missing: create it empty. NewOnly never truncates a file that another
    // program made in the meantime.
    QFile created(m_path);
    if (!created.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        const QString createError = created.errorString();
        if (openForReading(&reason))
            return true;
        m_error = m_kind == FileKind::Regular ? createError : reason;
        return false;
    }
    created.close();
    if (openForReading(&reason))
        return true;
    m_error = reason;
    return false;
}

bool CvDataFile::openForReading(QString* reason) {
    // Examined before it is opened: a named pipe or a device planted at the
    // data file's name would keep the window waiting for ever.
    FileKind kind = FileKind::Missing;
    const bool opened = openRegularFileForReading(m_file, m_path, &kind, reason);
    m_kind = kind == FileKind::Missing ? FileKind::Regular : kind;
    return opened;
}

void CvDataFile::close() {
    m_file.close();
}

bool CvDataFile::isOpen() const {
    return m_file.isOpen();
}

qint64 CvDataFile::recordCount() const {
    if (!m_file.isOpen())
        return -1;
    const QFileInfo onDisk(m_path);
    if (!onDisk.exists())
        return -1;
    const qint64 length = onDisk.size();
    if (length < 0)
        return -1;
    return length / kRecordSize;
}

qint64 CvDataFile::openRecordCount() const {
    if (!m_file.isOpen())
        return -1;
    const qint64 length = m_file.size();
    if (length < 0)
        return -1;
    return length / kRecordSize;
}

std::optional<CV_Record> CvDataFile::readRecord(qint64 n) const {
    const std::optional<QByteArray> bytes = readRecordBytes(n);
    if (!bytes)
        return std::nullopt;
    return CV_Record::fromBytes(*bytes);
}

std::optional<QByteArray> CvDataFile::readRecordBytes(qint64 n) const {
    m_error.clear();
    if (!m_file.isOpen()) {
        m_error = QStringLiteral("The data file is not open");
        return std::nullopt;
    }
    const qint64 count = openRecordCount();
    if (n < 1 || n > count) {
        m_error = QStringLiteral("Record %1 is not in the data file, which holds %2 records")
                      .arg(n)
                      .arg(count);
        return std::nullopt;
    }
    if (!m_file.seek((n - 1) * kRecordSize)) {
        m_error = m_file.errorString();
        return std::nullopt;
    }
    QByteArray bytes(kRecordSize, Qt::Uninitialized);
    qint64 got = 0;
    while (got < kRecordSize) {
        const qint64 part = m_file.read(bytes.data() + got, kRecordSize - got);
        if (part < 0) {
            m_error = m_file.errorString();
            return std::nullopt;
        }
        if (part == 0)
            break;
        got += part;
    }
    if (got != kRecordSize) {
        // The file was cut short after its length was taken.
        m_error =
            QStringLiteral("Record %1 ends early: the data file is shorter than it was").arg(n);
        return std::nullopt;
    }
    return bytes;
}

QStringList CvDataFile::ownerNames(qint64 count) const {
    m_error.clear();
    QStringList names;
    if (!m_file.isOpen()) {
        m_error = QStringLiteral("The data file is not open");
        return names;
    }
    const qint64 whole = openRecordCount();
    constexpr qint64 kOwnerOffset = qint64(kOwnerNameField) * kFieldWidth;
    QByteArray bytes(kFieldWidth, Qt::Uninitialized);
    for (qint64 n = 1; n <= count; ++n) {
        if (n > whole) {
            m_error = QStringLiteral("Record %1 is not in the data file, which holds %2 records")
                          .arg(n)
                          .arg(whole);
            break;
        }
        if (!m_file.seek((n - 1) * kRecordSize + kOwnerOffset)) {
            m_error = m_file.errorString();
            break;
        }
        qint64 got = 0;
        while (got < kFieldWidth) {
            const qint64 part = m_file.read(bytes.data() + got, kFieldWidth - got);
            if (part <= 0)
                break;
            got += part;
        }
        if (got != kFieldWidth) {
            m_error = m_file.error() != QFileDevice::NoError
                          ? m_file.errorString()
                          : QStringLiteral("Record %1 ends early: the data file is shorter than "
                                           "it was")
                                .arg(n);
            break;
        }
        // As CV_Record::fromBytes reads the field, then as recordOwnerName.
        names << trimSpaces(fitToWidth(decodeCp1256(bytes), kFieldWidth));
    }
    return names;
}

std::optional<QByteArray> CvDataFile::contentOnDisk(bool forWriting) const {
    QFile current;
    FileKind kind = FileKind::Missing;
    QString reason;
    m_kind = FileKind::Regular;
    if (openRegularFileForReading(current, m_path, &kind, &reason)) {
        QByteArray content = current.readAll();
        if (current.error() != QFileDevice::NoError) {
            m_error = current.errorString();
            return std::nullopt;
        }
        return content;
    }
    if (kind != FileKind::Missing && kind != FileKind::Regular) {
        // Never read, and never replaced by a write.
        m_kind = kind;
        m_error = reason;
        return std::nullopt;
    }
    if (isBrokenLink(m_path)) {
        if (!forWriting)
            return QByteArray();
        // Writing would make a file at the link's target.
        m_error = brokenLinkReason(m_path, reason);
        return std::nullopt;
    }
    if (QFileInfo::exists(m_path)) {
        m_error = reason;
        return std::nullopt;
    }
    // Missing: empty, like the file that open() would create.
    return QByteArray();
}

bool CvDataFile::replaceContent(const QByteArray& content) {
    if (!writeFileAtomically(m_path, content, &m_error))
        return false;
    // The open handle still reads the replaced file: open the new one.
    if (m_file.isOpen()) {
        m_file.close();
        QString reason;
        if (!openForReading(&reason))
            m_error = reason;
    }
    return true;
}

std::vector<CV_Record> CvDataFile::recordsOf(const QByteArray& content) {
    const qsizetype count = content.size() / kRecordSize;
    const qsizetype wholeBytes = count * kRecordSize;
    std::vector<CV_Record> records;
    records.reserve(size_t(count));
    // Every byte of the code page is one UTF-16 unit, so the file decodes in
    // one pass and the fields are slices of it; record by record otherwise.
    const QString decoded = decodeCp1256(content.left(wholeBytes));
    const bool oneUnitPerByte = decoded.size() == wholeBytes;
    for (qsizetype n = 0; n < count; ++n) {
        if (!oneUnitPerByte) {
            records.push_back(CV_Record::fromBytes(content.mid(n * kRecordSize, kRecordSize)));
            continue;
        }
        CV_Record record;
        for (int k = 0; k < kRecordFieldCount; ++k)
            record.field[k] =
                decoded.mid(n * kRecordSize + qsizetype(k) * kFieldWidth, kFieldWidth);
        records.push_back(std::move(record));
    }
    return records;
}

std::optional<CvDataFile::Contents> CvDataFile::readAll() const {
    m_error.clear();
    const std::optional<QByteArray> content = contentOnDisk(false);
    if (!content)
        return std::nullopt;
    Contents contents;
    const qsizetype wholeBytes = content->size() / kRecordSize * kRecordSize;
    contents.trailingBytes = content->mid(wholeBytes);
    contents.records = recordsOf(*content);
    return contents;
}

CvDataFile::Change CvDataFile::appendRecords(const std::vector<CV_Record>& records) {
    m_error.clear();
    QByteArray added;
    added.reserve(qsizetype(records.size()) * kRecordSize);
    for (const CV_Record& record : records)
        added += record.toBytes();
    if (added.size() != qsizetype(records.size()) * kRecordSize) {
        m_error = QStringLiteral("A record is not %1 bytes long").arg(kRecordSize);
        return Change::Failed;
    }
    const std::optional<QByteArray> content = contentOnDisk(true);
    if (!content)
        return Change::Failed;
    const qint64 count = content->size() / kRecordSize;
    if (count + qint64(records.size()) > kMaxStoredCvs) {
        m_error = QStringLiteral("The data file holds %1 records; %2 more would make more than %3")
                      .arg(count)
                      .arg(records.size())
                      .arg(kMaxStoredCvs);
        return Change::StoreFull;
    }
    if (records.empty())
        return Change::Done;
    // The new records start after the last whole record; bytes beyond them
    // stay where they are unless the new records cover them.
    const qsizetype offset = qsizetype(count) * kRecordSize;
    const QByteArray updated = content->left(offset) + added + content->mid(offset + added.size());
    return replaceContent(updated) ? Change::Done : Change::Failed;
}

CvDataFile::Change CvDataFile::deleteRecord(qint64 n) {
    m_error.clear();
    const std::optional<QByteArray> content = contentOnDisk(true);
    if (!content)
        return Change::Failed;
    const qint64 count = content->size() / kRecordSize;
    if (n < 1 || n > count) {
        m_error = QStringLiteral("Record %1 is not in the data file, which holds %2 records")
                      .arg(n)
                      .arg(count);
        return Change::NotARecord;
    }
    const qsizetype offset = qsizetype(n - 1) * kRecordSize;
    const QByteArray updated = content->left(offset) + content->mid(offset + kRecordSize);
    return replaceContent(updated) ? Change::Done : Change::Failed;
}

bool CvDataFile::writeRecord(qint64 n, const CV_Record& record) {
    return spliceRecord(n, record, nullptr) == GuardedWrite::Written;
}

CvDataFile::GuardedWrite CvDataFile::writeRecordIfUnchanged(qint64 n, const CV_Record& record,
                                                            const std::optional<QByteArray>& seen) {
    return spliceRecord(n, record, &seen);
}

CvDataFile::GuardedWrite CvDataFile::spliceRecord(qint64 n, const CV_Record& record,
                                                  const std::optional<QByteArray>* seen) {
    m_error.clear();
    const QByteArray bytes = record.toBytes();
    if (bytes.size() != kRecordSize) {
        m_error = QStringLiteral("The record is %1 bytes long instead of %2")
                      .arg(bytes.size())
                      .arg(kRecordSize);
        return GuardedWrite::Failed;
    }
    const std::optional<QByteArray> content = contentOnDisk(true);
    if (!content)
        return GuardedWrite::Failed;

    // The check and the write work on the same bytes, read once.
    const qint64 count = content->size() / kRecordSize;
    const qsizetype offset = qsizetype(n - 1) * kRecordSize;
    if (!seen) {
        if (n < 1 || n > count + 1) {
            m_error = QStringLiteral("Record %1 cannot be written: the data file holds %2 records")
                          .arg(n)
                          .arg(count);
            return GuardedWrite::Failed;
        }
    } else if (!(*seen ? n >= 1 && n <= count && content->mid(offset, kRecordSize) == **seen
                       : n == count + 1)) {
        m_error = QStringLiteral("Record %1 of the data file is not what was last read or written "
                                 "there: another program replaced or changed the file")
                      .arg(n);
        return GuardedWrite::ChangedOnDisk;
    }
    // Record n takes bytes (n - 1) * 1700 to n * 1700; whatever lies before
    // and after stays as it was.
    return replaceContent(content->left(offset) + bytes + content->mid(offset + kRecordSize))
               ? GuardedWrite::Written
               : GuardedWrite::Failed;
}

std::optional<QByteArray> CvDataFile::readContent(bool forWriting) const {
    m_error.clear();
    return contentOnDisk(forWriting);
}

bool CvDataFile::replaceWholeContent(const QByteArray& expected, const QByteArray& content) {
    m_error.clear();
    const std::optional<QByteArray> current = contentOnDisk(true);
    if (!current)
        return false;
    if (*current != expected) {
        m_error = QStringLiteral("The data file is not what was read a moment ago: another "
                                 "program changed it");
        return false;
    }
    return replaceContent(content);
}

QString CvDataFile::path() const {
    return m_path;
}

QString CvDataFile::missingLinkTarget() const {
    if (!isBrokenLink(m_path))
        return {};
    return missingTargetOfBrokenLink(m_path);
}

FileKind CvDataFile::unusableKind() const {
    return m_kind;
}

QString CvDataFile::errorString() const {
    return m_error;
}

} // namespace cv
