// Tests of cvtool pdf with its renderer cvtool-pdf (Qt WebEngine): A4 pages
// with 15 mm margins, the Arabic faces embedded, the owner name found in the
// text layer in reading order, design 4's text read section by section, the
// default file name, a failed write, the window's designs on as few pages as
// their lines need (no blank page, no heading alone at a page's foot), CVs
// whose fields carry markup that would reach a loopback listener, navigate
// or run, and cvtool-pdf's own command line.
// Read back with poppler's pdfinfo, pdffonts and pdftotext.
#include "export/html_export.h"
#include "platform/text.h"
#include "store/cv_datafile.h"
#include "store/cv_record.h"
#include "support/cvtool_run.h"
#include "support/program_run.h"
#include "support/test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace cvtest;

class TestCvtoolPdf : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pdfOfEachDesign_data();
    void pdfOfEachDesign();
    void design4TextInPageOrder();
    void defaultFileBesideThePage();
    void failedWriteLeavesNoFile();
    void everyWordComesBack_data();
    void everyWordComesBack();
    void noLinePrintsOverAnother_data();
    void noLinePrintsOverAnother();
    void pagesWithoutWaste_data();
    void pagesWithoutWaste();
    void hostileCvReachesNothing_data();
    void hostileCvReachesNothing();
    void helperCommandLine_data();
    void helperCommandLine();
    void helperNeverWritesTheFoldersOwnFiles_data();
    void helperNeverWritesTheFoldersOwnFiles();
};

namespace {

constexpr double kA4Width = 595.28; // points
constexpr double kA4Height = 841.89;
constexpr double kMargin = 15 * 72 / 25.4;

// pdftotext marks the direction of its runs with U+202A to U+202E; the
// tatweel, which only draws a letter longer, design 4 leaves out of names.
QString comparable(QString text) {
    text.remove(QRegularExpression(u"[\u202A-\u202E\u0640]"_s));
    return text;
}

// A text with no white space: pdftotext breaks some Arabic words in two
// ("بكالور يوس").
QString withoutSpaces(QString text) {
    text.remove(QRegularExpression(u"\\s"_s));
    return text;
}

// The words of a text: its runs of letters, marks and digits, tatweels left
// out.
QStringList wordsOf(QString text) {
    text.remove(QChar(0x0640));
    return text.split(QRegularExpression(u"[^\\p{L}\\p{M}\\p{N}]+"_s), Qt::SkipEmptyParts);
}

// The lines of a PDF as pdftotext lays them out, each its page and box.
struct LineBox {
    int page = 0;
    QRectF box;
    QString text;
};

QList<LineBox> lineBoxes(const QString& pdf) {
    const QString layout = cvtest::outputOf(u"pdftotext"_s, {u"-bbox-layout"_s, pdf, u"-"_s});
    QList<LineBox> lines;
    const QStringList pages = layout.split(u"<page "_s);
    const QRegularExpression line(u"<line xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                                  u"xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">(.*?)</line>"_s,
                                  QRegularExpression::DotMatchesEverythingOption);
    for (qsizetype p = 1; p < pages.size(); ++p) {
        for (const QRegularExpressionMatch& m : line.globalMatch(pages[p])) {
            const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
            const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
            QString text = m.captured(5);
            text.remove(QRegularExpression(u"<[^>]*>"_s));
            lines.append({int(p), QRectF(topLeft, bottomRight), text.simplified()});
        }
    }
    return lines;
}

// The pairs of lines, each as "text | text", whose boxes on one page share
// any ink: more than a point of width and more than a quarter of the lower
// line's height; boxes that only touch, side by side or one above the
// other, are no pair.
QStringList overlappingLines(const QList<LineBox>& lines) {
    QStringList over;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        for (qsizetype j = i + 1; j < lines.size(); ++j) {
            const LineBox& a = lines[i];
            const LineBox& b = lines[j];
            const QRectF common = a.box.intersected(b.box);
            if (a.page == b.page && common.width() > 1 &&
                common.height() > 0.25 * qMin(a.box.height(), b.box.height()))
                over << a.text + u" | "_s + b.text;
        }
    }
    return over;
}

