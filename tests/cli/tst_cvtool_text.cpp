// Tests of cvtool text with its renderer cvtool-pdf (Qt WebEngine): the text
// of a design's PDF as pdftotext reads it (its default layout), on standard
// output and in a file, and the refusals it shares with pdf.
#include "store/cv_catalogue.h"
#include "store/cv_record.h"
#include "support/cvtool_run.h"
#include "support/long_cv.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace cvtest;

class TestCvtoolText : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void textIsWhatPdftotextReads_data();
    void textIsWhatPdftotextReads();
    void outputFileHoldsTheSameText();
    void refusedLikePdf_data();
    void refusedLikePdf();
    void eachDesignReadsItsVersion_data();
    void eachDesignReadsItsVersion();
};

namespace {

// The folder's CVs: 1 the sample CV of Arabic and English fields, 2 a CV of
// a name alone (not complete), 3 the long JSON Resume document (a full CV,
// Arabic and English sections).
bool fillFolder(const QString& folder) {
    if (!writeDataFile(folder, {cv::recordFromScreen(loadFixture(u"full_cv.fields"_s)),
                                cv::recordFromScreen(screenWithName(u"سارة"_s))}))
        return false;
    return runIn(folder, {u"import-json"_s, QStringLiteral(CV_CLI_DATA_DIR "/long_resume.json")})
               .status == 0;
}

// pdftotext's text of a PDF, in UTF-8, without the marks it puts around the
// runs of each direction.
QByteArray pdftotextOf(const QString& pdf) {
    const Run run = runProgram(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s});
    if (run.status != 0)
        return {};
    return run.outText().remove(QRegularExpression(u"[\u202A-\u202E]"_s)).toUtf8();
}

} // namespace

void TestCvtoolText::initTestCase() {
    QVERIFY2(!QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty(),
             "pdftotext is missing: install poppler-utils (scripts/setup.sh)");
}

void TestCvtoolText::textIsWhatPdftotextReads_data() {
    QTest::addColumn<int>("cv");
    QTest::addColumn<int>("design");
    QTest::addColumn<QStringList>("words"); // some of the CV's, as read back
    // Designs 4 and 5 leave the tatweel out of the name.
    QTest::newRow("design 1") << 1 << 1 << QStringList{u"Ali Ahmad"_s, u"عـلي أحمد"_s};
    QTest::newRow("design 4") << 1 << 4 << QStringList{u"Ali Ahmad"_s, u"علي أحمد"_s};
    QTest::newRow("design 5") << 1 << 5 << QStringList{u"Ali Ahmad"_s, u"علي أحمد"_s};
    const QStringList full{u"Sara Mahmoud"_s, u"Nihon Signal"_s};
    QTest::newRow("full CV, design 1") << 3 << 1 << full;
    QTest::newRow("full CV, design 4") << 3 << 4 << full + QStringList{u"الخبرات"_s};
    QTest::newRow("full CV, design 5") << 3 << 5 << full + QStringList{u"Experience"_s};
}

void TestCvtoolText::textIsWhatPdftotextReads() {
    QFETCH(int, cv);
    QFETCH(int, design);
    QFETCH(QStringList, words);
    QTemporaryDir dir;
    QVERIFY(fillFolder(dir.path()));
    const QStringList which{QString::number(cv), u"--design"_s, QString::number(design)};
    const QString pdf = dir.filePath(u"cv.pdf"_s);
    const Run made = runIn(dir.path(), QStringList{u"pdf"_s} + which + QStringList{u"-o"_s, pdf});
    QVERIFY2(made.status == 0, qPrintable(made.errText()));
    const QByteArray expected = pdftotextOf(pdf);
    QVERIFY(!expected.isEmpty());

    const Run text = runIn(dir.path(), QStringList{u"text"_s} + which);
    QVERIFY2(text.status == 0, qPrintable(text.errText()));
    QCOMPARE(text.out, expected);
    // The text of the CV itself, pages ended by a form feed: not an empty
    // text that matched another empty one.
    for (const QString& word : words)
        QVERIFY2(text.outText().contains(word), qPrintable(word));
    QVERIFY(text.out.endsWith("\n\f"));
    // Only the data file and the PDF made above: the text's PDF stays in
    // memory.
    QCOMPARE(entriesOf(dir.path()), (QStringList{u"CVDat.MRV"_s, u"CVDat.sqlite"_s, u"cv.pdf"_s}));
}

void TestCvtoolText::outputFileHoldsTheSameText() {
    QTemporaryDir dir;
    QVERIFY(fillFolder(dir.path()));
    const Run out = runIn(dir.path(), {u"text"_s, u"3"_s, u"--design"_s, u"4"_s, u"-o"_s, u"-"_s});
    QVERIFY2(out.status == 0, qPrintable(out.errText()));
    const QString file = dir.filePath(u"cv.txt"_s);
    const Run written =
        runIn(dir.path(), {u"text"_s, u"3"_s, u"--design"_s, u"4"_s, u"-o"_s, file});
    QVERIFY2(written.status == 0, qPrintable(written.errText()));
    QCOMPARE(written.outText(), file + u'\n');
    QVERIFY(out.outText().contains(u"Sara Mahmoud"_s));
    QCOMPARE(readFile(file), out.out);
}

