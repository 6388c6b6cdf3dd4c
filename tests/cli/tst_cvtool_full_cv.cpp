// Tests of the built cvtool on CVs longer than their record: a JSON Resume
// document with every section imported and exported whole, re-imported to
// the same record and full CV, listed with "+", shown with its full CV, given
// a photo and rid of it; a database that cannot be read leaves the commands
// working on the records alone.
#include "support/cvtool_run.h"
#include "support/planted_files.h"
#include "support/test_support.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace cvtest;

namespace {

// The long CV, tests/cli/data/long_resume.json: every section and key of
// JSON Resume v1.0.0, with the old keys work[].company, work[].website,
// basics.website and basics.picture (a remote address, kept as text), two
// top-level keys the schema does not know, a Persian and a Japanese word,
// and a job that runs until today. (A file of its own: moc takes the "//"
// of an address in a raw string literal for a comment.)
QByteArray longCvText() {
    QFile file(QStringLiteral(CV_CLI_DATA_DIR "/long_resume.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    return file.readAll();
}

QJsonObject longCv() {
    return QJsonDocument::fromJson(longCvText()).object();
}

// The document as its full CV keeps it and export-json gives it back: the
// old keys under today's names, the keys the schema does not know under
// meta["x-top-level"]; every other word as written.
QJsonObject longCvAsKept() {
    QJsonObject document = longCv();
    QJsonObject basics = document.value(u"basics"_s).toObject();
    basics.insert(u"image"_s, basics.take(u"picture"_s));
    basics.insert(u"url"_s, basics.take(u"website"_s));
    document.insert(u"basics"_s, basics);
    QJsonArray work = document.value(u"work"_s).toArray();
    QJsonObject first = work.at(0).toObject();
    first.insert(u"name"_s, first.take(u"company"_s));
    first.insert(u"url"_s, first.take(u"website"_s));
    work.replace(0, first);
    document.insert(u"work"_s, work);
    QJsonObject meta = document.value(u"meta"_s).toObject();
    meta.insert(u"x-top-level"_s, QJsonObject{{u"theme"_s, document.take(u"theme"_s)},
                                              {u"x-generator"_s, document.take(u"x-generator"_s)}});
    document.insert(u"meta"_s, meta);
    return document;
}

QJsonObject objectOf(const QByteArray& json) {
    return QJsonDocument::fromJson(json).object();
}

QString compact(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The exported document without what the export adds to the full CV: the
// schema's address and the record's exact layer (checked apart).
QJsonObject withoutExportKeys(QJsonObject document) {
    document.remove(u"$schema"_s);
    QJsonObject meta = document.value(u"meta"_s).toObject();
    meta.remove(u"x-cv-designer"_s);
    document.insert(u"meta"_s, meta);
    return document;
}

QByteArray pngBytes(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkMagenta);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

// A folder with the long CV imported as CV 1.
bool importLongCv(const QString& folder) {
    const QString file = folder + u"/resume.json"_s;
    if (!writeFile(file, longCvText()))
        return false;
    const Run run = runIn(folder, {u"import-json"_s, file});
    if (run.status != 0)
        qWarning("import-json: %s", run.err.constData());
    return run.status == 0;
}

QStringList errorLines(const Run& run) {
    QStringList lines = run.errText().split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class TestCvtoolFullCv : public QObject {
    Q_OBJECT

private slots:
    void exportGivesEveryWordBack();
    void exportImportsToTheSameCv();
    void listMarksFullCvs();
    void showPrintsTheFullCv();
    void photoIsSetAndRemoved();
    void photoOfTheDocumentIsImported();
    void photoThatCannotBeTakenIsSkipped_data();
    void photoThatCannotBeTakenIsSkipped();
    void unreadableDatabaseLeavesRecords_data();
    void unreadableDatabaseLeavesRecords();
    void changesRefusedWithDamagedDatabase();
    void documentWithoutBasicsRefused();
};

void TestCvtoolFullCv::exportGivesEveryWordBack() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(importLongCv(folder.path()));
    const Run run = runIn(folder.path(), {u"export-json"_s, u"1"_s});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.errText(), QString());
    const QJsonObject exported = objectOf(run.out);
    QCOMPARE(exported.value(u"$schema"_s).toString(),
             u"https://raw.githubusercontent.com/jsonresume/resume-schema/v1.0.0/schema.json"_s);
    const QJsonObject layer =
        exported.value(u"meta"_s).toObject().value(u"x-cv-designer"_s).toObject();
    QCOMPARE(layer.value(u"version"_s).toInt(), 1);
    QCOMPARE(layer.value(u"fields"_s).toArray().size(), 34);
    QCOMPARE(layer.value(u"fields"_s).toArray().at(6).toString(), u"Sara Mahmoud"_s);

    const QJsonObject expected = longCvAsKept();
    const QJsonObject got = withoutExportKeys(exported);
    QVERIFY2(got == expected,
             qPrintable(u"exported:\n"_s + compact(got) + u"\nexpected:\n"_s + compact(expected)));
}

void TestCvtoolFullCv::exportImportsToTheSameCv() {
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(first.isValid() && second.isValid());
    QVERIFY(importLongCv(first.path()));
    const QString file = second.filePath(u"exported.json"_s);
    QCOMPARE(runIn(first.path(), {u"export-json"_s, u"1"_s, u"-o"_s, file}).status, 0);
    const Run imported = runIn(second.path(), {u"import-json"_s, file});
    QCOMPARE(imported.status, 0);
    QCOMPARE(imported.outText(), u"1\tSara Mahmoud\n"_s);

    QCOMPARE(readFile(dataFileIn(second.path())), readFile(dataFileIn(first.path())));
    const Run again = runIn(second.path(), {u"export-json"_s, u"1"_s});
    QCOMPARE(again.status, 0);
    QCOMPARE(objectOf(again.out), objectOf(readFile(file)));
    QCOMPARE(runIn(second.path(), {u"list"_s}).outText(), u"1\tSara Mahmoud\tcomplete\t+\n"_s);
}

void TestCvtoolFullCv::listMarksFullCvs() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(writeDataFile(folder.path(), {completeRecord(u"Omar Khalid"_s)}));
    QVERIFY(importLongCv(folder.path()));
    const Run run = runIn(folder.path(), {u"list"_s});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.outText(), u"1\tOmar Khalid\tcomplete\n2\tSara Mahmoud\tcomplete\t+\n"_s);
    const Run json = runIn(folder.path(), {u"list"_s, u"--json"_s});
    QCOMPARE(json.status, 0);
    const QJsonArray list = QJsonDocument::fromJson(json.out).array();
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).toObject().value(u"full"_s), QJsonValue(false));
    QCOMPARE(list.at(1).toObject().value(u"full"_s), QJsonValue(true));
}

