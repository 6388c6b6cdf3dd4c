// Tests of the office documents without a word processor: the runs of each
// direction, the headings and entries of the CV in both languages, the
// Word and OpenDocument parts' directions, languages, page and lists, the
// package (its first entry, the photo) and the write's refusals.
#include "office/docx_document.h"
#include "office/odt_document.h"
#include "office/office_cv.h"
#include "office/office_file.h"
#include "office/office_package.h"
#include "store/cv_catalogue.h"
#include "store/cv_datafile.h"
#include "store/cv_record.h"
#include "support/full_cv.h"
#include "support/test_support.h"

#include <QBuffer>
#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

using namespace Qt::StringLiterals;
using namespace cvtest;
using cv::office::Language;
using cv::office::OfficeFormat;
using cv::office::ParagraphStyle;

Q_DECLARE_METATYPE(cv::office::Language)
Q_DECLARE_METATYPE(cv::office::OfficeFormat)

class TestOfficeDocument : public QObject {
    Q_OBJECT

private slots:
    void runsFollowTheLetters_data();
    void runsFollowTheLetters();
    void headingsInOrder_data();
    void headingsInOrder();
    void openEndedEntryRunsToday_data();
    void openEndedEntryRunsToday();
    void recordLinesAreBullets();
    void maritalStatusInTheDesignsWords_data();
    void maritalStatusInTheDesignsWords();
    void languagesUnderTheWindowsCaptions_data();
    void languagesUnderTheWindowsCaptions();
    void metaIsNeverDrawn();
    void docxParagraphsTakeTheDirection_data();
    void docxParagraphsTakeTheDirection();
    void docxPageAndStyles();
    void odtStylesTakeTheDirection_data();
    void odtStylesTakeTheDirection();
    void odtKeepsRunsOfSpaces_data();
    void odtKeepsRunsOfSpaces();
    void odtMimetypeComesFirstUncompressed();
    void sameCvGivesSameBytes_data();
    void sameCvGivesSameBytes();
    void photoIsEmbedded_data();
    void photoIsEmbedded();
    void pictureSizeFromHeader_data();
    void pictureSizeFromHeader();
    void writeRefusesWhatIsNoFile_data();
    void writeRefusesWhatIsNoFile();
};

namespace {

// The runs as "R:text|L:text", the marks U+200E shown as "<lrm>".
QString runsText(const cv::office::Paragraph& p) {
    QStringList out;
    for (const cv::office::Run& run : p.runs) {
        QString text = run.text;
        text.replace(QChar(0x200E), u"<lrm>"_s);
        text.replace(QChar(0x202B), u"<rle>"_s);
        text.replace(QChar(0x202C), u"<pdf>"_s);
        out << (run.rightToLeft ? u"R:"_s : u"L:"_s) + text;
    }
    return out.join(u'|');
}

cv::office::OfficeCv drawn(const QJsonObject& document, Language language) {
    return cv::office::officeCvOfDocument(document, cv::CvScreen::atStartUp(), language);
}

QStringList textsOfStyle(const cv::office::OfficeCv& cv, ParagraphStyle style) {
    QStringList out;
    for (const cv::office::Paragraph& p : cv.paragraphs) {
        if (p.style == style)
            out << p.text().remove(QRegularExpression(u"[\u200E\u202B\u202C]"_s));
    }
    return out;
}

// The entries of a ZIP, by name.
QHash<QString, QByteArray> zipEntries(const QByteArray& bytes) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    QuaZip zip(&buffer);
    QHash<QString, QByteArray> entries;
    if (!zip.open(QuaZip::mdUnzip))
        return entries;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFile file(&zip);
        if (file.open(QIODevice::ReadOnly))
            entries.insert(zip.getCurrentFileName(), file.readAll());
    }
    return entries;
}

