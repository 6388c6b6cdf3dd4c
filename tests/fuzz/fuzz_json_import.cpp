// Fuzz target: any bytes as the text of a JSON file that import-json reads.
// Invariants: the file is either refused as a whole (with a reason) or gives
// one CV per element; every record is 34 fields of 50 characters and 1700
// bytes; a refused CV says why and a stored one does not; a CV mapped from
// the schema's sections holds in its number fields only what they take and
// a selection code of a list item and an English level; and the record of a
// CV that can be stored comes back byte for byte through export and import.
#include "fuzz_check.h"
#include "resume/cv_json_resume.h"

#include <cstddef>
#include <cstdint>

using namespace cv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    const resume::ImportedFile file = resume::recordsFromResumeText(text);
    if (file.overCapacity) {
        FUZZ_CHECK(file.cvs.empty() && file.cvCount > kMaxStoredCvs && !file.error.isEmpty(),
                   QString::number(file.cvCount));
        return 0;
    }
    if (!file.error.isEmpty()) {
        FUZZ_CHECK(file.cvs.empty(), file.error);
        return 0;
    }
    FUZZ_CHECK(qsizetype(file.cvs.size()) == file.cvCount, QString::number(file.cvCount));
    for (const resume::ImportedCv& cv : file.cvs) {
        FUZZ_CHECK((cv.refusal == resume::Refusal::None) == cv.refusalText.isEmpty(),
                   cv.refusalText);
        for (const QString& field : cv.record.field)
            FUZZ_CHECK(field.size() == kFieldWidth, field);
        const QByteArray bytes = cv.record.toBytes();
        FUZZ_CHECK(bytes.size() == kRecordSize, QString::number(bytes.size()));
        // A CV refused before any field is read has no record to look at.
        if (cv.refusal == resume::Refusal::NotAnObject || cv.refusal == resume::Refusal::BadLayer ||
            cv.refusal == resume::Refusal::NotAResume)
            continue;
        if (!cv.fromExactLayer) {
            for (int k = 0; k < kTextFieldCount; ++k) {
                if (!isNumericField(k))
                    continue;
                for (QChar c : cv.record.field[k])
                    FUZZ_CHECK(numericFieldAccepts(c), cv.record.field[k]);
            }
            const QString code = cv.record.field[kTextFieldCount].left(2);
            FUZZ_CHECK(code.at(0) >= u'0' && code.at(0) < QChar(u'0' + kComboItemCount) &&
                           code.at(1) >= u'0' && code.at(1) < QChar(u'0' + kOptionCount),
                       code);
        }
        if (cv.refusal != resume::Refusal::None)
            continue;
        const resume::ImportedFile again =
            resume::recordsFromResumeText(resume::resumeText(resume::resumeFromRecord(cv.record)));
        FUZZ_CHECK(again.cvs.size() == 1 && again.cvs[0].record.toBytes() == bytes,
                   QString::fromLatin1(bytes.toHex()));
    }
    return 0;
}
