// Fuzz target: any 1700 bytes read as a stored record, exported as a JSON
// Resume document, written out as text, read in and imported, as
// export-json then import-json do. Invariants: the import takes the exact
// layer, stores it, makes no note but the one for a CV that is not complete,
// and gives back the very bytes the record was read
// from (missing bytes as spaces); a document of several records gives back
// each of them.
#include "fuzz_check.h"
#include "platform/text.h"
#include "resume/cv_json_resume.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

using namespace cv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data),
                     qsizetype(qMin<std::size_t>(size, kRecordSize)));
    bytes += QByteArray(kRecordSize - bytes.size(), ' ');
    const CV_Record record = CV_Record::fromBytes(bytes);

    const QByteArray one = resume::resumeText(resume::resumeFromRecord(record));
    const resume::ImportedFile file = resume::recordsFromResumeText(one, 1);
    FUZZ_CHECK(file.error.isEmpty(), file.error);
    FUZZ_CHECK(file.cvs.size() == 1, QString::number(file.cvs.size()));
    const resume::ImportedCv& cv = file.cvs[0];
    FUZZ_CHECK(cv.fromExactLayer, QString::fromUtf8(one));
    FUZZ_CHECK(cv.refusal == resume::Refusal::None, cv.refusalText);
    std::array<QString, kTextFieldCount> text;
    for (int k = 0; k < kTextFieldCount; ++k)
        text[size_t(k)] = trimSpaces(record.field[k]);
    const bool complete = cvIsComplete(text) && cvHasOwnerName(text);
    FUZZ_CHECK(complete ? cv.notes.empty()
                        : cv.notes.size() == 1 &&
                              cv.notes.at(0).kind == resume::ImportNote::Kind::StoredIncomplete,
               QString::number(cv.notes.size()));
    // A record's own document holds nothing more than the record: a backup
    // brought back makes no full CV.
    FUZZ_CHECK(!cv.needsFullCv, QString::fromUtf8(one));
    FUZZ_CHECK(cv.record.toBytes() == bytes, QString::fromLatin1(bytes.toHex()));

    // The same record twice, and its bytes reversed, in one array.
    QByteArray reversed = bytes;
    std::reverse(reversed.begin(), reversed.end());
    const std::vector<QJsonObject> documents = {
        resume::resumeFromRecord(record), resume::resumeFromRecord(CV_Record::fromBytes(reversed))};
    const resume::ImportedFile two =
        resume::recordsFromResumeText(resume::resumeText(documents), 2);
    FUZZ_CHECK(two.cvs.size() == 2, QString::number(two.cvs.size()));
    FUZZ_CHECK(two.cvs[0].record.toBytes() == bytes, QString::fromLatin1(bytes.toHex()));
    FUZZ_CHECK(two.cvs[1].record.toBytes() == reversed, QString::fromLatin1(reversed.toHex()));
    return 0;
}