// For each <w:p> of a Word document, whether its properties say w:bidi; and
// the text of every run marked w:rtl.
struct DocxReading {
    QList<bool> paragraphBidi;
    QStringList rtlRuns;
    QStringList ltrRuns;
    bool sectionBidi = false;
};

DocxReading readDocx(const QByteArray& xml) {
    DocxReading out;
    QXmlStreamReader reader(xml);
    bool inRun = false;
    bool runRtl = false;
    bool inSection = false;
    QString runText;
    while (!reader.atEnd()) {
        reader.readNext();
        const QStringView name = reader.qualifiedName();
        if (reader.isStartElement()) {
            if (name == u"w:p")
                out.paragraphBidi << false;
            else if (name == u"w:sectPr")
                inSection = true;
            else if (name == u"w:bidi" && inSection)
                out.sectionBidi = true;
            else if (name == u"w:bidi" && !out.paragraphBidi.isEmpty())
                out.paragraphBidi.back() = true;
            else if (name == u"w:r") {
                inRun = true;
                runRtl = false;
                runText.clear();
            } else if (name == u"w:rtl" && inRun)
                runRtl = true;
            else if (name == u"w:t")
                runText += reader.readElementText();
        } else if (reader.isEndElement() && name == u"w:r") {
            inRun = false;
            if (!runText.isEmpty())
                (runRtl ? out.rtlRuns : out.ltrRuns) << runText;
        }
    }
    return out;
}

bool holdsArabicLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.isLetter() && c.script() == QChar::Script_Arabic; });
}

bool holdsLatinLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.isLetter() && c.script() == QChar::Script_Latin; });
}

// The attribute values of every element with that qualified name.
QStringList attributeValues(const QByteArray& xml, QStringView element, QStringView attribute) {
    QStringList out;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.qualifiedName() == element)
            out << reader.attributes().value(attribute.toString()).toString();
    }
    return out;
}

} // namespace

void TestOfficeDocument::runsFollowTheLetters_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("runs");
    QTest::newRow("an e-mail in Arabic")
        << Language::Arabic << u"راسلني على ahmad@example.com اليوم"_s
        << u"R:راسلني على |L:ahmad@example.com|R: اليوم"_s;
    QTest::newRow("C++ keeps its signs")
        << Language::Arabic << u"خبرة في C++ وجافا"_s << u"R:خبرة في |L:C++<lrm>|R: وجافا"_s;
    QTest::newRow("a Latin sentence keeps its full stop")
        << Language::Arabic << u"Built tools."_s << u"L:Built tools.<lrm>"_s;
    QTest::newRow("digits and signs in Arabic")
        << Language::Arabic << u"2012 - 2016"_s << u"R:2012 - 2016"_s;
    QTest::newRow("an Arabic name in English")
        << Language::English << u"Lead at شركة علم today"_s << u"L:Lead at |R:شركة علم|L: today"_s;
    QTest::newRow("an Arabic sentence in English")
        << Language::English << u"خبرة في C++ وجافا."_s
        << u"R:<rle>خبرة في |L:C++<lrm>|R: وجافا.<pdf>"_s;
    QTest::newRow("English alone")
        << Language::English << u"Senior engineer"_s << u"L:Senior engineer"_s;
    QTest::newRow("tatweels and a line feed")
        << Language::Arabic << u"مهنـــدس\tأول"_s << u"R:مهندس أول"_s;
}

void TestOfficeDocument::runsFollowTheLetters() {
    QFETCH(Language, language);
    QFETCH(QString, text);
    QFETCH(QString, runs);
    const QJsonObject document{
        {u"basics"_s, QJsonObject{{u"name"_s, u"Name"_s}, {u"label"_s, text}}}};
    const cv::office::OfficeCv cv = drawn(document, language);
    QCOMPARE(cv.paragraphs.size(), 2);
    QCOMPARE(cv.paragraphs[1].style, ParagraphStyle::Body);
    QCOMPARE(runsText(cv.paragraphs[1]), runs);
}

