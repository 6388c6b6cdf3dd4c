// Tests of the built cvtool on CVs kept in two languages: import-json
// --twin-of stores a document as a CV's other version (and refuses what it
// cannot store, changing nothing), export-json --lang writes one version
// alone, export-json without it keeps both, so that a backup imported again
// gives the same CV with the same twin.
#include "support/cvtool_run.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace cvtest;

namespace {

// The long CV, in English (tests/cli/data/long_resume.json), and the same
// CV in Arabic (long_resume_ar.json).
const QString kEnglishFile = QStringLiteral(CV_CLI_DATA_DIR "/long_resume.json");
const QString kArabicFile = QStringLiteral(CV_CLI_DATA_DIR "/long_resume_ar.json");

// CV 1 the Arabic CV with the English one as its twin; CV 2 the English CV
// alone.
bool fillFolder(const QString& folder) {
    return runIn(folder, {u"import-json"_s, kArabicFile}).status == 0 &&
           runIn(folder, {u"import-json"_s, kEnglishFile, u"--twin-of"_s, u"1"_s}).status == 0 &&
           runIn(folder, {u"import-json"_s, kEnglishFile}).status == 0;
}

QJsonObject objectOf(const QByteArray& json) {
    return QJsonDocument::fromJson(json).object();
}

QString nameIn(const QJsonObject& document) {
    return document.value(u"basics"_s).toObject().value(u"name"_s).toString();
}

} // namespace

class TestCvtoolTwin : public QObject {
    Q_OBJECT
private slots:
    void exportOfEachLanguage_data();
    void exportOfEachLanguage();
    void twinIsStoredAndReplaced();
    void twinRefused_data();
    void twinRefused();
    void backupKeepsTheTwin();
};

void TestCvtoolTwin::exportOfEachLanguage_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("name");     // of the document written
    QTest::addColumn<bool>("layer");       // meta["x-cv-designer"] beside it
    QTest::addColumn<QString>("twinName"); // of meta["x-twin"], empty for none
    QTest::addColumn<QString>("err");
    const QString arabic = u"سارة محمود"_s;
    const QString english = u"Sara Mahmoud"_s;
    const QString e = u"export-json"_s;
    QTest::newRow("both versions")
        << QStringList{e, u"1"_s} << 0 << arabic << true << english << QString();
    QTest::newRow("the own version alone") << QStringList{e, u"1"_s, u"--lang"_s, u"ar"_s} << 0
                                           << arabic << true << QString() << QString();
    QTest::newRow("the twin alone, without the record's layer")
        << QStringList{e, u"1"_s, u"--lang=en"_s} << 0 << english << false << QString()
        << QString();
    QTest::newRow("a CV of one language in its language")
        << QStringList{e, u"2"_s, u"--lang"_s, u"en"_s} << 0 << english << true << QString()
        << QString();
    QTest::newRow("a CV of one language in the other")
        << QStringList{e, u"2"_s, u"--lang"_s, u"ar"_s} << 1 << QString() << false << QString()
        << u"cvtool: CV 2 has no Arabic version: it is written in English and keeps no second "
           u"version (add one with import-json FILE --twin-of 2); nothing was written\n"_s;
}

void TestCvtoolTwin::exportOfEachLanguage() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, name);
    QFETCH(bool, layer);
    QFETCH(QString, twinName);
    QFETCH(QString, err);
    QTemporaryDir folder;
    QVERIFY(fillFolder(folder.path()));
    const Run run = runIn(folder.path(), args);
    QCOMPARE(run.status, status);
    QCOMPARE(run.errText(), err);
    if (status != 0) {
        QVERIFY(run.out.isEmpty());
        return;
    }
    const QJsonObject document = objectOf(run.out);
    QCOMPARE(nameIn(document), name);
    const QJsonObject meta = document.value(u"meta"_s).toObject();
    QCOMPARE(meta.contains(u"x-cv-designer"_s), layer);
    QCOMPARE(nameIn(meta.value(u"x-twin"_s).toObject()), twinName);
    // The version's own words, none of the other's.
    const QString text = run.outText();
    QCOMPARE(text.contains(u"Nihon Signal Systems"_s),
             name == u"Sara Mahmoud"_s || !twinName.isEmpty());
    QCOMPARE(text.contains(u"نيهون لأنظمة الإشارات"_s), name == u"سارة محمود"_s);
}

void TestCvtoolTwin::twinIsStoredAndReplaced() {
    QTemporaryDir folder;
    QVERIFY(runIn(folder.path(), {u"import-json"_s, kArabicFile}).status == 0);
    const QByteArray record = readFile(dataFileIn(folder.path()));
    Run run = runIn(folder.path(), {u"import-json"_s, kEnglishFile, u"--twin-of"_s, u"1"_s});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.errText(), QString());
    QCOMPARE(run.outText(), u"set the English version of CV 1\n"_s);

    // A short document will do: a second version has no record to fill.
    const QString shortFile = folder.filePath(u"short.json"_s);
    QVERIFY(writeFile(shortFile, R"({"basics": {"name": "Sara M.", "label": "Engineer"}})"));
    run = runIn(folder.path(), {u"import-json"_s, shortFile, u"--twin-of"_s, u"1"_s});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.outText(), u"replaced the English version of CV 1\n"_s);
    QCOMPARE(readFile(dataFileIn(folder.path())), record);

    run = runIn(folder.path(), {u"show"_s, u"1"_s});
    QCOMPARE(run.status, 0);
    QVERIFY2(run.outText().endsWith(
                 u"\nEnglish version\nbasics.label\tEngineer\nbasics.name\tSara M.\n"_s),
             qPrintable(run.outText().right(200)));

    // The photo of a second version is not taken: the CV keeps one.
    const QString withPhoto = folder.filePath(u"photo.json"_s);
    QVERIFY(writeFile(
        withPhoto,
        R"({"basics": {"name": "Sara M.", "image": "data:image/png;base64,iVBORw0KGgo="}})"));
    run = runIn(folder.path(), {u"import-json"_s, withPhoto, u"--twin-of"_s, u"1"_s});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.errText(),
             u"cvtool: CV 1: the photo of "_s + QDir::toNativeSeparators(withPhoto) +
                 u" (basics.image) was not taken: both versions of a CV show its one photo, which "
                 u"cvtool photo sets\n"_s);
    run = runIn(folder.path(), {u"export-json"_s, u"1"_s, u"--lang"_s, u"en"_s});
    QVERIFY(!objectOf(run.out).value(u"basics"_s).toObject().contains(u"image"_s));
}