// The number of pages of a PDF, as pdfinfo reads it; 0 when it cannot.
int pageCount(const QString& pdf) {
    const auto pages =
        QRegularExpression(u"\nPages: +([0-9]+)\n"_s).match(cvtest::outputOf(u"pdfinfo"_s, {pdf}));
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

// A CV whose every field holds 50 characters: words that wrap in the
// narrow cells of designs 1 to 3.
cv::CV_Record longFieldsRecord() {
    cv::CvScreen screen = cv::CvScreen::atStartUp();
    const QString words = u"مهندس برمجيات في شركة الاتصالات السعودية Senior Developer "_s;
    for (int k = 0; k < cv::kTextFieldCount; ++k)
        screen.text[k] = (words + words).mid(k % 7, cv::kFieldWidth);
    return cv::recordFromScreen(screen);
}

// A CV whose first 25 fields hold 50 characters each and the rest nothing:
// design 3 prints its last line a few points above the second page's foot,
// where the page's bottom margin no longer fits.
cv::CV_Record endsAtAPageFootRecord() {
    cv::CvScreen screen = cv::CvScreen::atStartUp();
    const QString words = u"مهندس برمجيات في شركة الاتصالات السعودية Senior Developer "_s;
    for (int k = 0; k < 25; ++k)
        screen.text[k] = (words + words).mid(k * 5 % 23, cv::kFieldWidth);
    screen.text[cv::kOwnerNameField] = u"سارة الخالدي"_s;
    return cv::recordFromScreen(screen);
}

// An Arabic CV whose every field holds Arabic words up to its 50
// characters, each field from the next word of a sentence on.
cv::CV_Record longArabicFieldsRecord() {
    const QStringList words =
        u"سافر الطالب إلى الرياض بعد رحلة طويلة لدراسة بكالوريوس اللغة الإنجليزية في جامعة الملك "
        u"سعود ثم عمل مهندس برمجيات في شركة الاتصالات السعودية"_s.split(u' ');
    cv::CvScreen screen = cv::CvScreen::atStartUp();
    for (int k = 0; k < cv::kTextFieldCount; ++k) {
        QString field;
        for (qsizetype w = k % words.size();; ++w) {
            const QString word = words[w % words.size()];
            if (field.size() + 1 + word.size() > cv::kFieldWidth)
                break;
            field += (field.isEmpty() ? QString() : u" "_s) + word;
        }
        screen.text[k] = field;
    }
    return cv::recordFromScreen(screen);
}

// An Arabic CV with Latin words, numbers and an e-mail inside its values.
cv::CV_Record latinInArabicRecord() {
    cv::CvScreen screen = completeScreen(u"سارة Sara الخالدي"_s);
    screen.text[cv::kEmailField] = u"sara.k@example.com"_s;
    screen.text[cv::kSkillsField] = u"برمجة Python و SQL وتحليل البيانات Excel"_s;
    screen.text[cv::kEducationFields[0]] = u"ماجستير MBA جامعة الملك عبدالعزيز 2019"_s;
    screen.text[cv::kExperienceFields[0]] = u"محللة بيانات في Aramco منذ 2020"_s;
    screen.text[cv::kBirthPlaceField] = u"الرياض Riyadh"_s;
    return cv::recordFromScreen(screen);
}

cv::CV_Record arabicNamedRecord() {
    cv::CvScreen screen = completeScreen(u"يوسف عبدالله الحارثي"_s);
    screen.text[5] = u"yousef@example.com"_s;
    return cv::recordFromScreen(screen);
}

} // namespace

void TestCvtoolPdf::initTestCase() {
    for (const QString& tool : {u"pdfinfo"_s, u"pdffonts"_s, u"pdftotext"_s})
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
                 qPrintable(tool + u" is missing: install poppler-utils (scripts/setup.sh)"_s));
}

void TestCvtoolPdf::pdfOfEachDesign_data() {
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("design");
    QTest::addColumn<QStringList>("names"); // pieces of the owner name, as read
    for (int design = 1; design <= 5; ++design) {
        const QByteArray d = QByteArray::number(design);
        QTest::newRow("full CV, design " + d)
            << 1 << design << QStringList{u"عـلي أحمد"_s, u"Ali Ahmad"_s};
        QTest::newRow("Arabic name, design " + d)
            << 2 << design << QStringList{u"يوسف عبدالله الحارثي"_s};
    }
}