void TestOfficeDocument::headingsInOrder_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("headings");
    QTest::newRow("design 4") << Language::Arabic
                              << QStringList{u"الهدف"_s,
                                             u"الخبرات العملية"_s,
                                             u"العمل التطوعي"_s,
                                             u"المشاريع"_s,
                                             u"المستوى التعليمي"_s,
                                             u"المؤهلات العلمية"_s,
                                             u"المهارات المكتسبة"_s,
                                             u"اللغات"_s,
                                             u"الجوائز المسلمه"_s,
                                             u"المنشورات"_s,
                                             u"الحسابات على الإنترنت"_s,
                                             u"معلومات شخصية"_s,
                                             u"الهوايات"_s,
                                             u"المعرفين"_s};
    QTest::newRow("design 5") << Language::English
                              << QStringList{
                                     u"Objective"_s,    u"Experience"_s, u"Volunteering"_s,
                                     u"Projects"_s,     u"Education"_s,  u"Certificates"_s,
                                     u"Skills"_s,       u"Languages"_s,  u"Awards"_s,
                                     u"Publications"_s, u"Profiles"_s,   u"Personal details"_s,
                                     u"Interests"_s,    u"References"_s};
}

void TestOfficeDocument::headingsInOrder() {
    QFETCH(Language, language);
    QFETCH(QStringList, headings);
    const cv::office::OfficeCv cv = cv::office::officeCvOf(fullWholeCv(), language);
    QCOMPARE(textsOfStyle(cv, ParagraphStyle::Heading1), headings);
    QCOMPARE(textsOfStyle(cv, ParagraphStyle::Title), QStringList{u"سارة عبدالله القحطاني"_s});
    QCOMPARE(cv.paragraphs.first().style, ParagraphStyle::Title);
    // Entries with details have their own heading: 2 jobs, 1 volunteer work,
    // 1 project, 2 degrees, 1 award, 1 publication.
    QCOMPARE(textsOfStyle(cv, ParagraphStyle::Heading2).size(), 8);
}

void TestOfficeDocument::openEndedEntryRunsToday_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("dates");
    QTest::newRow("design 4") << Language::Arabic << u"2021-03 – الآن"_s;
    QTest::newRow("design 5") << Language::English << u"2021-03 – present"_s;
}

void TestOfficeDocument::openEndedEntryRunsToday() {
    QFETCH(Language, language);
    QFETCH(QString, dates);
    const QJsonObject document{
        {u"work"_s,
         QJsonArray{QJsonObject{{u"position"_s, u"مهندس"_s}, {u"startDate"_s, u"2021-03"_s}}}}};
    const cv::office::OfficeCv cv = drawn(document, language);
    QCOMPARE(textsOfStyle(cv, ParagraphStyle::Heading2), QStringList{u"مهندس"_s});
    QCOMPARE(textsOfStyle(cv, ParagraphStyle::Body), QStringList{dates});
}

void TestOfficeDocument::recordLinesAreBullets() {
    const cv::WholeCv cv = cv::WholeCv::ofRecord(completeRecord(u"خالد العمري"_s));
    const cv::office::OfficeCv drawnCv = cv::office::officeCvOf(cv, Language::Arabic);
    QCOMPARE(textsOfStyle(drawnCv, ParagraphStyle::Heading2), QStringList());
    const QStringList bullets = textsOfStyle(drawnCv, ParagraphStyle::ListBullet);
    QVERIFY2(bullets.contains(u"مهندس صيانة في الشركة السعودية للكهرباء منذ 2012"_s),
             qPrintable(bullets.join(u'\n')));
    QVERIFY(bullets.contains(u"بكالوريوس هندسة كهربائية - جامعة الملك سعود"_s));
    QCOMPARE(drawnCv.paragraphs.first().text(), u"خالد العمري"_s);
    QVERIFY(!drawnCv.photo);
}