void TestCvtoolTwin::twinRefused_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("status");
    // Standard error begins so (FILE: the document's path, DATA: the data
    // file's) and ends with "nothing was changed".
    QTest::addColumn<QString>("errStart");
    const QByteArray english = R"({"basics": {"name": "Sara M."}})";
    QTest::newRow("the language of the CV's own version")
        << english << u"2"_s << 1
        << u"cvtool: FILE is written in English, as CV 2 is; its second version must be in "
           u"Arabic; nothing was changed\n"_s;
    QTest::newRow("no such CV") << english << u"5"_s << 1
                                << u"cvtool: there is no CV 5: the data file DATA holds 2 CVs\n"_s;
    QTest::newRow("no basics") << QByteArray(R"({"work": [{"name": "Nihon"}]})") << u"2"_s << 1
                               << u"cvtool: FILE is not a JSON Resume document: it has no basics; "
                                  u"nothing was changed\n"_s;
    QTest::newRow("two documents") << QByteArray("[" + english + "," + english + "]") << u"2"_s << 1
                                   << u"cvtool: FILE holds 2 CVs; a second version is one JSON "
                                      u"Resume document; nothing was changed\n"_s;
    QTest::newRow("not JSON") << QByteArray(R"({"basics": )") << u"2"_s << 1
                              << u"cvtool: FILE: not JSON: "_s;
    QTest::newRow("a number for a text")
        << QByteArray(R"({"basics": {"name": "سارة", "phone": 966501234567}})") << u"2"_s << 1
        << u"cvtool: FILE cannot be stored as a second version: "_s;
    QTest::newRow("not a CV number")
        << english << u"two"_s << 2 << u"cvtool: import-json: --twin-of takes a CV number"_s;
}

void TestCvtoolTwin::twinRefused() {
    QFETCH(QByteArray, json);
    QFETCH(QString, number);
    QFETCH(int, status);
    QFETCH(QString, errStart);
    QTemporaryDir folder;
    QVERIFY(runIn(folder.path(), {u"import-json"_s, kArabicFile}).status == 0);
    QVERIFY(runIn(folder.path(), {u"import-json"_s, kEnglishFile}).status == 0);
    const QByteArray data = readFile(dataFileIn(folder.path()));
    const QByteArray database = readFile(folder.filePath(u"CVDat.sqlite"_s));
    const QString file = folder.filePath(u"twin.json"_s);
    QVERIFY(writeFile(file, json));

    const Run run = runIn(folder.path(), {u"import-json"_s, file, u"--twin-of"_s, number});
    QCOMPARE(run.status, status);
    QVERIFY(run.out.isEmpty());
    const QString expected =
        QString(errStart)
            .replace(u"FILE"_s, QDir::toNativeSeparators(file))
            .replace(u"DATA"_s, QDir::toNativeSeparators(dataFileIn(folder.path())));
    QVERIFY2(run.errText().startsWith(expected), qPrintable(run.errText()));
    if (status == 1)
        QVERIFY2(run.errText().endsWith(u"nothing was changed\n"_s), qPrintable(run.errText()));
    QCOMPARE(readFile(dataFileIn(folder.path())), data);
    QCOMPARE(readFile(folder.filePath(u"CVDat.sqlite"_s)), database);
}

void TestCvtoolTwin::backupKeepsTheTwin() {
    QTemporaryDir first;
    QVERIFY(fillFolder(first.path()));
    const QString backup = first.filePath(u"backup.json"_s);
    QCOMPARE(runIn(first.path(), {u"export-json"_s, u"--all"_s, u"-o"_s, backup}).status, 0);

    QTemporaryDir second;
    const Run imported = runIn(second.path(), {u"import-json"_s, backup});
    QCOMPARE(imported.status, 0);
    QCOMPARE(imported.outText(), u"1\tسارة محمود\n2\tSara Mahmoud\n"_s);
    QCOMPARE(readFile(dataFileIn(second.path())), readFile(dataFileIn(first.path())));
    for (const QStringList& args : {QStringList{u"export-json"_s, u"--all"_s},
                                    QStringList{u"export-json"_s, u"1"_s, u"--lang"_s, u"en"_s},
                                    QStringList{u"export-json"_s, u"1"_s, u"--lang"_s, u"ar"_s}}) {
        const Run before = runIn(first.path(), args);
        const Run after = runIn(second.path(), args);
        QCOMPARE(before.status, 0);
        QCOMPARE(after.out, before.out);
    }
}

QTEST_GUILESS_MAIN(TestCvtoolTwin)
#include "tst_cvtool_twin.moc"