void TestCvtoolPdf::pdfOfEachDesign() {
    QFETCH(int, record);
    QFETCH(int, design);
    QFETCH(QStringList, names);
    QTemporaryDir dir;
    QVERIFY(
        writeDataFile(dir.path(), {cv::recordFromScreen(cvtest::loadFixture(u"full_cv.fields"_s)),
                                   arabicNamedRecord()}));
    const QString pdf = dir.filePath(u"cv.pdf"_s);
    const Run run = runIn(dir.path(), {u"pdf"_s, QString::number(record), u"--design"_s,
                                       QString::number(design), u"-o"_s, pdf});
    QVERIFY2(run.status == 0, qPrintable(run.errText()));
    QCOMPARE(run.outText(), pdf + u'\n');
    QVERIFY(readFile(pdf).startsWith("%PDF-"));
    // Only the PDF: the page it was made from stays in memory.
    QCOMPARE(entriesOf(dir.path()), (QStringList{cv::CvDataFile::fileName(), u"cv.pdf"_s}));

    const QString info = cvtest::outputOf(u"pdfinfo"_s, {pdf});
    const auto size =
        QRegularExpression(u"Page size: +([0-9.]+) x ([0-9.]+) pts \\(A4\\)"_s).match(info);
    QVERIFY2(size.hasMatch(), qPrintable(info));
    QVERIFY2(qAbs(size.captured(1).toDouble() - kA4Width) < 1, qPrintable(info));
    QVERIFY2(qAbs(size.captured(2).toDouble() - kA4Height) < 1, qPrintable(info));

    // Designs 4 and 5 are made to print the whole CV on one page.
    if (design >= 4)
        QVERIFY2(info.contains(QRegularExpression(u"Pages: +1\n"_s)), qPrintable(info));

    // The Arabic faces, embedded.
    const QString fonts = cvtest::outputOf(u"pdffonts"_s, {pdf});
    // Designs 1 to 3 name the Windows faces, design 4 asks for Amiri: their
    // PDFs draw the Arabic letters with Noto Naskh Arabic, so that its words
    // come back whole (designs 1 to 3 draw the Latin letters, digits and
    // signs of "Traditional Arabic" with Amiri, as on screen); design 5
    // draws Latin with Liberation Serif, Arabic with Noto Naskh Arabic.
    const QStringList faces =
        design == 5   ? QStringList{u"LiberationSerif"_s, u"NotoNaskhArabic-Regular"_s}
        : design == 4 ? QStringList{u"NotoNaskhArabic-Regular"_s}
                      : QStringList{u"NotoNaskhArabic-Regular"_s, u"NotoNaskhArabic-Bold"_s};
    for (const QString& face : faces) {
        const auto line = QRegularExpression(u"\\+"_s + face + u" .* yes +yes +yes"_s).match(fonts);
        QVERIFY2(line.hasMatch(), qPrintable(face + u" not embedded:\n"_s + fonts));
    }
    if (design >= 4)
        QVERIFY2(!fonts.contains(u"Amiri"_s), qPrintable(fonts));

    // The owner name can be found: shaped letters that map back to the
    // characters, in reading order.
    const QString text =
        comparable(cvtest::outputOf(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s}));
    for (const QString& name : names)
        QVERIFY2(text.contains(comparable(name)),
                 qPrintable(name + u" not in:\n"_s + text.left(600)));

    // Every word between the side margins of 15 mm, and the middle of every
    // line between the top and bottom ones (a large face's ascent reaches
    // above its line, and so above the margin, in the designs that set the
    // line height to 0).
    const QString boxes = cvtest::outputOf(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    const QRegularExpression word(
        u"<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\""_s);
    int words = 0;
    double left = kA4Width, right = 0; // the text's edges
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const auto m = it.next();
        ++words;
        left = qMin(left, m.captured(1).toDouble());
        right = qMax(right, m.captured(3).toDouble());
        const double middle = (m.captured(2).toDouble() + m.captured(4).toDouble()) / 2;
        QVERIFY2(m.captured(1).toDouble() >= kMargin - 0.5 &&
                     m.captured(3).toDouble() <= kA4Width - kMargin + 0.5 && middle >= kMargin &&
                     middle <= kA4Height - kMargin,
                 qPrintable(m.captured(0)));
    }
    QVERIFY(words > 20);
    // The margins are 15 mm, not more: the lines of design 5 (left to
    // right) begin at the left margin, those of design 4 (right to left) at
    // the right one, each within the side bearing of a letter.
    if (design == 5)
        QVERIFY2(left - kMargin < 1.5, qPrintable(QString::number(left - kMargin)));
    if (design == 4)
        QVERIFY2(kA4Width - kMargin - right < 1.5,
                 qPrintable(QString::number(kA4Width - kMargin - right)));
}