void TestCvtoolFullCv::showPrintsTheFullCv() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(writeDataFile(folder.path(), {completeRecord(u"Omar Khalid"_s)}));
    QVERIFY(importLongCv(folder.path()));

    const Run plain = runIn(folder.path(), {u"show"_s, u"1"_s});
    QCOMPARE(plain.status, 0);
    QVERIFY(!plain.outText().contains(u"full CV"_s));

    const Run run = runIn(folder.path(), {u"show"_s, u"2"_s});
    QCOMPARE(run.status, 0);
    const QString out = run.outText();
    // The record's fields first: the open-ended job runs until today.
    QVERIFY2(out.contains(u"\nmarital\t"_s), qPrintable(out));
    const qsizetype full = out.indexOf(u"\n\nfull CV\n"_s);
    QVERIFY2(full > out.indexOf(u"\nenglish\t"_s), qPrintable(out));
    const QString record = out.left(full);
    QVERIFY2(record.contains(u"\tLead engineer, Nihon Signal, 2021-03 – present\n"_s),
             qPrintable(record));
    const QString rest = out.mid(full);
    for (const QString& line : {
             u"basics.summary\tEngineer of embedded and web systems for eleven years, who moved "
             u"from Riyadh to Tokyo to build the software of railway signals and now leads a team "
             u"of nine.\n"_s,
             u"basics.url\thttps://sara.example.com\n"_s,
             u"work[0].name\tNihon Signal Systems\n"_s,
             u"work[0].location\t東京\n"_s,
             u"work[0].highlights[1]\tHired and trained six engineers\n"_s,
             u"interests[1].name\tزندگی در کوهستان\n"_s,
             u"projects[0].roles[0]\tMaintainer\n"_s,
             u"languages[2].fluency\t日常会話\n"_s,
         })
        QVERIFY2(rest.contains(line), qPrintable(line + u" not in:"_s + rest));
    // meta is the program's own (the exact layer) and the unknown keys.
    QVERIFY(!rest.contains(u"\nmeta."_s));
    QVERIFY(!rest.contains(u"\nphoto\t"_s));
}

