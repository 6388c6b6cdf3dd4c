#include "store/cv_datafile.h"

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
    m_kind = FileKind::Regular;
    QString reason;
    if (openForReading(&reason))
        return true;
    if (m_kind != FileKind::Missing && m_kind != FileKind::Regular) {
        // A folder, a named pipe, a device ...: never opened, never made.
        m_error = reason;
        return false;
    }
    m_kind = FileKind::Regular;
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
        m_error = m_kind == FileKind::Missing || m_kind == FileKind::Regular ? createError : reason;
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
    return openRegularFileForReading(m_file, m_path, &m_kind, reason);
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
    return CV_Record::fromBytes(bytes);
}

bool CvDataFile::writeRecord(qint64 n, const CV_Record& record) {
    m_error.clear();
    m_kind = FileKind::Regular;
    const QByteArray bytes = record.toBytes();
    if (bytes.size() != kRecordSize) {
        m_error = QStringLiteral("The record is %1 bytes long instead of %2")
                      .arg(bytes.size())
                      .arg(kRecordSize);
        return false;
    }

    // The file as it is on disk now; a missing file counts as empty, like
    // the file that open() would create.
    QByteArray content;
    {
        QFile current;
        FileKind kind = FileKind::Missing;
        QString reason;
        if (openRegularFileForReading(current, m_path, &kind, &reason)) {
            content = current.readAll();
            if (current.error() != QFileDevice::NoError) {
                m_error = current.errorString();
                return false;
            }
        } else if (kind != FileKind::Missing && kind != FileKind::Regular) {
            m_kind = kind;
            m_error = reason;
            return false;
        } else if (isBrokenLink(m_path)) {
            // Writing would make a file at the link's target.
            m_error = brokenLinkReason(m_path, reason);
            return false;
        } else if (QFileInfo::exists(m_path)) {
            m_error = reason;
            return false;
        }
    }

    const qint64 count = content.size() / kRecordSize;
    if (n < 1 || n > count + 1) {
        m_error = QStringLiteral("Record %1 cannot be written: the data file holds %2 records")
                      .arg(n)
                      .arg(count);
        return false;
    }

    // Record n takes bytes (n - 1) * 1700 to n * 1700; whatever lies before
    // and after stays as it was.
    const qsizetype offset = qsizetype(n - 1) * kRecordSize;
    const QByteArray updated = content.left(offset) + bytes + content.mid(offset + kRecordSize);

    if (!writeFileAtomically(m_path, updated, &m_error))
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

QString CvDataFile::path() const {
    return m_path;
}

QString CvDataFile::missingLinkTarget() const {
    if (!isBrokenLink(m_path))
        return {};
    return missingTargetOfBrokenLink(m_path);
}

FileKind CvDataFile::unusableKind() const {
    return m_kind == FileKind::Missing || m_kind == FileKind::Regular ? FileKind::Regular : m_kind;
}

QString CvDataFile::errorString() const {
    return m_error;
}

} // namespace cv