// What a text tool reads of design 4 follows the page: the contact items in
// their order before the first heading, then each heading followed by its
// own entries before the next heading, the labelled rows (languages,
// personal details) included. Each entry is looked for by an Arabic piece of
// its text, since pdftotext may put a line's Latin runs elsewhere in it.
void TestCvtoolPdf::design4TextInPageOrder() {
    QTemporaryDir dir;
    QVERIFY(writeDataFile(dir.path(),
                          {cv::recordFromScreen(cvtest::loadFixture(u"full_cv.fields"_s))}));
    const QString pdf = dir.filePath(u"cv.pdf"_s);
    const Run run = runIn(dir.path(), {u"pdf"_s, u"1"_s, u"--design"_s, u"4"_s, u"-o"_s, pdf});
    QVERIFY2(run.status == 0, qPrintable(run.errText()));
    const QString text =
        comparable(cvtest::outputOf(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s}));
    QVERIFY(!text.isEmpty());
    // The telephone of the fixture, its digits and dash in the typed order.
    QVERIFY2(text.contains(u"011-4567890"_s), qPrintable(text));

    struct Section {
        QString heading; // empty for the header
        QStringList entries;
    };
    const QList<Section> sections = {
        {{},
         {u"رقم الهاتف"_s, u"رقم الجوال"_s, u"البريد الإلكتروني"_s, u"رقم الفاكس"_s,
          u"النداء الآلي"_s}},
        {u"الهدف"_s, {u"العمل في بيئة متطورة"_s}},
        {u"الخبرات العملية"_s, {u"مبرمج في شركة الاتصالات"_s, u"مهندس برمجيات أول"_s}},
        {u"المستوى التعليمي"_s,
         {u"بكالوريوس علوم الحاسب"_s, u"جامعة الملك سعود"_s, u"الثانوية العامة"_s,
          u"دورة اللغة الإنجليزية"_s}},
        {u"المؤهلات العلمية"_s, {u"شهادة سيسكو"_s, u"شهادة مايكروسوفت"_s}},
        {u"المهارات المكتسبة"_s, {u"برمجة"_s}},
        {u"اللغات"_s, {u"اللغة الأم"_s, u"اللغة الإنجليزية"_s, u"لغات أخرى"_s}},
        {u"الجوائز المسلمه"_s, {u"جائزة التميز"_s, u"الموظف المثالي"_s}},
        {u"معلومات شخصية"_s,
         {u"الحالة الإجتماعية"_s, u"الجنسية"_s, u"تاريخ الميلاد"_s, u"مكان الميلاد"_s}},
        {u"الهوايات"_s, {u"القراءة"_s, u"السباحة"_s, u"الشطرنج"_s}},
        {u"المعرفين"_s, {u"خالد سالم"_s, u"سعد الحربي"_s}},
    };

    const QString packed = withoutSpaces(text);
    const auto where = [&text](const QString& what) {
        return what + u" out of order in:\n"_s + text;
    };
    // Where each heading starts, looked for after the one before.
    QList<qsizetype> starts;
    qsizetype next = 0;
    for (const Section& section : sections) {
        if (section.heading.isEmpty()) {
            starts << 0;
            continue;
        }
        const qsizetype at = packed.indexOf(withoutSpaces(section.heading), next);
        QVERIFY2(at >= 0, qPrintable(where(section.heading)));
        starts << at;
        next = at + 1;
    }
    for (qsizetype s = 0; s < sections.size(); ++s) {
        const qsizetype end = s + 1 < sections.size() ? starts[s + 1] : packed.size();
        qsizetype from = starts[s] + withoutSpaces(sections[s].heading).size();
        for (const QString& entry : sections[s].entries) {
            const qsizetype at = packed.indexOf(withoutSpaces(entry), from);
            QVERIFY2(at >= from && at < end, qPrintable(where(entry)));
            from = at + 1;
        }
    }
}

