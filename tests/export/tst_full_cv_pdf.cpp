// Tests of the PDF of designs 4 and 5 of a whole CV, printed by cvtool-pdf
// (Qt WebEngine) from the page as cvtool hands it over: a long full CV
// prints on as many A4 pages as it needs, with no entry split across two,
// every word of its document back in the text layer (Arabic, Persian,
// Japanese, Chinese, Korean and Russian words among them) and its photo
// drawn; a CV of its record alone still prints on one page.
// Read back with poppler's pdfinfo, pdftotext and pdfimages.
#include "export/one_column_design.h"
#include "export/page_designs.h"
#include "export/print_page.h"
#include "support/long_cv.h"
#include "support/program_run.h"
#include "support/test_support.h"

#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#ifndef CVTOOL_PDF_PATH
#error "CVTOOL_PDF_PATH names the built cvtool-pdf: define it for the test's target"
#endif

using namespace Qt::StringLiterals;

namespace {

// The PDF of design 4 or 5 of a whole CV, as cvtool prints it; empty when
// cvtool-pdf failed.
QString printed(int design, const cv::WholeCv& cv, const QString& pdf) {
    const cv::html::PageDesign& pageDesign = *cv::html::findPageDesign(design);
    const QByteArray page = cv::html::pageForPrinting(pageDesign, pageDesign.cvBytes(cv));
    const cvtest::Run run =
        cvtest::runProgram(QStringLiteral(CVTOOL_PDF_PATH),
                           {u"--charset"_s, pageDesign.charset, u"--output"_s, pdf}, page);
    if (run.status != 0) {
        qWarning("cvtool-pdf: %s", run.err.constData());
        return {};
    }
    return pdf;
}

int pageCount(const QString& pdf) {
    const auto m =
        QRegularExpression(u"Pages: +([0-9]+)\n"_s).match(cvtest::outputOf(u"pdfinfo"_s, {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The text of one page (from 1), the direction marks pdftotext puts around
// its runs (U+202A to U+202E) left out.
QString pageText(const QString& pdf, int page) {
    QString text =
        cvtest::outputOf(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, u"-f"_s, QString::number(page),
                                          u"-l"_s, QString::number(page), pdf, u"-"_s});
    text.remove(QRegularExpression(u"[\u202A-\u202E]"_s));
    return text;
}

// A text without its Arabic marks (tanween, shadda, the short vowels):
// pdftotext gives a tanween typed after an alef before it ("فريقًا" for
// "فريقاً"), and a letter with a shadda apart from the rest of its word
// ("دّر بت" for "درّبت").
QString withoutMarks(QString text) {
    text.remove(QRegularExpression(u"[\u064B-\u065F\u0670]"_s));
    return text;
}

bool isRightToLeftLetter(QChar c) {
    return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
}

// The words of a page's text as a reader finds them, marks aside.
// pdftotext joins a run of right-to-left letters to a left-to-right word or
// number beside it on a line ("الرياضSA", "ماشینTrained"): such a word also
// counts as its pieces of each direction, which are joinedPieces.
QSet<QString> wordsOfPage(const QString& text, QSet<QString>& joinedPieces) {
    QSet<QString> words;
    for (const QString& word : cvtest::wordsOfText(withoutMarks(text))) {
        words.insert(word);
        qsizetype start = 0;
        for (qsizetype i = 1; i <= word.size(); ++i) {
            if (i == word.size() ||
                isRightToLeftLetter(word[i]) != isRightToLeftLetter(word[i - 1])) {
                if (start > 0 || i < word.size())
                    joinedPieces.insert(word.mid(start, i - start));
                start = i;
            }
        }
    }
    return words;
}

} // namespace

class TestFullCvPdf : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void longCvPrintsWhole_data();
    void longCvPrintsWhole();
    void recordAlonePrintsOnOnePage_data();
    void recordAlonePrintsOnOnePage();
};

void TestFullCvPdf::initTestCase() {
    for (const QString& tool : {u"pdfinfo"_s, u"pdftotext"_s, u"pdfimages"_s})
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
                 qPrintable(tool + u" is missing: install poppler-utils (scripts/setup.sh)"_s));
}

void TestFullCvPdf::longCvPrintsWhole_data() {
    QTest::addColumn<int>("design");
    QTest::newRow("design 4") << 4;
    QTest::newRow("design 5") << 5;
}

// The long CV takes more than one page; each entry's first and last words
// stand on one page, and no other; every word of the document comes back,
// and so does the photo.
void TestFullCvPdf::longCvPrintsWhole() {
    QFETCH(int, design);
    QTemporaryDir dir;
    const cv::WholeCv cv = cvtest::longWholeCv();
    const QString pdf = printed(design, cv, dir.filePath(u"cv.pdf"_s));
    QVERIFY(!pdf.isEmpty());
    const int pages = pageCount(pdf);
    qInfo("design %d: %d pages", design, pages);
    QVERIFY2(pages > 1, qPrintable(QString::number(pages)));

    // The words of each page.
    QList<QSet<QString>> pageWords;
    QSet<QString> joinedPieces;
    QString packedText; // without spaces or marks
    for (int p = 1; p <= pages; ++p) {
        const QString text = pageText(pdf, p);
        pageWords.append(wordsOfPage(text, joinedPieces));
        packedText += withoutMarks(text).remove(QRegularExpression(u"\\s"_s));
    }
    const auto pagesWith = [&pageWords](const QString& word) {
        QList<int> found;
        for (qsizetype p = 0; p < pageWords.size(); ++p) {
            if (pageWords[p].contains(word))
                found << int(p + 1);
        }
        return found;
    };
    for (const cvtest::EntryEnds& entry : cvtest::entryEnds(*cv.document)) {
        const QList<int> first = pagesWith(withoutMarks(entry.first));
        const QList<int> last = pagesWith(withoutMarks(entry.last));
        QVERIFY2(first.size() == 1 && first == last,
                 qPrintable(entry.section + u": "_s + entry.first + u" on pages "_s +
                            QString::number(first.value(0)) + u", "_s + entry.last + u" on "_s +
                            QString::number(last.value(0))));
    }

    // Every word: a word of the text, or a piece of one that pdftotext
    // joined across directions, or (a word with marks) its letters in a row.
    QSet<QString> printedWords;
    for (const QSet<QString>& words : pageWords)
        printedWords.unite(words);
    int wordCount = 0;
    int asPieces = 0;
    int asLetters = 0;
    QStringList missing;
    for (const QString& written : cvtest::drawnTexts(*cv.document)) {
        // The English page gives the window's marital status in English.
        const QString text = design == 5 && written == u"متزوج"_s ? u"Married"_s : written;
        for (const QString& word : cvtest::wordsOfText(text)) {
            ++wordCount;
            const QString letters = withoutMarks(word);
            if (printedWords.contains(letters))
                continue;
            if (joinedPieces.contains(letters))
                ++asPieces;
            else if (letters != word && packedText.contains(letters))
                ++asLetters;
            else
                missing << word;
        }
    }
    qInfo("design %d: %lld of %d words back (%d as a piece of a word joined across "
          "directions, %d with a marked letter apart)",
          design, qlonglong(wordCount - missing.size()), wordCount, asPieces, asLetters);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u" | "_s)));

    // The photo, drawn once.
    const QStringList images =
        cvtest::outputOf(u"pdfimages"_s, {u"-list"_s, pdf}).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(images.size(), 3); // two lines of column heads, one image
}

void TestFullCvPdf::recordAlonePrintsOnOnePage_data() {
    QTest::addColumn<int>("design");
    QTest::addColumn<QString>("fixture");
    QTest::newRow("full Arabic CV, design 4") << 4 << u"full_cv.fields"_s;
    QTest::newRow("full Arabic CV, design 5") << 5 << u"full_cv.fields"_s;
    QTest::newRow("English CV, design 5") << 5 << u"english_cv.fields"_s;
}

void TestFullCvPdf::recordAlonePrintsOnOnePage() {
    QFETCH(int, design);
    QFETCH(QString, fixture);
    QTemporaryDir dir;
    cv::WholeCv cv;
    cv.screen = cvtest::loadFixture(fixture);
    const QString pdf = printed(design, cv, dir.filePath(u"cv.pdf"_s));
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(pageCount(pdf), 1);
}

QTEST_MAIN(TestFullCvPdf)
#include "tst_full_cv_pdf.moc"