void TestCvtoolText::refusedLikePdf_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message"); // a piece of standard error
    QTest::newRow("not complete") << QStringList{u"2"_s, u"--design"_s, u"1"_s} << 1
                                  << u"CV 2 is not complete"_s;
    QTest::newRow("no such CV") << QStringList{u"4"_s, u"--design"_s, u"1"_s} << 1
                                << u"there is no CV 4"_s;
    QTest::newRow("no design") << QStringList{u"1"_s} << 2 << u"--design"_s;
    QTest::newRow("no such design")
        << QStringList{u"1"_s, u"--design"_s, u"6"_s} << 2 << u"there is no design \"6\""_s;
    QTest::newRow("a folder at the output's name")
        << QStringList{u"1"_s, u"--design"_s, u"1"_s, u"-o"_s, u"sub"_s} << 3 << u"sub"_s;
    QTest::newRow("the data file as the output")
        << QStringList{u"1"_s, u"--design"_s, u"1"_s, u"-o"_s, u"CVDat.MRV"_s} << 3
        << u"CVDat.MRV"_s;
}

void TestCvtoolText::refusedLikePdf() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(fillFolder(dir.path()));
    QVERIFY(QDir(dir.path()).mkdir(u"sub"_s));
    const QByteArray dataBefore = readFile(dir.filePath(u"CVDat.MRV"_s));
    // Relative output names are the folder's, as a user in it would give.
    for (QString& arg : args) {
        if (arg == u"sub"_s || arg == u"CVDat.MRV"_s)
            arg = dir.filePath(arg);
    }
    const Run run = runIn(dir.path(), QStringList{u"text"_s} + args);
    QCOMPARE(run.status, status);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.errText().contains(message), qPrintable(run.errText()));
    QCOMPARE(readFile(dir.filePath(u"CVDat.MRV"_s)), dataBefore);
    QVERIFY(QFileInfo(dir.filePath(u"sub"_s)).isDir());
}

namespace {

QJsonObject documentIn(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QJsonObject document = QJsonDocument::fromJson(file.readAll()).object();
    // The photo's address under its old key is no text of the page.
    QJsonObject basics = document.value(u"basics"_s).toObject();
    basics.remove(u"picture"_s);
    document.insert(u"basics"_s, basics);
    return document;
}

// Every word of the texts a page draws of a document.
QSet<QString> drawnWordsOf(const QJsonObject& document) {
    QSet<QString> words;
    for (const QString& text : drawnTexts(document)) {
        for (const QString& word : wordsOfText(text))
            words.insert(word);
    }
    return words;
}

} // namespace

void TestCvtoolText::eachDesignReadsItsVersion_data() {
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("twin");
    QTest::addColumn<int>("design");
    const QString arabic = QStringLiteral(CV_CLI_DATA_DIR "/long_resume_ar.json");
    const QString english = QStringLiteral(CV_CLI_DATA_DIR "/long_resume.json");
    QTest::newRow("Arabic CV, design 4") << arabic << english << 4;
    QTest::newRow("Arabic CV, design 5: its English version") << arabic << english << 5;
    QTest::newRow("English CV, design 4: its Arabic version") << english << arabic << 4;
    QTest::newRow("English CV, design 5") << english << arabic << 5;
}

// The long CV in Arabic and in English as one CV: every word of the version
// in the design's language comes back in its text, whole or (where
// pdftotext joins the runs of two directions on a line, "الموقعhttps") as a
// piece of a longer one; no word of the other version comes.
void TestCvtoolText::eachDesignReadsItsVersion() {
    QFETCH(QString, own);
    QFETCH(QString, twin);
    QFETCH(int, design);
    QTemporaryDir dir;
    QCOMPARE(runIn(dir.path(), {u"import-json"_s, own}).status, 0);
    QCOMPARE(runIn(dir.path(), {u"import-json"_s, twin, u"--twin-of"_s, u"1"_s}).status, 0);
    const Run text = runIn(dir.path(), {u"text"_s, u"1"_s, u"--design"_s, QString::number(design)});
    QVERIFY2(text.status == 0, qPrintable(text.errText()));
    const QStringList tokens = wordsOfText(text.outText());
    const QSet<QString> read(tokens.cbegin(), tokens.cend());

    const bool ownDrawn = (design == 4) == own.endsWith(u"_ar.json"_s);
    const QSet<QString> wanted = drawnWordsOf(documentIn(ownDrawn ? own : twin));
    const QSet<QString> other = drawnWordsOf(documentIn(ownDrawn ? twin : own)) - wanted;
    QStringList missing;
    int joined = 0;
    for (const QString& word : wanted) {
        if (read.contains(word))
            continue;
        if (std::any_of(tokens.cbegin(), tokens.cend(),
                        [&word](const QString& t) { return t.contains(word); }))
            ++joined;
        else
            missing << word;
    }
    qInfo("design %d: %lld words, %lld whole, %d joined to another", design,
          qlonglong(wanted.size()), qlonglong(wanted.size()) - joined - missing.size(), joined);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u" | "_s)));
    const QSet<QString> mixed = read & other;
    QVERIFY2(mixed.isEmpty(), qPrintable(QStringList(mixed.cbegin(), mixed.cend()).join(u" | "_s)));
}

QTEST_GUILESS_MAIN(TestCvtoolText)
#include "tst_cvtool_text.moc"