void TestCvtoolFullCv::photoIsSetAndRemoved() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(writeDataFile(folder.path(), {completeRecord(u"Omar Khalid"_s)}));
    QVERIFY(importLongCv(folder.path()));
    const QByteArray png = pngBytes(200, 150);
    const QString photo = folder.filePath(u"face.png"_s);
    QVERIFY(writeFile(photo, png));
    const QString dataUrl = u"data:image/png;base64,"_s + QString::fromLatin1(png.toBase64());
    const auto imageOf = [&folder](qsizetype n, bool withPhoto) {
        QStringList args{u"export-json"_s, QString::number(n)};
        if (withPhoto)
            args << u"--with-photo"_s;
        const Run run = runIn(folder.path(), args);
        return run.status == 0 ? objectOf(run.out).value(u"basics"_s).toObject().value(u"image"_s)
                               : QJsonValue(u"<export-json failed>"_s);
    };
    const QJsonValue remote(u"https://example.com/photos/sara.jpg"_s);
    const QJsonValue none(QJsonValue::Undefined);

    const Run set = runIn(folder.path(), {u"photo"_s, u"2"_s, photo});
    QCOMPARE(set.status, 0);
    QCOMPARE(set.outText(), u"set the photo of CV 2\n"_s);
    QVERIFY(runIn(folder.path(), {u"show"_s, u"2"_s})
                .outText()
                .endsWith(u"\nphoto\timage/png, %1 bytes\n"_s.arg(png.size())));
    QCOMPARE(imageOf(2, true), QJsonValue(dataUrl));
    QCOMPARE(imageOf(2, false), remote);

    // A CV of its record alone gets the photo too.
    QCOMPARE(runIn(folder.path(), {u"photo"_s, u"1"_s, photo}).status, 0);
    QCOMPARE(imageOf(1, true), QJsonValue(dataUrl));
    QCOMPARE(imageOf(1, false), none);
    QCOMPARE(runIn(folder.path(), {u"list"_s}).outText(),
             u"1\tOmar Khalid\tcomplete\t+\n2\tSara Mahmoud\tcomplete\t+\n"_s);

    const Run removed = runIn(folder.path(), {u"photo"_s, u"2"_s, u"--remove"_s});
    QCOMPARE(removed.status, 0);
    QCOMPARE(removed.outText(), u"removed the photo of CV 2\n"_s);
    QVERIFY(!runIn(folder.path(), {u"show"_s, u"2"_s}).outText().contains(u"\nphoto\t"_s));
    QCOMPARE(imageOf(2, true), remote);
    QCOMPARE(imageOf(1, true), QJsonValue(dataUrl));

    // What is not a picture is refused, and nothing changes.
    const QByteArray before = readFile(folder.filePath(u"CVDat.sqlite"_s));
    QVERIFY(writeFile(photo, "not a picture"));
    const Run refused = runIn(folder.path(), {u"photo"_s, u"1"_s, photo});
    QCOMPARE(refused.status, 1);
    QCOMPARE(readFile(folder.filePath(u"CVDat.sqlite"_s)), before);
}

// basics.image naming a file beside the document: the photo is stored, the
// path is not kept, and export-json gives the photo only when asked.
void TestCvtoolFullCv::photoOfTheDocumentIsImported() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray png = pngBytes(120, 160);
    QVERIFY(QDir().mkpath(folder.filePath(u"cv/photos"_s)));
    QVERIFY(writeFile(folder.filePath(u"cv/photos/me.png"_s), png));
    QJsonObject document = longCv();
    QJsonObject basics = document.value(u"basics"_s).toObject();
    basics.remove(u"picture"_s);
    basics.insert(u"image"_s, u"photos/me.png"_s);
    document.insert(u"basics"_s, basics);
    const QString file = folder.filePath(u"cv/resume.json"_s);
    QVERIFY(writeFile(file, QJsonDocument(document).toJson()));
    QCOMPARE(runIn(folder.path(), {u"import-json"_s, file}).status, 0);

    const Run without = runIn(folder.path(), {u"export-json"_s, u"1"_s});
    QCOMPARE(without.status, 0);
    QVERIFY(!objectOf(without.out).value(u"basics"_s).toObject().contains(u"image"_s));
    const Run with = runIn(folder.path(), {u"export-json"_s, u"--all"_s, u"--with-photo"_s});
    QCOMPARE(with.status, 0);
    QCOMPARE(QJsonDocument::fromJson(with.out)
                 .array()
                 .at(0)
                 .toObject()
                 .value(u"basics"_s)
                 .toObject()
                 .value(u"image"_s)
                 .toString(),
             u"data:image/png;base64,"_s + QString::fromLatin1(png.toBase64()));
}

