// Tests of cvtool docx and odt: the document beside the page by default or
// at -o, the file's kind and its direction, the refusals of the page with
// their exit statuses, and the designs that have no document.
#include "support/cvtool_run.h"
#include "support/test_support.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

using namespace Qt::StringLiterals;
using namespace cvtest;

class TestCvtoolOffice : public QObject {
    Q_OBJECT

private slots:
    void documentBesideThePage_data();
    void documentBesideThePage();
    void documentAtTheOutput_data();
    void documentAtTheOutput();
    void refusedLikeThePage_data();
    void refusedLikeThePage();
};

namespace {

// One entry of a ZIP file; empty when it has none of that name.
QByteArray zipEntry(const QString& path, const QString& name) {
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(name))
        return {};
    QuaZipFile file(&zip);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestCvtoolOffice::documentBesideThePage_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("direction");
    QTest::newRow("docx 4") << u"docx"_s << u"4"_s << u"سارة أحمد4.docx"_s << u"word/document.xml"_s
                            << u"<w:bidi/>"_s;
    QTest::newRow("docx 5") << u"docx"_s << u"5"_s << u"سارة أحمد5.docx"_s << u"word/document.xml"_s
                            << QString();
    QTest::newRow("odt 4") << u"odt"_s << u"4"_s << u"سارة أحمد4.odt"_s << u"styles.xml"_s
                           << u"style:writing-mode=\"rl-tb\""_s;
    QTest::newRow("odt 5") << u"odt"_s << u"5"_s << u"سارة أحمد5.odt"_s << u"styles.xml"_s
                           << u"style:writing-mode=\"lr-tb\""_s;
}

void TestCvtoolOffice::documentBesideThePage() {
    QFETCH(QString, command);
    QFETCH(QString, design);
    QFETCH(QString, file);
    QFETCH(QString, part);
    QFETCH(QString, direction);
    QTemporaryDir dir;
    QVERIFY(writeDataFile(dir.path(), {completeRecord(u"سارة أحمد"_s)}));
    const Run run = runIn(dir.path(), {command, u"1"_s, u"--design"_s, design});
    QCOMPARE(run.status, 0);
    const QString path = dir.filePath(file);
    QCOMPARE(run.outText(), QDir::toNativeSeparators(path) + u'\n');
    const QString xml = QString::fromUtf8(zipEntry(path, part));
    QVERIFY2(xml.contains(u"سارة أحمد"_s) || part == u"styles.xml"_s, qPrintable(xml));
    if (direction.isEmpty())
        QVERIFY(!xml.contains(u"<w:bidi/>"_s));
    else
        QVERIFY(xml.contains(direction));
    QCOMPARE(entriesOf(dir.path()), (QStringList{u"CVDat.MRV"_s, file}));
}

void TestCvtoolOffice::documentAtTheOutput_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("firstEntry");
    QTest::newRow("docx") << u"docx"_s << u"[Content_Types].xml"_s;
    QTest::newRow("odt") << u"odt"_s << u"mimetype"_s;
}

void TestCvtoolOffice::documentAtTheOutput() {
    QFETCH(QString, command);
    QFETCH(QString, firstEntry);
    QTemporaryDir dir;
    QVERIFY(writeDataFile(dir.path(), {completeRecord(u"سارة أحمد"_s)}));
    // A file standing there is replaced, all at once.
    const QString out = dir.filePath(u"my cv.bin"_s);
    QVERIFY(writeFile(out, "old"));
    const Run run = runIn(dir.path(), {command, u"1"_s, u"--design=4"_s, u"-o"_s, out});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.outText(), out + u'\n');
    QuaZip zip(out);
    QVERIFY(zip.open(QuaZip::mdUnzip));
    QVERIFY(zip.goToFirstFile());
    QCOMPARE(zip.getCurrentFileName(), firstEntry);
    QCOMPARE(entriesOf(dir.path()), (QStringList{u"CVDat.MRV"_s, u"my cv.bin"_s}));
}

void TestCvtoolOffice::refusedLikeThePage_data() {
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    for (const QString& command : {u"docx"_s, u"odt"_s}) {
        const QByteArray c = command.toLatin1();
        QTest::addRow("%s of design 2", c.constData())
            << u"سارة أحمد"_s << QStringList{command, u"1"_s, u"--design"_s, u"2"_s} << 2
            << command + u": design 2 has no document: the documents are of design 4 (Arabic) "
                         u"and design 5 (English)"_s;
        QTest::addRow("%s of no design", c.constData())
            << u"سارة أحمد"_s << QStringList{command, u"1"_s, u"--design"_s, u"9"_s} << 2
            << command + u": there is no design \"9\": the documents are of design 4 (Arabic) "
                         u"and design 5 (English)"_s;
        QTest::addRow("%s without a design", c.constData())
            << u"سارة أحمد"_s << QStringList{command, u"1"_s} << 2
            << command + u": --design 4 or 5 is needed"_s;
        QTest::addRow("%s to standard output", c.constData())
            << u"سارة أحمد"_s
            << QStringList{command, u"1"_s, u"--design"_s, u"4"_s, u"-o"_s, u"-"_s} << 2
            << command + u": writes a file: give its name with -o, not -"_s;
        QTest::addRow("%s of CV 2 of 1", c.constData())
            << u"سارة أحمد"_s << QStringList{command, u"2"_s, u"--design"_s, u"4"_s} << 1
            << u"there is no CV 2"_s;
        QTest::addRow("%s of a name that names no file", c.constData())
            << u"سارة/أحمد"_s << QStringList{command, u"1"_s, u"--design"_s, u"5"_s} << 1
            << u"cannot be the name of a file in the program folder"_s;
    }
}

void TestCvtoolOffice::refusedLikeThePage() {
    QFETCH(QString, owner);
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(writeDataFile(dir.path(), {completeRecord(owner)}));
    const Run run = runIn(dir.path(), args);
    QCOMPARE(run.status, status);
    QVERIFY2(run.errText().contains(message), qPrintable(run.errText()));
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(entriesOf(dir.path()), QStringList{u"CVDat.MRV"_s});
}

QTEST_GUILESS_MAIN(TestCvtoolOffice)
#include "tst_cvtool_office.moc"