void TestCvtoolPdf::defaultFileBesideThePage() {
    QTemporaryDir dir;
    const cv::CV_Record record = arabicNamedRecord();
    QVERIFY(writeDataFile(dir.path(), {record}));
    const Run run = runIn(dir.path(), {u"pdf"_s, u"1"_s, u"--design"_s, u"2"_s});
    QVERIFY2(run.status == 0, qPrintable(run.errText()));
    const QString expected = dir.filePath(u"يوسف عبدالله الحارثي2.pdf"_s);
    QCOMPARE(run.outText(), expected + u'\n');
    QVERIFY(readFile(expected).startsWith("%PDF-"));
    QCOMPARE(entriesOf(dir.path()),
             (QStringList{cv::CvDataFile::fileName(), QFileInfo(expected).fileName()}));
}

void TestCvtoolPdf::failedWriteLeavesNoFile() {
    QTemporaryDir dir;
    QVERIFY(writeDataFile(dir.path(), {arabicNamedRecord()}));
    const QString pdf = dir.filePath(u"missing/cv.pdf"_s);
    const Run run = runIn(dir.path(), {u"pdf"_s, u"1"_s, u"--design"_s, u"1"_s, u"-o"_s, pdf});
    QCOMPARE(run.status, 3);
    QVERIFY2(run.errText().contains(u"cvtool: cvtool-pdf: cannot write "_s + pdf),
             qPrintable(run.errText()));
    QVERIFY2(run.errText().contains(u"no PDF was written"_s), qPrintable(run.errText()));
    QCOMPARE(entriesOf(dir.path()), QStringList{cv::CvDataFile::fileName()});
}

void TestCvtoolPdf::everyWordComesBack_data() {
    QTest::addColumn<int>("design");
    QTest::addColumn<QByteArray>("record"); // its 1700 bytes
    // The fields whose every word comes back as a word of the text as often
    // as they hold it; the others' words at least once. pdftotext joins a
    // right-to-left run to a left-to-right word or number that follows it
    // on the same line ("أحمدAli"), whatever the face, where the run and
    // the word both stand in one value.
    QTest::addColumn<QList<int>>("wholeFields");
    QList<int> allFields;
    for (int k = 0; k < cv::kTextFieldCount; ++k)
        allFields << k;
    // The labelled rows of design 5 whose values in the full CV are words
    // (the date of birth, "1990/05/14 م", is a number after a letter).
    const QList<int> labelledRows = {cv::kMotherTongueField, cv::kOtherLanguagesField,
                                     cv::kNationalityField, cv::kBirthPlaceField};
    const QByteArray fullCv =
        cv::recordFromScreen(cvtest::loadFixture(u"full_cv.fields"_s)).toBytes();
    for (int design = 1; design <= 5; ++design) {
        // Designs 1 to 3 write a field into the page as it is typed: the
        // full CV's "<Widgets>" is markup there.
        if (design >= 4)
            QTest::addRow("design %d, full Arabic CV", design)
                << design << fullCv << (design == 5 ? labelledRows : QList<int>());
        // In design 5 a line of Arabic values of the languages and the
        // labels between them reads as a right-to-left line, where a label's
        // last word joins the next value.
        QTest::addRow("design %d, 50 Arabic characters a field", design)
            << design << longArabicFieldsRecord().toBytes()
            << (design == 5 ? QList<int>() : allFields);
        QTest::addRow("design %d, Latin inside Arabic", design)
            << design << latinInArabicRecord().toBytes() << QList<int>();
    }
    QTest::newRow("design 5, English CV")
        << 5 << cv::recordFromScreen(cvtest::loadFixture(u"english_cv.fields"_s)).toBytes()
        << QList<int>();
}

