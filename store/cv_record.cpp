#include "store/cv_record.h"

#include "platform/codepage.h"
#include "platform/text.h"

namespace cv {

namespace {

// Numeric value of a selection-code character: its digit value, or 0 for
// anything that is not an ASCII digit (a space or '-' gives 0).
int selectionDigit(const QString& field, int position) {
    if (position >= field.size())
        return 0;
    const QChar c = field.at(position);
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    return 0;
}

} // namespace

CvScreen CvScreen::atStartUp() {
    // Made once: every reader of a stored CV starts from it, and its texts
    // are shared by every copy.
    static const CvScreen startUp = [] {
        CvScreen screen;
        for (int j = 0; j < kCvLabCount; ++j)
            screen.cvLab[j] = cvLabCaption(j);
        for (int i = 0; i < kOptionCount; ++i)
            screen.optionCaption[i] = cv::optionCaption(i);
        return screen;
    }();
    return startUp;
}

int CvScreen::englishLevel() const {
    for (int i = 0; i < kOptionCount; ++i) {
        if (option[i])
            return i;
    }
    return 0;
}

CV_Record::CV_Record() {
    field.fill(QString(kFieldWidth, u' '));
}

QByteArray CV_Record::toBytes() const {
    QByteArray bytes;
    bytes.reserve(kRecordSize);
    for (const QString& f : field)
        bytes += encodeCp1256Record(fitToWidth(f, kFieldWidth));
    return bytes;
}

CV_Record CV_Record::fromBytes(const QByteArray& bytes) {
    CV_Record record;
    for (int k = 0; k < kRecordFieldCount; ++k) {
        const QByteArray chunk = bytes.mid(qsizetype(k) * kFieldWidth, kFieldWidth);
        record.field[k] = fitToWidth(decodeCp1256(chunk), kFieldWidth);
    }
    return record;
}

QString recordOwnerName(const CV_Record& record) {
    return trimSpaces(record.field[kOwnerNameField]);
}

CV_Record recordFromScreen(const CvScreen& screen) {
    CV_Record record;
    for (int k = 0; k < kTextFieldCount; ++k)
        record.field[k] = fitToWidth(trimSpaces(screen.text[k]), kFieldWidth);
    const QString code =
        QString::number(screen.comboIndex) + QString::number(screen.englishLevel());
    record.field[kTextFieldCount] = fitToWidth(code, kFieldWidth);
    return record;
}

std::vector<int> fieldsCutToWidth(const CvScreen& screen) {
    std::vector<int> cut;
    for (int k = 0; k < kTextFieldCount; ++k) {
        if (trimSpaces(screen.text[k]).size() > kFieldWidth)
            cut.push_back(k);
    }
    return cut;
}

void screenFromRecord(const CV_Record& record, CvScreen& screen) {
    for (int k = 0; k < kTextFieldCount; ++k)
        screen.text[k] = trimSpaces(record.field[k]);
    const QString& code = record.field[kTextFieldCount];
    const int listIndex = selectionDigit(code, 0);
    if (listIndex < kComboItemCount) {
        screen.comboIndex = listIndex;
        screen.comboText = comboItemText(listIndex);
    }
    const int level = selectionDigit(code, 1);
    if (level < kOptionCount) {
        for (int i = 0; i < kOptionCount; ++i)
            screen.option[i] = (i == level);
    }
}

CvScreen screenOfOpenedRecord(const CV_Record& record, CvScreen openedOn) {
    screenFromRecord(record, openedOn);
    return openedOn;
}

qsizetype cvCharacterCount(const std::array<QString, kTextFieldCount>& text) {
    qsizetype total = 0;
    for (const QString& t : text)
        total += trimSpaces(t).size();
    return total;
}

bool cvIsComplete(const std::array<QString, kTextFieldCount>& text) {
    return cvCharacterCount(text) >= 100;
}

bool cvHasOwnerName(const std::array<QString, kTextFieldCount>& text) {
    return trimSpaces(text[kOwnerNameField]).size() >= 3;
}

} // namespace cv