// basics.image naming what is no picture: the CV is stored whole without a
// photo, and the note says why.
void TestCvtoolFullCv::photoThatCannotBeTakenIsSkipped_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("why");
    QTest::newRow("no such file") << u"missing"_s << u"there is no such file"_s;
    QTest::newRow("a text file") << u"text"_s << u"it is no JPEG or PNG picture"_s;
    QTest::newRow("a named pipe") << u"named pipe"_s << u"it is not a regular file"_s;
    QTest::newRow("a broken data: URL")
        << u"data url"_s << u"the data: URL is not base64 of a picture"_s;
}

void TestCvtoolFullCv::photoThatCannotBeTakenIsSkipped() {
    QFETCH(QString, what);
    QFETCH(QString, why);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString picture = folder.filePath(u"me.png"_s);
    if (what == u"text"_s)
        QVERIFY(writeFile(picture, "name,phone\n"));
    else if (what == u"named pipe"_s)
        QVERIFY(plantByName(what, picture));
    QJsonObject document = longCv();
    QJsonObject basics = document.value(u"basics"_s).toObject();
    basics.remove(u"picture"_s);
    basics.insert(u"image"_s, what == u"data url"_s ? u"data:image/png;base64,%%%"_s : u"me.png"_s);
    document.insert(u"basics"_s, basics);
    const QString file = folder.filePath(u"resume.json"_s);
    QVERIFY(writeFile(file, QJsonDocument(document).toJson()));
    std::optional<FifoWatch> watch;
    if (what == u"named pipe"_s)
        watch.emplace(picture);

    const Run run = runIn(folder.path(), {u"import-json"_s, file});
    QCOMPARE(run.status, 0);
    if (watch)
        QVERIFY(!watch->rescued());
    QVERIFY2(errorLines(run).contains(u"cvtool: CV 1 (Sara Mahmoud): the photo was not taken: "_s +
                                      why + u" [basics.image]"_s),
             qPrintable(run.errText()));
    QCOMPARE(runIn(folder.path(), {u"list"_s}).outText(), u"1\tSara Mahmoud\tcomplete\t+\n"_s);
    const Run with = runIn(folder.path(), {u"export-json"_s, u"1"_s, u"--with-photo"_s});
    QCOMPARE(with.status, 0);
    const QJsonObject exported = objectOf(with.out);
    QVERIFY(!exported.value(u"basics"_s).toObject().contains(u"image"_s));
    // The rest of the CV is whole.
    QCOMPARE(exported.value(u"work"_s), longCvAsKept().value(u"work"_s));
}

// A database that cannot be read: the commands that read go on with the
// records alone, exit 0, say why once on standard error, and leave the
// database as it is.
void TestCvtoolFullCv::unreadableDatabaseLeavesRecords_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QStringList>("args");
    const QStringList commands[] = {
        {u"list"_s},
        {u"list"_s, u"--json"_s},
        {u"show"_s, u"2"_s},
        {u"export-json"_s, u"2"_s},
        {u"export-json"_s, u"--all"_s},
    };
    for (const QString& what : {u"damaged"_s, u"folder"_s, u"named pipe"_s}) {
        for (const QStringList& args : commands)
            QTest::addRow("%s, %s", qPrintable(what), qPrintable(args.join(u' '))) << what << args;
    }
}

// What the database's name holds in place of the database: its pages after
// the header overwritten, or a folder, a named pipe.
static bool spoilDatabase(const QString& what, const QString& database) {
    if (what != u"damaged"_s)
        return QFile::remove(database) && plantByName(what, database);
    QByteArray damaged = readFile(database);
    damaged.replace(100, damaged.size() - 100, QByteArray(damaged.size() - 100, '\xEE'));
    return writeFile(database, damaged);
}

