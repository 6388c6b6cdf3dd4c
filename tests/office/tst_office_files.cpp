// The office files as word processors read them: every Word and
// OpenDocument file of a record-only CV and of a long full CV, in design 4
// and design 5, opened by LibreOffice headless (converted to PDF in one
// run, which must report no error) and read back with pdftotext: every word
// of the CV comes back, each line starts at the margin of its paragraph's
// direction (the right one in the Arabic CV), the bullets stand on that
// side of their items. Then a second reader: python-docx for the Word files
// and odfpy for the OpenDocument ones, which must find the named styles,
// the paragraphs' directions and the bulleted lists, with the texts in the
// order of the CV.
#include "office/office_cv.h"
#include "office/office_file.h"
#include "resume/cv_json_resume.h"
#include "support/full_cv.h"
#include "support/program_run.h"
#include "support/test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;
using namespace cvtest;
using cv::office::Language;
using cv::office::OfficeFormat;
using cv::office::ParagraphStyle;

class TestOfficeFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void libreOfficeReportsNoError();
    void everyWordComesBack_data();
    void everyWordComesBack();
    void linesStartAtTheirMargin_data();
    void linesStartAtTheirMargin();
    void bulletsStandOnTheStartSide_data();
    void bulletsStandOnTheStartSide();
    void wordReaderSeesStylesAndDirections_data();
    void wordReaderSeesStylesAndDirections();
    void openDocumentReaderSeesStylesAndDirections_data();
    void openDocumentReaderSeesStylesAndDirections();

private:
    QTemporaryDir m_dir;
    Run m_conversion;
};

