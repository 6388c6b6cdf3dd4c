// Fuzz target: any 1700 bytes read as a stored record, put on the screen and
// turned back into a record. Invariants: every field is 50 characters and a
// record is 1700 bytes; the record gives back the bytes it was read from
// (missing bytes as spaces); the screen holds trimmed texts of at most 50
// characters, a list item and exactly one English level; and a screen made
// from a record is stored and read back unchanged.
#include "fuzz_check.h"
#include "platform/text.h"
#include "store/cv_record.h"

#include <cstddef>
#include <cstdint>

using namespace cv;

namespace {

bool sameScreen(const CvScreen& a, const CvScreen& b) {
    return a.text == b.text && a.comboIndex == b.comboIndex && a.comboText == b.comboText &&
           a.option == b.option;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data),
                           qsizetype(qMin<std::size_t>(size, kRecordSize)));
    const CV_Record record = CV_Record::fromBytes(bytes);
    for (const QString& field : record.field)
        FUZZ_CHECK(field.size() == kFieldWidth, field);
    const QByteArray back = record.toBytes();
    FUZZ_CHECK(back.size() == kRecordSize, QString::number(back.size()));
    FUZZ_CHECK(back == bytes + QByteArray(kRecordSize - bytes.size(), ' '),
               QString::fromLatin1(back.toHex()));

    CvScreen screen = CvScreen::atStartUp();
    screenFromRecord(record, screen);
    for (const QString& text : screen.text) {
        FUZZ_CHECK(text.size() <= kFieldWidth, text);
        FUZZ_CHECK(trimSpaces(text) == text, text);
    }
    FUZZ_CHECK(screen.comboIndex >= 0 && screen.comboIndex < kComboItemCount,
               QString::number(screen.comboIndex));
    FUZZ_CHECK(screen.comboText == comboItemText(screen.comboIndex), screen.comboText);
    int levels = 0;
    for (bool set : screen.option)
        levels += set ? 1 : 0;
    FUZZ_CHECK(levels == 1, QString::number(levels));

    const CV_Record stored = recordFromScreen(screen);
    const QByteArray storedBytes = stored.toBytes();
    FUZZ_CHECK(storedBytes.size() == kRecordSize, QString::number(storedBytes.size()));
    CvScreen reread = CvScreen::atStartUp();
    screenFromRecord(CV_Record::fromBytes(storedBytes), reread);
    FUZZ_CHECK(sameScreen(reread, screen), QString::fromLatin1(storedBytes.toHex()));
    return 0;
}