void TestOfficeDocument::maritalStatusInTheDesignsWords_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("item");
    QTest::newRow("design 4") << Language::Arabic << u"الحالة الإجتماعية: متزوج"_s;
    QTest::newRow("design 5") << Language::English << u"Marital status: Married"_s;
}

// The list's item of a record, as the pages word it.
void TestOfficeDocument::maritalStatusInTheDesignsWords() {
    QFETCH(Language, language);
    QFETCH(QString, item);
    cv::CvScreen screen = completeScreen(u"خالد العمري"_s);
    screen.comboIndex = 2;
    screen.comboText = cv::comboItemText(2);
    const cv::WholeCv cv = cv::WholeCv::ofRecord(cv::recordFromScreen(screen));
    QVERIFY(textsOfStyle(cv::office::officeCvOf(cv, language), ParagraphStyle::ListBullet)
                .contains(item));
}

void TestOfficeDocument::languagesUnderTheWindowsCaptions_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("design 4") << Language::Arabic
                              << QStringList{u"اللغة الأم: العربية"_s,
                                             u"اللغة الإنجليزية: جيد جداً"_s,
                                             u"لغات أخرى: الفرنسية"_s, u"الألمانية: مبتدئ"_s};
    QTest::newRow("design 5") << Language::English
                              << QStringList{u"Mother tongue: العربية"_s, u"English: Very good"_s,
                                             u"Other languages: الفرنسية"_s, u"الألمانية: مبتدئ"_s};
}

// The record's languages as the pages show them; another language with
// its fluency.
void TestOfficeDocument::languagesUnderTheWindowsCaptions() {
    QFETCH(Language, language);
    QFETCH(QStringList, items);
    const QJsonObject document{
        {u"languages"_s,
         QJsonArray{QJsonObject{{u"language"_s, u"العربية"_s}, {u"fluency"_s, u"اللغة الأم"_s}},
                    QJsonObject{{u"language"_s, u"الإنجليزية"_s}, {u"fluency"_s, u"جيد جداً"_s}},
                    QJsonObject{{u"language"_s, u"الفرنسية"_s}},
                    QJsonObject{{u"language"_s, u"الألمانية"_s}, {u"fluency"_s, u"مبتدئ"_s}}}}};
    QCOMPARE(textsOfStyle(drawn(document, language), ParagraphStyle::ListBullet), items);
}

void TestOfficeDocument::metaIsNeverDrawn() {
    for (Language language : {Language::Arabic, Language::English}) {
        const cv::office::OfficeCv cv = cv::office::officeCvOf(fullWholeCv(), language);
        for (const cv::office::Paragraph& p : cv.paragraphs)
            QVERIFY2(!p.text().contains(u"never printed"_s), qPrintable(p.text()));
    }
}

void TestOfficeDocument::docxParagraphsTakeTheDirection_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("design 4") << Language::Arabic;
    QTest::newRow("design 5") << Language::English;
}

void TestOfficeDocument::docxParagraphsTakeTheDirection() {
    QFETCH(Language, language);
    const cv::office::OfficeCv cv = cv::office::officeCvOf(fullWholeCv(), language);
    const DocxReading reading = readDocx(cv::office::docxDocumentXml(cv));
    const bool arabic = language == Language::Arabic;
    // The photo's paragraph and every paragraph of the CV.
    QCOMPARE(reading.paragraphBidi.size(), cv.paragraphs.size() + 1);
    QCOMPARE(reading.paragraphBidi.count(true), arabic ? reading.paragraphBidi.size() : 0);
    QCOMPARE(reading.sectionBidi, arabic);
    // Right-to-left runs hold Arabic letters and no Latin ones, in either
    // language; the other runs hold no Arabic letter.
    QVERIFY(!reading.rtlRuns.isEmpty());
    for (const QString& run : reading.rtlRuns)
        QVERIFY2(!holdsLatinLetter(run), qPrintable(run));
    for (const QString& run : reading.ltrRuns)
        QVERIFY2(!holdsArabicLetter(run), qPrintable(run));
    QVERIFY(std::any_of(reading.ltrRuns.begin(), reading.ltrRuns.end(), [](const QString& run) {
        return run.contains(u"team.lead@example.com"_s);
    }));
    const QStringList styleBidi =
        attributeValues(cv::office::docxStylesXml(cv), u"w:bidi", u"w:val");
    QCOMPARE(styleBidi.size(), arabic ? 6 : 0);
}