namespace {

// A4 in points, and the margins of 15 mm.
constexpr double kPageWidth = 595.28;
constexpr double kMargin = 15 * 72 / 25.4;
constexpr double kLeftEdge = kMargin;
constexpr double kRightEdge = kPageWidth - kMargin;
// Where a list item's text starts (0.25 inch in from the margin), and how
// far from an edge a line may end.
constexpr double kListIndent = 18.0;
constexpr double kSlack = 1.5;

struct Sample {
    QString name; // the file's name without its ending
    cv::WholeCv cv;
    Language language;
    OfficeFormat format;
};

QList<Sample> samples() {
    const cv::WholeCv record = cv::WholeCv::ofRecord(completeRecord(u"خالد بن سعيد العمري"_s));
    QList<Sample> all;
    for (const auto& [name, cv] : {std::pair{u"record"_s, record}, {u"full"_s, fullWholeCv()}}) {
        for (const auto& [design, language] :
             {std::pair{4, Language::Arabic}, std::pair{5, Language::English}}) {
            for (OfficeFormat format : {OfficeFormat::Docx, OfficeFormat::Odt}) {
                const QString kind = format == OfficeFormat::Docx ? u"docx"_s : u"odt"_s;
                all.append(
                    {name + u'-' + QString::number(design) + u'-' + kind, cv, language, format});
            }
        }
    }
    return all;
}

QString fileOf(const QString& folder, const Sample& s) {
    return folder + u'/' + s.name + cv::office::fileEnding(s.format);
}

QString pdfOf(const QString& folder, const Sample& s) {
    return folder + u"/pdf/"_s + s.name + u".pdf"_s;
}

QJsonObject documentOf(const cv::WholeCv& cv) {
    return cv.document ? *cv.document : cv::resume::resumeFromRecord(cv.record);
}

// A text as both sides are compared: pdftotext marks where it turns a run
// of the other direction (U+202A to U+202E), and loses the space there at
// times ("4821\u202Cشارع"): every mark of direction counts as a space.
// Tatweels and the Arabic vowel marks are left out: LibreOffice's PDF
// places some marks as glyphs of their own ("فريقا" then "ً"). Its text
// layer also gives Noto Naskh Arabic's ligature of "الله" as "اهلل".
QString comparable(QString text) {
    text.replace(QRegularExpression(u"[\u200E\u200F\u202A-\u202E\u2066-\u2069]"_s), u" "_s);
    text.remove(QRegularExpression(u"[\u0640\u064B-\u0652]"_s));
    text.replace(u"اهلل"_s, u"الله"_s);
    return text;
}

QStringList wordsOf(const QString& text) {
    return comparable(text).split(QRegularExpression(u"[^\\p{L}\\p{M}\\p{N}]+"_s),
                                  Qt::SkipEmptyParts);
}

// The text of a paragraph as a reader gives it, without the marks the runs
// carry.
QString withoutMarks(QString text) {
    text.remove(QChar(0x200E));
    return text;
}

struct Word {
    double xMin = 0;
    double xMax = 0;
    QString text;
};

// The lines of a PDF as pdftotext lays them out, grouped by page and
// height into rows (a list item's bullet and its text are two lines of
// one row), each row its words.
QList<QList<Word>> rowsOf(const QString& pdf) {
    const Run run = runProgram(u"pdftotext"_s, {u"-bbox-layout"_s, pdf, u"-"_s});
    std::map<std::pair<int, int>, QList<Word>> rows;
    const QStringList pages = run.outText().split(u"<page "_s);
    const QRegularExpression line(u"<line xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\"[^>]*>(.*?)</line>"_s,
                                  QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression word(
        u"<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>(.*?)</word>"_s);
    for (qsizetype p = 1; p < pages.size(); ++p) {
        for (const QRegularExpressionMatch& m : line.globalMatch(pages[p])) {
            const int y = qRound(m.captured(1).toDouble());
            for (const QRegularExpressionMatch& w : word.globalMatch(m.captured(2))) {
                rows[{int(p), y}].append(
                    {w.captured(1).toDouble(), w.captured(2).toDouble(), w.captured(3)});
            }
        }
    }
    QList<QList<Word>> out;
    for (auto& [where, words] : rows)
        out << words;
    return out;
}

bool near(double value, double edge) {
    return qAbs(value - edge) <= kSlack;
}

void addSampleRows() {
    QTest::addColumn<int>("index");
    const QList<Sample> all = samples();
    for (int i = 0; i < all.size(); ++i)
        QTest::newRow(qPrintable(all[i].name)) << i;
}

QJsonObject readerOutput(const QString& script, const QString& file) {
    const Run run = runProgram(u"/usr/bin/python3"_s,
                               {QStringLiteral(CV_OFFICE_READERS) + u'/' + script, file});
    if (run.status != 0)
        qWarning("%s", run.err.constData());
    return QJsonDocument::fromJson(run.out).object();
}

QStringList modelTexts(const cv::office::OfficeCv& cv, bool withPhoto) {
    QStringList texts;
    if (withPhoto && cv.photo)
        texts << QString();
    for (const cv::office::Paragraph& p : cv.paragraphs)
        texts << withoutMarks(p.text());
    return texts;
}

} // namespace

void TestOfficeFiles::initTestCase() {
    QVERIFY(m_dir.isValid());
    QStringList files;
    for (const Sample& s : samples()) {
        const auto bytes = cv::office::officeFileBytes(s.cv, s.language, s.format);
        QVERIFY(bytes);
        QVERIFY(writeFile(fileOf(m_dir.path(), s), *bytes));
        files << fileOf(m_dir.path(), s);
    }
    // One start of LibreOffice for every file, with a profile of its own.
    m_conversion = runProgram(
        u"soffice"_s, QStringList{u"-env:UserInstallation=file://"_s + m_dir.path() + u"/profile"_s,
                                  u"--headless"_s, u"--convert-to"_s, u"pdf"_s, u"--outdir"_s,
                                  m_dir.path() + u"/pdf"_s} +
                          files);
}

void TestOfficeFiles::libreOfficeReportsNoError() {
    QCOMPARE(m_conversion.status, 0);
    const QString said = m_conversion.outText() + m_conversion.errText();
    QVERIFY2(!said.contains(u"Error"_s, Qt::CaseInsensitive), qPrintable(said));
    for (const Sample& s : samples())
        QVERIFY2(QFileInfo(pdfOf(m_dir.path(), s)).size() > 0, qPrintable(s.name));
}

void TestOfficeFiles::everyWordComesBack_data() {
    addSampleRows();
}

void TestOfficeFiles::everyWordComesBack() {
    QFETCH(int, index);
    const Sample s = samples().at(index);
    const Run text = runProgram(u"pdftotext"_s, {pdfOf(m_dir.path(), s), u"-"_s});
    QCOMPARE(text.status, 0);
    const QStringList back = wordsOf(text.outText());
    const QSet<QString> found(back.begin(), back.end());
    // Design 5 words the record's languages in English, as its page does:
    // the mother tongue's mark, and English with its level.
    const QHash<QString, QString> inEnglish = {{u"اللغة الأم"_s, u"Mother tongue"_s},
                                               {u"الإنجليزية"_s, u"English"_s},
                                               {u"ممتاز"_s, u"Excellent"_s}};
    QStringList missing;
    for (QString t : documentTexts(documentOf(s.cv))) {
        if (s.language == Language::English)
            t = inEnglish.value(t, t);
        for (const QString& w : wordsOf(t)) {
            if (!found.contains(w))
                missing << w;
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
    // And the meta section is not printed.
    QVERIFY(!found.contains(u"never"_s));
}

void TestOfficeFiles::linesStartAtTheirMargin_data() {
    addSampleRows();
}

void TestOfficeFiles::linesStartAtTheirMargin() {
    QFETCH(int, index);
    const Sample s = samples().at(index);
    const bool arabic = s.language == Language::Arabic;
    const QList<QList<Word>> rows = rowsOf(pdfOf(m_dir.path(), s));
    QVERIFY(rows.size() > 5);
    for (const QList<Word>& row : rows) {
        // A vowel mark that LibreOffice placed as a glyph of its own.
        if (comparable(row.first().text).isEmpty())
            continue;
        QString text;
        double left = kPageWidth;
        double right = 0;
        for (const Word& w : row) {
            text += w.text + u' ';
            left = qMin(left, w.xMin);
            right = qMax(right, w.xMax);
        }
        // A paragraph's line, or the next line of a list item.
        const bool atStart = arabic
                                 ? near(right, kRightEdge) || near(right, kRightEdge - kListIndent)
                                 : near(left, kLeftEdge) || near(left, kLeftEdge + kListIndent);
        QVERIFY2(atStart, qPrintable(u"%1 .. %2: %3"_s.arg(left).arg(right).arg(text)));
    }
}

void TestOfficeFiles::bulletsStandOnTheStartSide_data() {
    addSampleRows();
}

void TestOfficeFiles::bulletsStandOnTheStartSide() {
    QFETCH(int, index);
    const Sample s = samples().at(index);
    const bool arabic = s.language == Language::Arabic;
    const cv::office::OfficeCv cv = cv::office::officeCvOf(s.cv, s.language);
    const qsizetype items =
        std::count_if(cv.paragraphs.begin(), cv.paragraphs.end(),
                      [](const auto& p) { return p.style == ParagraphStyle::ListBullet; });
    QVERIFY(items > 0);
    qsizetype bullets = 0;
    for (const QList<Word>& row : rowsOf(pdfOf(m_dir.path(), s))) {
        const auto bullet =
            std::find_if(row.begin(), row.end(), [](const Word& w) { return w.text == u"•"_s; });
        if (bullet == row.end())
            continue;
        ++bullets;
        QVERIFY(arabic ? near(bullet->xMax, kRightEdge) : near(bullet->xMin, kLeftEdge));
        for (const Word& w : row) {
            if (&w != &*bullet)
                QVERIFY2(arabic ? w.xMax < bullet->xMin : w.xMin > bullet->xMax,
                         qPrintable(w.text));
        }
    }
    QCOMPARE(bullets, items);
}

void TestOfficeFiles::wordReaderSeesStylesAndDirections_data() {
    QTest::addColumn<int>("index");
    const QList<Sample> all = samples();
    for (int i = 0; i < all.size(); ++i) {
        if (all[i].format == OfficeFormat::Docx)
            QTest::newRow(qPrintable(all[i].name)) << i;
    }
}

void TestOfficeFiles::wordReaderSeesStylesAndDirections() {
    QFETCH(int, index);
    const Sample s = samples().at(index);
    const QJsonObject read = readerOutput(u"read_docx.py"_s, fileOf(m_dir.path(), s));
    QVERIFY(!read.isEmpty());
    QStringList styles;
    for (const QJsonValue& v : read.value(u"styles"_s).toArray())
        styles << v.toString();
    for (const QString& needed :
         {u"Title"_s, u"Heading 1"_s, u"Heading 2"_s, u"List Bullet"_s, u"Body Text"_s})
        QVERIFY2(styles.contains(needed), qPrintable(needed));
    const QJsonArray page = read.value(u"page"_s).toArray();
    QCOMPARE(qRound(page[0].toDouble()), 210);
    QCOMPARE(qRound(page[1].toDouble()), 297);
    for (const QJsonValue& m : read.value(u"margins"_s).toArray())
        QCOMPARE(qRound(m.toDouble()), 15);

    const cv::office::OfficeCv cv = cv::office::officeCvOf(s.cv, s.language);
    const QJsonArray paragraphs = read.value(u"paragraphs"_s).toArray();
    QStringList texts;
    const bool arabic = s.language == Language::Arabic;
    for (const QJsonValue& v : paragraphs) {
        const QJsonObject p = v.toObject();
        texts << withoutMarks(p.value(u"text"_s).toString());
        QCOMPARE(p.value(u"bidi"_s).toBool(), arabic);
        QCOMPARE(p.value(u"bullet"_s).toBool(), p.value(u"style"_s).toString() == u"List Bullet"_s);
    }
    QCOMPARE(texts, modelTexts(cv, true));
    QCOMPARE(paragraphs.first().toObject().value(u"style"_s).toString(),
             cv.photo ? u"Body Text"_s : u"Title"_s);
}

void TestOfficeFiles::openDocumentReaderSeesStylesAndDirections_data() {
    QTest::addColumn<int>("index");
    const QList<Sample> all = samples();
    for (int i = 0; i < all.size(); ++i) {
        if (all[i].format == OfficeFormat::Odt)
            QTest::newRow(qPrintable(all[i].name)) << i;
    }
}

void TestOfficeFiles::openDocumentReaderSeesStylesAndDirections() {
    QFETCH(int, index);
    const Sample s = samples().at(index);
    const QJsonObject read = readerOutput(u"read_odt.py"_s, fileOf(m_dir.path(), s));
    QVERIFY(!read.isEmpty());
    const QString mode = s.language == Language::Arabic ? u"rl-tb"_s : u"lr-tb"_s;
    const QJsonObject styles = read.value(u"styles"_s).toObject();
    for (const QString& needed :
         {u"Title"_s, u"Heading_20_1"_s, u"Heading_20_2"_s, u"List_20_Bullet"_s, u"Text_20_body"_s})
        QCOMPARE(styles.value(needed).toString(), mode);
    QCOMPARE(read.value(u"list_styles"_s).toObject().value(u"Bullets"_s).toArray(),
             QJsonArray{u"•"_s});

    const cv::office::OfficeCv cv = cv::office::officeCvOf(s.cv, s.language);
    QStringList texts;
    for (const QJsonValue& v : read.value(u"paragraphs"_s).toArray()) {
        const QJsonObject p = v.toObject();
        const QString style = p.value(u"style"_s).toString();
        texts << withoutMarks(p.value(u"text"_s).toString());
        QCOMPARE(styles.value(style).toString(), mode);
        const bool item = style == u"List_20_Bullet"_s;
        QCOMPARE(p.value(u"in_list"_s).toBool(), item);
        if (item)
            QCOMPARE(p.value(u"list_style"_s).toString(), u"Bullets"_s);
    }
    QCOMPARE(texts, modelTexts(cv, true));
}

QTEST_GUILESS_MAIN(TestOfficeFiles)
#include "tst_office_files.moc"