// Every word of every field can be found in the PDF's text, whole: a
// search or a reader of CVs finds "الرياض", not "الر ياض" (from Amiri many
// words come back in two pieces), nor "سعوديDate" where a value meets the
// next label.
void TestCvtoolPdf::everyWordComesBack() {
    QFETCH(int, design);
    QFETCH(QByteArray, record);
    QFETCH(QList<int>, wholeFields);
    QTemporaryDir dir;
    QVERIFY(writeDataFile(dir.path(), {cv::CV_Record::fromBytes(record)}));
    const QString pdf = dir.filePath(u"cv.pdf"_s);
    const Run run =
        runIn(dir.path(), {u"pdf"_s, u"1"_s, u"--design"_s, QString::number(design), u"-o"_s, pdf});
    QVERIFY2(run.status == 0, qPrintable(run.errText()));
    const QString text =
        comparable(cvtest::outputOf(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s}));
    cv::CvScreen screen = cv::CvScreen::atStartUp();
    cv::screenFromRecord(cv::CV_Record::fromBytes(record), screen);
    QHash<QString, int> inText;
    for (const QString& word : wordsOf(text))
        ++inText[word];
    QHash<QString, int> inWholeFields;
    QStringList missing;
    int words = 0;
    for (int k = 0; k < cv::kTextFieldCount; ++k) {
        for (const QString& word : wordsOf(screen.text[k])) {
            ++words;
            if (wholeFields.contains(k))
                ++inWholeFields[word];
            else if (!text.contains(word))
                missing << word;
        }
    }
    for (auto it = inWholeFields.cbegin(); it != inWholeFields.cend(); ++it) {
        if (inText.value(it.key()) < it.value())
            missing << u"%1 (%2 of %3 times a word)"_s.arg(it.key())
                           .arg(inText.value(it.key()))
                           .arg(it.value());
    }
    QVERIFY(words > 20);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ') + u"\nnot in:\n"_s + text));
}

void TestCvtoolPdf::noLinePrintsOverAnother_data() {
    QTest::addColumn<int>("design");
    for (int design = 1; design <= 5; ++design)
        QTest::addRow("design %d", design) << design;
}

// No two lines of the PDF share any ink: their boxes may touch, side by
// side or one above the other, but not cover a quarter of a line's height.
void TestCvtoolPdf::noLinePrintsOverAnother() {
    QFETCH(int, design);
    QTemporaryDir dir;
    QVERIFY(writeDataFile(dir.path(), {longFieldsRecord()}));
    const QString pdf = dir.filePath(u"cv.pdf"_s);
    const Run run =
        runIn(dir.path(), {u"pdf"_s, u"1"_s, u"--design"_s, QString::number(design), u"-o"_s, pdf});
    QVERIFY2(run.status == 0, qPrintable(run.errText()));
    const QList<LineBox> lines = lineBoxes(pdf);
    QVERIFY(lines.size() > 20);
    const QStringList over = overlappingLines(lines);
    QVERIFY2(over.isEmpty(), qPrintable(over.join(u'\n')));
}

void TestCvtoolPdf::pagesWithoutWaste_data() {
    QTest::addColumn<int>("design");
    QTest::addColumn<QByteArray>("record"); // its 1700 bytes
    QTest::addColumn<int>("pages");         // at most
    const QByteArray fullCv =
        cv::recordFromScreen(cvtest::loadFixture(u"full_cv.fields"_s)).toBytes();
    const QByteArray longFields = longFieldsRecord().toBytes();
    for (int design = 1; design <= 3; ++design) {
        QTest::addRow("design %d, full CV", design) << design << fullCv << 2;
        QTest::addRow("design %d, 50 characters a field", design) << design << longFields << 3;
    }
    QTest::newRow("design 3, last line at a page's foot")
        << 3 << endsAtAPageFootRecord().toBytes() << 3;
}