void TestOfficeDocument::docxPageAndStyles() {
    const cv::office::OfficeCv cv = cv::office::officeCvOf(fullWholeCv(), Language::Arabic);
    const QByteArray document = cv::office::docxDocumentXml(cv);
    QCOMPARE(attributeValues(document, u"w:pgSz", u"w:w"), QStringList{u"11906"_s});
    QCOMPARE(attributeValues(document, u"w:pgSz", u"w:h"), QStringList{u"16838"_s});
    for (const char* side : {"w:top", "w:right", "w:bottom", "w:left"})
        QCOMPARE(attributeValues(document, u"w:pgMar", QString::fromLatin1(side)),
                 QStringList{u"850"_s});
    const QByteArray styles = cv::office::docxStylesXml(cv);
    QCOMPARE(attributeValues(styles, u"w:name", u"w:val"),
             (QStringList{u"Normal"_s, u"Body Text"_s, u"Title"_s, u"heading 1"_s, u"heading 2"_s,
                          u"List Bullet"_s}));
    QCOMPARE(attributeValues(styles, u"w:rFonts", u"w:ascii"), QStringList{u"Liberation Serif"_s});
    QCOMPARE(attributeValues(styles, u"w:rFonts", u"w:cs"), QStringList{u"Noto Naskh Arabic"_s});
    QCOMPARE(attributeValues(styles, u"w:lang", u"w:val"), QStringList{u"en-US"_s});
    QCOMPARE(attributeValues(styles, u"w:lang", u"w:bidi"), QStringList{u"ar-SA"_s});
    const QByteArray numbering = cv::office::docxNumberingXml(cv);
    QCOMPARE(attributeValues(numbering, u"w:numFmt", u"w:val"), QStringList{u"bullet"_s});
    QCOMPARE(attributeValues(numbering, u"w:lvlJc", u"w:val"), QStringList{u"right"_s});
}

void TestOfficeDocument::odtStylesTakeTheDirection_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("writingMode");
    QTest::newRow("design 4") << Language::Arabic << u"rl-tb"_s;
    QTest::newRow("design 5") << Language::English << u"lr-tb"_s;
}

