// CvDataFile: the data file "CVDat.MRV" that holds the stored CVs, one
// CV_Record of 1700 bytes after another (record n from byte (n - 1) * 1700, no
// header). The file stays open for reading between commands; every write
// replaces the whole file through a temporary file in the same folder, so the
// file always holds either the old records or the new ones.
//
// Two ways of use: the window keeps the file open and reads and writes one
// record at a time (open, recordCount, readRecord, writeRecord); a program
// that works on the whole file at once (cvtool, the CV library) reads it
// with readAll and changes it with appendRecords and deleteRecord, which
// need the file neither open nor present. Every write counts the records
// from the file on disk at the time of the call.
#pragma once

#include "platform/safe_file.h"
#include "store/cv_record.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace cv {

class CvDataFile {
public:
    // The name of the data file in the program folder.
    static QString fileName();
    // The data file in a program folder (separator rule of
    // programFolderWithSeparator).
    static QString pathInFolder(const QString& folder);

    // The whole file as it is on disk: its whole records in order, and the
    // bytes after the last of them (a record cut short; usually none).
    struct Contents {
        std::vector<CV_Record> records;
        QByteArray trailingBytes;
    };

    // What appendRecords and deleteRecord did.
    enum class Change {
        Done,       // written
        StoreFull,  // the file would hold more than kMaxStoredCvs records
        NotARecord, // the record number is not one of the file's records
        Failed,     // the file could not be read or written: errorString()
    };

    explicit CvDataFile(const QString& path);
    CvDataFile(const CvDataFile&) = delete;
    CvDataFile& operator=(const CvDataFile&) = delete;

    // Opens the file for reading, creating it empty when it does not exist.
    // An open file is closed first and opened anew. On failure the file is
    // left closed and errorString() tells why.
    bool open();
    void close();
    bool isOpen() const;

    // Whole records in the data file as it is on disk at the time of the
    // call: its length / 1700, rounded down (bytes after the last whole
    // record are not counted). The length is read from the path afresh, not
    // from the open handle: another program's write replaces the file, and
    // a handle opened before it still sees the old one. -1 when not open or
    // when the length cannot be read.
    qint64 recordCount() const;

    // Record n, counted from 1, from the open file (the file as it was when
    // opened: open() again to read another program's writes); nullopt when
    // the file is not open, n is not a whole record of it, or the read fails.
    std::optional<CV_Record> readRecord(qint64 n) const;
    // The same record as its 1700 bytes on disk.
    std::optional<QByteArray> readRecordBytes(qint64 n) const;

    // Writes record n: overwrites it when n <= the record count, adds it at
    // the end when n == count + 1; any other n is refused. The count is taken
    // from the file on disk at the time of the call, whether or not the file
    // is open here. Bytes after the last whole record stay where they are
    // unless the new record covers them. All or nothing: the new content goes
    // to a temporary file that replaces the old one only once it is complete
    // and on disk. An open file is reopened on the new content; a closed one
    // stays closed. Returns false, with the file unchanged, on any failure.
    // (When the write succeeded but the reopen failed, returns true with the
    // file closed and errorString() set.)
    bool writeRecord(qint64 n, const CV_Record& record);

    // What writeRecordIfUnchanged did.
    enum class GuardedWrite {
        Written,
        ChangedOnDisk, // record n is not what the caller saw there; nothing written
        Failed,        // the file could not be read or written: errorString()
    };

    // Writes record n as writeRecord() does, but only while the file on disk
    // still holds at record n what the caller last read or wrote there, so
    // that a file replaced or changed by another program since (a backup
    // restored, a copy from another machine) never loses the CV that now
    // stands there. seen holds those 1700 bytes, or is nullopt when the
    // caller saw no record n: n must then be the record count + 1, a record
    // added at the end. Otherwise nothing is written and ChangedOnDisk is
    // returned.
    GuardedWrite writeRecordIfUnchanged(qint64 n, const CV_Record& record,
                                        const std::optional<QByteArray>& seen);