// The window's designs on as few A4 pages as their lines need: the full CV
// on two, one whose every field is full on three; no page without text (a
// margin or a rule pushed onto a page of its own); no section heading as
// the last line of a page, apart from the entries under it; no line over
// another; and every word of every field in the text (the full CV's
// "<Widgets>" is markup in these pages, which the page does not show).
void TestCvtoolPdf::pagesWithoutWaste() {
    QFETCH(int, design);
    QFETCH(QByteArray, record);
    QFETCH(int, pages);
    QTemporaryDir dir;
    QVERIFY(writeDataFile(dir.path(), {cv::CV_Record::fromBytes(record)}));
    const QString pdf = dir.filePath(u"cv.pdf"_s);
    const Run run =
        runIn(dir.path(), {u"pdf"_s, u"1"_s, u"--design"_s, QString::number(design), u"-o"_s, pdf});
    QVERIFY2(run.status == 0, qPrintable(run.errText()));
    const int count = pageCount(pdf);
    QVERIFY(count >= 1);

    // The section headings as a page prints them, spaces and colons left out.
    const auto bare = [](QString text) {
        text.remove(QRegularExpression(u"[\\s:\u202A-\u202E\u0640]"_s));
        return text;
    };
    QStringList headings;
    for (const QString& heading :
         {u"معلومات شخصية"_s, u"المؤهلات العلمية"_s, u"الخبرات العملية"_s, u"المستوى التعليمي"_s,
          u"المهارات المكتسبة"_s, u"اللغة الأم"_s, u"اللغة الإنجليزية"_s, u"لغات أخرى"_s,
          u"الهدف"_s, u"الجوائز المسلمه"_s, u"المعرفين"_s, u"الهوايات"_s})
        headings << bare(heading);
    for (int page = 1; page <= count; ++page) {
        const QString text = cvtest::outputOf(u"pdftotext"_s, {u"-f"_s, QString::number(page),
                                                               u"-l"_s, QString::number(page),
                                                               u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s});
        QStringList lines = text.split(u'\n');
        lines.removeIf([&bare](const QString& line) { return bare(line).isEmpty(); });
        QVERIFY2(!lines.isEmpty(), qPrintable(u"page %1 of %2 is blank"_s.arg(page).arg(count)));
        if (page < count)
            QVERIFY2(!headings.contains(bare(lines.last())),
                     qPrintable(u"page %1 ends with the heading %2"_s.arg(page).arg(lines.last())));
    }

    QVERIFY2(count <= pages, qPrintable(u"%1 pages"_s.arg(count)));

    const QStringList over = overlappingLines(lineBoxes(pdf));
    QVERIFY2(over.isEmpty(), qPrintable(over.join(u'\n')));

    const QString text =
        comparable(cvtest::outputOf(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s}));
    cv::CvScreen screen = cv::CvScreen::atStartUp();
    cv::screenFromRecord(cv::CV_Record::fromBytes(record), screen);
    QStringList missing;
    int words = 0;
    for (const QString& field : screen.text) {
        for (const QString& word :
             wordsOf(QString(field).remove(QRegularExpression(u"<[^>]*>"_s)))) {
            ++words;
            if (!text.contains(word))
                missing << word;
        }
    }
    QVERIFY(words > 100);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ') + u"\nnot in:\n"_s + text));
}

void TestCvtoolPdf::hostileCvReachesNothing_data() {
    QTest::addColumn<int>("design");
    QTest::addColumn<QString>("markup"); // %1: the listener's http://127.0.0.1:PORT
    const QList<std::pair<const char*, QString>> cases = {
        {"image", u"<img src=%1/i>"_s},
        {"location", u"<script>location=\"%1\"</script>"_s},
        {"document.write", u"<script>document.write(\"SCRIPTED\")</script>"_s},
        {"endless loop", u"<script>for(;;);</script>"_s},
    };
    for (int design = 1; design <= 3; ++design) {
        for (const auto& [name, markup] : cases)
            QTest::addRow("design %d, %s", design, name) << design << markup;
    }
}

// The markup is stored in the skills field, at most 50 characters as the
// data file holds it, and written into the page as it is.
void TestCvtoolPdf::hostileCvReachesNothing() {
    QFETCH(int, design);
    QFETCH(QString, markup);
    QTcpServer listener;
    QVERIFY(listener.listen(QHostAddress(u"127.0.0.1"_s)));
    const QString field = markup.arg(u"http://127.0.0.1:%1"_s.arg(listener.serverPort()));
    QVERIFY(field.size() <= cv::kFieldWidth);
    cv::CvScreen screen = completeScreen(u"Hostile Markup"_s);
    screen.text[cv::kSkillsField] = field;
    QTemporaryDir dir;
    QVERIFY(writeDataFile(dir.path(), {cv::recordFromScreen(screen)}));
    const QString pdf = dir.filePath(u"cv.pdf"_s);
    const Run run =
        runIn(dir.path(), {u"pdf"_s, u"1"_s, u"--design"_s, QString::number(design), u"-o"_s, pdf});
    QVERIFY2(run.status == 0, qPrintable(run.errText()));
    // A connection made while cvtool ran waits in the listener's queue.
    QTest::qWait(100);
    QVERIFY(!listener.hasPendingConnections());
    const QString text =
        comparable(cvtest::outputOf(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s}));
    QVERIFY2(text.contains(u"Hostile Markup"_s), qPrintable(text.left(300)));
    QVERIFY(!text.contains(u"SCRIPTED"_s));
}