void TestOfficeDocument::odtStylesTakeTheDirection() {
    QFETCH(Language, language);
    QFETCH(QString, writingMode);
    const cv::office::OfficeCv cv = cv::office::officeCvOf(fullWholeCv(), language);
    const QByteArray styles = cv::office::odtStylesXml(cv);
    // The default style and the six named ones.
    QCOMPARE(attributeValues(styles, u"style:paragraph-properties", u"style:writing-mode"),
             QStringList(7, writingMode));
    QCOMPARE(attributeValues(styles, u"style:page-layout-properties", u"style:writing-mode"),
             QStringList{writingMode});
    QCOMPARE(attributeValues(styles, u"style:style", u"style:name"),
             (QStringList{u"Standard"_s, u"Text_20_body"_s, u"Title"_s, u"Heading_20_1"_s,
                          u"Heading_20_2"_s, u"List_20_Bullet"_s}));
    QCOMPARE(attributeValues(styles, u"style:text-properties", u"style:language-complex").first(),
             u"ar"_s);
    QCOMPARE(attributeValues(styles, u"style:text-properties", u"fo:language").first(), u"en"_s);
    QCOMPARE(attributeValues(styles, u"style:page-layout-properties", u"fo:page-width"),
             QStringList{u"21cm"_s});
    QCOMPARE(attributeValues(styles, u"style:page-layout-properties", u"fo:margin-left"),
             QStringList{u"1.5cm"_s});
    QCOMPARE(attributeValues(styles, u"text:list-level-style-bullet", u"text:bullet-char"),
             QStringList{u"•"_s});

    // Every list item stands in a list of the bullet style.
    const QByteArray content = cv::office::odtContentXml(cv);
    QXmlStreamReader reader(content);
    int depth = 0;
    int items = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.qualifiedName() == u"text:list") {
            QCOMPARE(reader.attributes().value(u"text:style-name"_s), u"Bullets");
            ++depth;
        } else if (reader.isEndElement() && reader.qualifiedName() == u"text:list") {
            --depth;
        } else if (reader.isStartElement() && reader.qualifiedName() == u"text:p" &&
                   reader.attributes().value(u"text:style-name"_s) == u"List_20_Bullet") {
            QCOMPARE(depth, 1);
            ++items;
        }
    }
    QCOMPARE(items, int(textsOfStyle(cv, ParagraphStyle::ListBullet).size()));
}

void TestOfficeDocument::odtKeepsRunsOfSpaces_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("written");
    QTest::newRow("one space") << u"a b"_s << u">a b</text:p>"_s;
    QTest::newRow("two spaces") << u"a  b"_s << u">a <text:s/>b</text:p>"_s;
    QTest::newRow("four spaces") << u"a    b"_s << u">a <text:s text:c=\"3\"/>b</text:p>"_s;
}

void TestOfficeDocument::odtKeepsRunsOfSpaces() {
    QFETCH(QString, label);
    QFETCH(QString, written);
    const QJsonObject document{{u"basics"_s, QJsonObject{{u"label"_s, label}}}};
    const QString content =
        QString::fromUtf8(cv::office::odtContentXml(drawn(document, Language::English)));
    QVERIFY2(content.contains(written), qPrintable(content));
}

void TestOfficeDocument::odtMimetypeComesFirstUncompressed() {
    const auto bytes =
        cv::office::officeFileBytes(fullWholeCv(), Language::Arabic, OfficeFormat::Odt);
    QVERIFY(bytes);
    // The local header of the first entry: signature, method 0 (stored) at
    // offset 8, the name's length at 26, the extra field's at 28.
    QCOMPARE(bytes->left(4), QByteArray("PK\x03\x04"));
    QCOMPARE(bytes->at(8), '\0');
    QCOMPARE(bytes->at(9), '\0');
    const int nameLength = quint8(bytes->at(26)) | quint8(bytes->at(27)) << 8;
    const int extraLength = quint8(bytes->at(28)) | quint8(bytes->at(29)) << 8;
    QCOMPARE(bytes->mid(30, nameLength), QByteArray("mimetype"));
    QCOMPARE(extraLength, 0); // the format asks for no extra field there
    QCOMPARE(bytes->mid(30 + nameLength + extraLength, 39),
             QByteArray("application/vnd.oasis.opendocument.text"));
}

void TestOfficeDocument::sameCvGivesSameBytes_data() {
    QTest::addColumn<OfficeFormat>("format");
    QTest::newRow("docx") << OfficeFormat::Docx;
    QTest::newRow("odt") << OfficeFormat::Odt;
}

void TestOfficeDocument::sameCvGivesSameBytes() {
    QFETCH(OfficeFormat, format);
    const auto first = cv::office::officeFileBytes(fullWholeCv(), Language::Arabic, format);
    QTest::qWait(1100); // a ZIP date counts in two seconds
    const auto second = cv::office::officeFileBytes(fullWholeCv(), Language::Arabic, format);
    QVERIFY(first && second);
    QCOMPARE(*first, *second);
}

