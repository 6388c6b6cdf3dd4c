// CvDataFile: the data file "CVDat.MRV" that holds the stored CVs, one
// CV_Record of 1700 bytes after another (record n from byte (n - 1) * 1700, no
// header). The file stays open for reading between commands; every write
// replaces the whole file through a temporary file in the same folder, so the
// file always holds either the old records or the new ones.
#pragma once

#include "platform/safe_file.h"
#include "store/cv_record.h"

#include <QFile>
#include <QString>
#include <optional>

namespace cv {

class CvDataFile {
public:
    // The name of the data file in the program folder.
    static QString fileName();
    // The data file in a program folder (separator rule of
    // programFolderWithSeparator).
    static QString pathInFolder(const QString& folder);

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

    QString path() const;

    // Where the data file's name is a symbolic link whose target does not
    // exist: the absolute path of that missing target (at the end of a
    // chain of links); empty otherwise. open() and writeRecord() refuse such
    // a link rather than make a file at its target.
    QString missingLinkTarget() const;

    // Where the last open() or writeRecord() failed because something other
    // than a regular file stands at the data file's name (a folder, a named
    // pipe, a device, a socket; after links): its kind. Such a file is never
    // opened, since opening a named pipe or a device can wait for ever.
    // Regular otherwise.
    FileKind unusableKind() const;

    // Why the last open(), readRecord() or writeRecord() failed: the system's
    // message where the system refused, else a short English description.
    // Empty after one of them succeeded.
    QString errorString() const;

private:
    bool openForReading(QString* reason);
    // Whole records in the file as the open handle sees it.
    qint64 openRecordCount() const;

    QString m_path;
    mutable QFile m_file;
    mutable QString m_error;
    FileKind m_kind = FileKind::Regular;
};

} // namespace cv