void TestCvtoolPdf::helperCommandLine_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err"); // the first line of standard error
    const QString usage =
        u"Usage: cvtool-pdf --charset CHARSET --output FILE [--folder FOLDER] < PAGE"_s;
    QTest::newRow("--help") << QStringList{u"--help"_s} << 0 << usage << QString();
    QTest::newRow("-h") << QStringList{u"-h"_s} << 0 << usage << QString();
    QTest::newRow("unknown option") << QStringList{u"--page"_s} << 2 << QString()
                                    << u"cvtool-pdf: unknown or incomplete argument --page"_s;
    QTest::newRow("--output without its value")
        << QStringList{u"--charset"_s, u"utf-8"_s, u"--output"_s} << 2 << QString()
        << u"cvtool-pdf: unknown or incomplete argument --output"_s;
    const QString oneOfThem = u"cvtool-pdf: --charset and one of --output and --text are needed"_s;
    QTest::newRow("no --output") << QStringList{u"--charset"_s, u"utf-8"_s} << 2 << QString()
                                 << oneOfThem;
    QTest::newRow("--output and --text")
        << QStringList{u"--charset"_s, u"utf-8"_s, u"--text"_s, u"--output"_s, u"x.pdf"_s} << 2
        << QString() << oneOfThem;
}

// What cvtool-pdf says on its own, before any page is read: the usage on
// standard output for help, on standard error after a wrong command line.
void TestCvtoolPdf::helperCommandLine() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const QString helper = QFileInfo(QStringLiteral(CVTOOL_PATH)).dir().filePath(u"cvtool-pdf"_s);
    const Run run = runTool(args, {}, helper);
    QCOMPARE(run.status, status);
    const QStringList errLines = run.errText().split(u'\n');
    const auto own = std::find_if(errLines.cbegin(), errLines.cend(), [](const QString& line) {
        return line.startsWith(u"cvtool-pdf:"_s) || line.startsWith(u"Usage:"_s);
    });
    if (out.isEmpty()) {
        QCOMPARE(run.outText(), QString());
        QVERIFY(own != errLines.cend());
        QCOMPARE(*own, err);
        QVERIFY2(run.errText().contains(u"Usage: cvtool-pdf --charset CHARSET --output FILE"_s),
                 qPrintable(run.errText()));
    } else {
        QCOMPARE(run.outText().section(u'\n', 0, 0), out);
        QVERIFY(run.outText().contains(u"15 mm"_s));
        QVERIFY2(own == errLines.cend(), qPrintable(run.errText()));
    }
}

void TestCvtoolPdf::helperNeverWritesTheFoldersOwnFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("the data file")
        << u"CVDat.MRV"_s
        << u"it is the data file of the program folder, which holds the stored CVs; name "
           u"another file"_s;
    QTest::newRow("the lock file")
        << u"CVDat.MRV.lock"_s
        << u"it is the lock file of the program folder, which the window holds while it runs; "
           u"name another file"_s;
}

// The helper (as the CV library starts it, with the program folder) keeps
// the PDF off that folder's data file and lock file whatever its output's
// name, and leaves them as they were.
void TestCvtoolPdf::helperNeverWritesTheFoldersOwnFiles() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(writeDataFile(dir.path(), {completeRecord(u"سارة أحمد"_s)}));
    const QString lock = dir.filePath(u"CVDat.MRV.lock"_s);
    QVERIFY(writeFile(lock, "4242\ncv-designer\nhost\n"));
    const QByteArray data = readFile(dataFileIn(dir.path()));
    const QString output = dir.filePath(name);
    const QString helper = QFileInfo(QStringLiteral(CVTOOL_PATH)).dir().filePath(u"cvtool-pdf"_s);
    const Run run =
        runTool({u"--charset"_s, u"utf-8"_s, u"--output"_s, output, u"--folder"_s, dir.path()},
                "<html><head></head><body>page</body></html>", helper);
    QCOMPARE(run.status, 3);
    QVERIFY2(run.errText().contains(u"cvtool-pdf: cannot write "_s + output + u": "_s + reason),
             qPrintable(run.errText()));
    QCOMPARE(readFile(dataFileIn(dir.path())), data);
    QCOMPARE(readFile(lock), QByteArray("4242\ncv-designer\nhost\n"));
}

QTEST_GUILESS_MAIN(TestCvtoolPdf)
#include "tst_cvtool_pdf.moc"