void TestCvtoolFullCv::unreadableDatabaseLeavesRecords() {
    QFETCH(QString, what);
    QFETCH(QStringList, args);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(writeDataFile(folder.path(), {completeRecord(u"Omar Khalid"_s)}));
    QVERIFY(importLongCv(folder.path()));
    const QString database = folder.filePath(u"CVDat.sqlite"_s);
    QVERIFY(spoilDatabase(what, database));
    const QByteArray damaged = what == u"damaged"_s ? readFile(database) : QByteArray();
    std::optional<FifoWatch> watch;
    if (what == u"named pipe"_s)
        watch.emplace(database);
    const QByteArray data = readFile(dataFileIn(folder.path()));

    const Run run = runIn(folder.path(), args);
    QCOMPARE(run.status, 0);
    const QStringList notes = errorLines(run);
    QCOMPARE(notes.size(), 1);
    QVERIFY2(notes.at(0).startsWith(u"cvtool: the full CVs in "_s +
                                    QDir::toNativeSeparators(database) + u" cannot be read ("_s),
             qPrintable(notes.at(0)));
    QVERIFY2(notes.at(0).endsWith(
                 u"); each CV is read from its record alone, and the database is left as it is"_s),
             qPrintable(notes.at(0)));
    if (watch)
        QVERIFY(!watch->rescued());
    if (what == u"damaged"_s)
        QCOMPARE(readFile(database), damaged);
    else
        QVERIFY(plantedStillStands(what, database));
    QCOMPARE(readFile(dataFileIn(folder.path())), data);
    const QString out = run.outText();
    QVERIFY2(!out.contains(u"highlights"_s) && !out.contains(u"Hired and trained"_s) &&
                 !out.contains(u"full CV"_s) && !out.contains(u"\t+"_s) &&
                 !out.contains(u"\"full\": true"_s),
             qPrintable(out));
    QVERIFY2(out.contains(u"Sara Mahmoud"_s), qPrintable(out));
}

// A change that needs the database is refused while it is damaged, and
// leaves both files as they were.
void TestCvtoolFullCv::changesRefusedWithDamagedDatabase() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(writeDataFile(folder.path(), {completeRecord(u"Omar Khalid"_s)}));
    QVERIFY(importLongCv(folder.path()));
    const QString database = folder.filePath(u"CVDat.sqlite"_s);
    QVERIFY(spoilDatabase(u"damaged"_s, database));
    const QByteArray damaged = readFile(database);
    const QByteArray data = readFile(dataFileIn(folder.path()));
    const QString photo = folder.filePath(u"face.png"_s);
    QVERIFY(writeFile(photo, pngBytes(60, 60)));
    const QString words = u"cvtool: the full CVs in "_s + QDir::toNativeSeparators(database) +
                          u" cannot be written ("_s;

    const struct {
        QStringList args;
        QString what;
    } changes[] = {
        {{u"import-json"_s, folder.filePath(u"resume.json"_s)}, u"added"_s},
        {{u"delete"_s, u"1"_s}, u"removed"_s},
        {{u"photo"_s, u"2"_s, photo}, u"changed"_s},
        {{u"photo"_s, u"2"_s, u"--remove"_s}, u"changed"_s},
    };
    for (const auto& change : changes) {
        const Run run = runIn(folder.path(), change.args);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.errText().contains(words) &&
                     run.errText().contains(u"); nothing was "_s + change.what +
                                            u", so that no full CV is lost or put at another CV's "
                                            u"place\n"_s),
                 qPrintable(run.errText()));
        QCOMPARE(readFile(database), damaged);
        QCOMPARE(readFile(dataFileIn(folder.path())), data);
    }
}

void TestCvtoolFullCv::documentWithoutBasicsRefused() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(u"other.json"_s);
    QVERIFY(writeFile(file, R"({"work": [{"name": "Nihon Signal Systems"}], "skills": []})"));
    const Run run = runIn(folder.path(), {u"import-json"_s, file});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.errText().startsWith(u"cvtool: "_s + QDir::toNativeSeparators(file) +
                                      u" is not a JSON Resume document: it has no basics\n"_s),
             qPrintable(run.errText()));
    QCOMPARE(entriesOf(folder.path()), QStringList{u"other.json"_s});
}

QTEST_GUILESS_MAIN(TestCvtoolFullCv)
#include "tst_cvtool_full_cv.moc"
