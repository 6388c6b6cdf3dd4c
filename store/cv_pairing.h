// The one rule that tells whether a record of the data file and the full CV
// kept at its place in the database are one CV, and the CV that reading them
// gives. The editor writes records only; the full CV remembers the record
// it was stored with, so that a record the editor has changed since is told
// apart from a record of another CV standing at that place (a delete or an
// import that another copy of the data file did not see, a data file or a
// database restored alone, a CV the editor typed over another).
#pragma once

#include "store/full_cv_database.h"
#include "store/whole_cv.h"

#include <QByteArray>

namespace cv {

enum class Pairing {
    Same,           // the record is the one the full CV was stored with
    EditedInEditor, // the same CV, some fields changed in the editor since
    AnotherCv,      // another CV: the record is read alone
};

// A record belongs to the full CV stored with storedWith when it is that
// record byte for byte, or when it has the same owner name (not empty) and
// at least half of the text fields that hold something in either record
// hold the same text in both: the editor changes a few fields of a CV, and
// a record of another CV differs in most.
Pairing pairingOf(const QByteArray& record, const QByteArray& storedWith);

// The CV that record n of the data file (its 1700 bytes) and the full CV at its place (if
// any) read as: for Same the full CV as stored; for EditedInEditor the full
// CV with the editor's changes put in, field by field (the fields the
// editor left keep their full texts); otherwise the record alone.
// withDocument false pairs them without reading the document: a CV with a
// full CV then has an empty document (for a reader that only needs to know
// which CVs have one). A document that cannot be read leaves the record
// alone.
WholeCv readCv(const QByteArray& record, const StoredFullCv* fullCv, bool withDocument = true);
// The same for a record already decoded from those bytes.
WholeCv readCv(const QByteArray& recordBytes, const CV_Record& record, const StoredFullCv* fullCv,
               bool withDocument = true);

} // namespace cv