    // Reads the whole file from its path as it is on disk now, whether or
    // not it is open here; never creates it. A missing file, or a symbolic
    // link to nothing, holds no record. nullopt, with errorString(), when
    // something stands at the path but cannot be read (a folder of that
    // name, a file without read permission).
    std::optional<Contents> readAll() const;

    // The whole records of a data file's content, decoded.
    static std::vector<CV_Record> recordsOf(const QByteArray& content);

    // The owner names (field 6, without the spaces around it) of records 1
    // to count of the open file, as the Open menu lists them; only that
    // field of each record is decoded. Stops at the first record that cannot
    // be read: the list is then shorter than count, errorString() says why.
    QStringList ownerNames(qint64 count) const;

    // Adds records after the last whole record of the file on disk, in
    // order, all of them or none. Bytes after the last whole record are
    // covered by the new records as far as they reach, and stay after them
    // otherwise (as writeRecord does for one). StoreFull, with nothing
    // written, when the file would then hold more than kMaxStoredCvs
    // records; an empty list writes nothing and is Done. A missing file is
    // made. An open file is reopened on the new content, as by writeRecord.
    Change appendRecords(const std::vector<CV_Record>& records);

    // Removes record n (counted from 1) of the file on disk, all or
    // nothing: the records after it move up by one, and the bytes after
    // the last whole record move with them. NotARecord, with nothing
    // written, when n is not 1 to the record count. An open file is
    // reopened on the new content.
    Change deleteRecord(qint64 n);

    // The bytes of the file on disk now (empty for a missing file), as
    // readAll() reads them; nullopt with errorString() and unusableKind()
    // when something stands at the path that cannot be read. forWriting
    // also refuses a symbolic link to nothing, where a write would make a
    // file at the link's target.
    std::optional<QByteArray> readContent(bool forWriting = false) const;

    // Replaces the whole file with content, all or nothing, provided that
    // it still holds expected (the bytes the caller read, under the folder
    // lock); false with errorString() otherwise or on failure. An open file
    // is reopened on the new content.
    bool replaceWholeContent(const QByteArray& expected, const QByteArray& content);

    QString path() const;

    // Where the data file's name is a symbolic link whose target does not
    // exist: the absolute path of that missing target (at the end of a
    // chain of links); empty otherwise. open() and writeRecord() refuse such
    // a link rather than make a file at its target.
    QString missingLinkTarget() const;

    // Where the last open(), readAll() or a write failed because something
    // other than a regular file stands at the data file's name (a folder, a
    // named pipe, a device, a socket; after links): its kind. Such a file is
    // never opened, since opening a named pipe or a device can wait for
    // ever, and never replaced. Regular otherwise.
    FileKind unusableKind() const;

    // Why the last open(), readRecord(), writeRecord(), readAll(),
    // ownerNames(), appendRecords() or deleteRecord() failed: the system's
    // message where the system refused, else a short English description.
    // Empty after one of them succeeded.
    QString errorString() const;

private:
    bool openForReading(QString* reason);
    // Whole records in the file as the open handle sees it.
    qint64 openRecordCount() const;
    // The bytes of the file on disk now; empty for a missing file. nullopt
    // with m_error set when it cannot be read, or (forWriting) when it is
    // a symbolic link to nothing, where a write would make a file at the
    // link's target.
    std::optional<QByteArray> contentOnDisk(bool forWriting) const;
    // The one write of record n into the file, for writeRecord (seen is
    // nullptr: n may be any record or the one after the last) and
    // writeRecordIfUnchanged (seen is what the caller saw at n).
    GuardedWrite spliceRecord(qint64 n, const CV_Record& record,
                              const std::optional<QByteArray>* seen);
    // Replaces the file's content all or nothing, and reopens an open file
    // on the new content.
    bool replaceContent(const QByteArray& content);

    QString m_path;
    mutable QFile m_file;
    mutable QString m_error;
    mutable FileKind m_kind = FileKind::Regular;
};

} // namespace cv