void TestOfficeDocument::photoIsEmbedded_data() {
    QTest::addColumn<OfficeFormat>("format");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("reference");
    QTest::newRow("docx") << OfficeFormat::Docx << u"word/media/photo.png"_s
                          << u"word/_rels/document.xml.rels"_s << u"Target=\"media/photo.png\""_s;
    QTest::newRow("odt") << OfficeFormat::Odt << u"Pictures/photo.png"_s << u"content.xml"_s
                         << u"xlink:href=\"Pictures/photo.png\""_s;
}

void TestOfficeDocument::photoIsEmbedded() {
    QFETCH(OfficeFormat, format);
    QFETCH(QString, part);
    QFETCH(QString, document);
    QFETCH(QString, reference);
    const auto bytes = cv::office::officeFileBytes(fullWholeCv(), Language::English, format);
    QVERIFY(bytes);
    const QHash<QString, QByteArray> entries = zipEntries(*bytes);
    QCOMPARE(entries.value(part), smallPngPhoto());
    QVERIFY(QString::fromUtf8(entries.value(document)).contains(reference));
    // Without a photo there is no picture part.
    cv::WholeCv without = fullWholeCv();
    without.photo.reset();
    QVERIFY(!zipEntries(*cv::office::officeFileBytes(without, Language::English, format))
                 .contains(part));
}

void TestOfficeDocument::pictureSizeFromHeader_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("png") << smallPngPhoto() << 2 << 3;
    // Start of image, an APP0 segment of 4 bytes, then a baseline frame of
    // 480 x 640 (height first).
    QTest::newRow("jpeg") << QByteArray::fromHex("ffd8ffe00004aaaaffc0001108028001e00301220002")
                          << 480 << 640;
    QTest::newRow("jpeg cut short") << QByteArray::fromHex("ffd8ffe00004aaaaffc00011") << 0 << 0;
    QTest::newRow("neither") << QByteArray("GIF89a....") << 0 << 0;
}

void TestOfficeDocument::pictureSizeFromHeader() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, width);
    QFETCH(int, height);
    const auto size = cv::office::pictureSize(bytes);
    if (width == 0) {
        QVERIFY(!size);
        return;
    }
    QVERIFY(size);
    QCOMPARE(size->first, width);
    QCOMPARE(size->second, height);
}

void TestOfficeDocument::writeRefusesWhatIsNoFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("outcome");
    QTest::newRow("a new file") << u"cv.docx"_s << int(cv::office::OfficeWrite::Outcome::Written);
    QTest::newRow("a folder") << u"folder"_s << int(cv::office::OfficeWrite::Outcome::Refused);
    QTest::newRow("the data file")
        << u"CVDat.MRV"_s << int(cv::office::OfficeWrite::Outcome::Refused);
}

void TestOfficeDocument::writeRefusesWhatIsNoFile() {
    QFETCH(QString, name);
    QFETCH(int, outcome);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"folder"_s));
    QVERIFY(writeDataFile(dir.path(), {completeRecord(u"خالد العمري"_s)}));
    const QByteArray dataBefore = readFile(dataFileIn(dir.path()));
    const QString path = dir.filePath(name);
    const cv::office::OfficeWrite written = cv::office::writeOfficeFile(
        path, dir.path(), fullWholeCv(), Language::Arabic, OfficeFormat::Docx);
    QCOMPARE(int(written.outcome), outcome);
    QCOMPARE(readFile(dataFileIn(dir.path())), dataBefore);
    const bool made = written.outcome == cv::office::OfficeWrite::Outcome::Written;
    if (made)
        QCOMPARE(readFile(path).left(4), QByteArray("PK\x03\x04"));
    // The folder and the data file, the new file when it was written, and
    // no copy left beside them.
    QCOMPARE(entriesOf(dir.path()).size(), made ? 3 : 2);
}

QTEST_GUILESS_MAIN(TestOfficeDocument)
#include "tst_office_document.moc"
