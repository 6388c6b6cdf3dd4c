// What Save checks and says beyond the record it writes: it never writes
// over a record that another program changed since this window read or
// wrote it (a data file restored from a backup, copied from another
// machine), and after a save that cut fields to the record's 50 characters
// it names them.
#include "platform/text.h"
#include "store/cv_record.h"
#include "support/window_fixture.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

using namespace cv;

namespace {

const QString kSaved = QStringLiteral("تم حفظ بيانات سيرة:");

// A complete CV of that owner as a record.
CV_Record recordFor(const QString& owner) {
    CvScreen s = CvScreen::atStartUp();
    for (int k = 0; k < kTextFieldCount; ++k)
        s.text[k] = QStringLiteral("%1 حقل %2").arg(owner).arg(k);
    s.text[kOwnerNameField] = owner;
    return recordFromScreen(s);
}

QByteArray storeOf(const QStringList& owners) {
    QByteArray bytes;
    for (const QString& owner : owners)
        bytes += recordFor(owner).toBytes();
    return bytes;
}

QString dataFileIn(const WindowFixture& f) {
    return f.file(QStringLiteral("CVDat.MRV"));
}

// Another program replaces the data file, as a restore or a copy does: a
// new file renamed over the old one.
void replaceStore(const WindowFixture& f, const QByteArray& bytes) {
    const QString fresh = f.file(QStringLiteral("fresh.tmp"));
    QVERIFY(cvtest::writeFile(fresh, bytes));
    QFile::remove(dataFileIn(f));
    QVERIFY(QFile::rename(fresh, dataFileIn(f)));
}

QStringList storedOwners(const QByteArray& bytes) {
    QStringList owners;
    for (qsizetype at = 0; at + 1700 <= bytes.size(); at += 1700)
        owners << trimSpaces(CV_Record::fromBytes(bytes.mid(at, 1700)).field[kOwnerNameField]);
    return owners;
}

} // namespace

class TestSaveChecks : public QObject {
    Q_OBJECT
private slots:
    void saveOverAChangedFile_data();
    void saveOverAChangedFile();
    void cutFieldsAreNamed_data();
    void cutFieldsAreNamed();
};

void TestSaveChecks::saveOverAChangedFile_data() {
    // How this window came to its record number, what another program then
    // left in the data file, and whether Save may write.
    QTest::addColumn<QString>(
        "before"); // "open 2": Open of record 2; "save": a new CV saved; "new": New
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("replacedBy");
    QTest::addColumn<bool>("written");
    const QStringList abc{"Amal", "Badr", "Chadi"};
    QTest::newRow("opened, then the file replaced by another")
        << "open 2" << abc << QStringList{"Xena", "Yara", "Zaid"} << false;
    QTest::newRow("opened, then its record changed")
        << "open 2" << abc << QStringList{"Amal", "Basma", "Chadi"} << false;
    QTest::newRow("opened, then a record put before it")
        << "open 2" << abc << QStringList{"Amal", "Amira", "Badr", "Chadi"} << false;
    QTest::newRow("opened, then the file cut short")
        << "open 3" << abc << QStringList{"Amal", "Badr"} << false;
    QTest::newRow("opened, then the same file restored") << "open 2" << abc << abc << true;
    QTest::newRow("saved, then the file replaced by another")
        << "save" << abc << QStringList{"Xena", "Yara", "Zaid", "Wafa"} << false;
    QTest::newRow("saved, then another record added")
        << "save" << abc << QStringList{"Amal", "Badr", "Chadi", "Mine", "Dana"} << true;
    QTest::newRow("new, then another program added a record there")
        << "new" << abc << QStringList{"Amal", "Badr", "Chadi", "Dana"} << false;
    QTest::newRow("new, then the file cut short") << "new" << abc << QStringList{"Amal"} << false;
}

// Refused: nothing written, the record number and the screen as they were,
// and the message says why and what to do; Save As then keeps the CV as a
// new record. Accepted: the CV overwrites its own record.
void TestSaveChecks::saveOverAChangedFile() {
    QFETCH(QString, before);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, replacedBy);
    QFETCH(bool, written);
    QTemporaryDir dir;
    QVERIFY(cvtest::writeFile(dir.path() + QStringLiteral("/CVDat.MRV"), storeOf(stored)));
    WindowFixture f(dir.path());

    long recNo = 0;
    if (before.startsWith(u"open")) {
        recNo = before.mid(5).toLong();
        f.action(QStringLiteral("CVOpens(%1)").arg(recNo - 1))->trigger();
    } else if (before == u"save") {
        f.action("CVNew")->trigger();
        f.fillCompleteCv(QStringLiteral("Mine"));
        f.action("SaveCV")->trigger();
        recNo = long(stored.size()) + 1;
    } else {
        f.action("CVNew")->trigger();
        recNo = long(stored.size()) + 1;
    }
    QCOMPARE(f.window->curCvRecNo(), recNo);
    // "Mine" in the new file stands for the record as this window wrote it.
    const QByteArray mine = cvtest::readFile(dataFileIn(f)).mid((recNo - 1) * 1700, 1700);
    QByteArray replacement;
    for (const QString& owner : replacedBy)
        replacement += owner == u"Mine" ? mine : recordFor(owner).toBytes();
    replaceStore(f, replacement);
    const QByteArray onDisk = cvtest::readFile(dataFileIn(f));

    f.fillCompleteCv(QStringLiteral("Mona"));
    const CvScreen screen = f.window->screen();
    f.messages.clear();
    f.action("SaveCV")->trigger();
    QCOMPARE(f.messages.size(), size_t(1));
    QCOMPARE(f.window->curCvRecNo(), recNo);
    QCOMPARE(f.window->screen().text, screen.text);
    if (written) {
        QCOMPARE(f.messages[0].icon, MessageIcon::Information);
        QStringList expected = storedOwners(onDisk);
        expected[recNo - 1] = QStringLiteral("Mona");
        QCOMPARE(storedOwners(cvtest::readFile(dataFileIn(f))), expected);
        return;
    }
    QCOMPARE(f.messages[0].icon, MessageIcon::Error);
    QCOMPARE(f.messages[0].text,
             QStringLiteral("لم تحفظ السيرة، فملف البيانات تغير من خارج البرنامج:\r") +
                 QDir::toNativeSeparators(dataFileIn(f)) +
                 QStringLiteral("\rالسجل رقم %1 لم يعد كما قرأته هذه النافذة أو كتبته (ربما "
                                "استبدل الملف بنسخة احتياطية أو بملف من جهاز آخر)، فلم يكتب فيه "
                                "شيء.\rلحفظ السيرة المعروضة سجلاً جديداً دون المساس بغيرها اختر "
                                "\"حفظ باسم السيرة الحالية\".")
                     .arg(recNo));
    QCOMPARE(cvtest::readFile(dataFileIn(f)), onDisk);

    // Save As adds the CV on screen after the records now stored.
    f.messages.clear();
    f.action("CVSaveAs")->trigger();
    QCOMPARE(f.messages.size(), size_t(1));
    QCOMPARE(f.messages[0].icon, MessageIcon::Information);
    QCOMPARE(storedOwners(cvtest::readFile(dataFileIn(f))), storedOwners(onDisk)
                                                                << QStringLiteral("Mona"));
    QCOMPARE(f.window->curCvRecNo(), long(storedOwners(onDisk).size()) + 1);
    // And from then on Save overwrites that new record.
    f.text1(8)->setText(QStringLiteral("Omani"));
    f.messages.clear();
    f.action("SaveCV")->trigger();
    QCOMPARE(f.messages.size(), size_t(1));
    QCOMPARE(f.messages[0].icon, MessageIcon::Information);
    QCOMPARE(cvtest::readFile(dataFileIn(f)).size(), onDisk.size() + 1700);
}

void TestSaveChecks::cutFieldsAreNamed_data() {
    QTest::addColumn<QList<int>>("fields"); // typed 51 characters long
    QTest::addColumn<int>("length");
    QTest::addColumn<QStringList>("names"); // in the warning; none: no warning
    QTest::newRow("50 characters: kept whole") << QList<int>{8} << 50 << QStringList{};
    QTest::newRow("nationality, 51") << QList<int>{8} << 51 << QStringList{"الجنسية"};
    QTest::newRow("owner name, 80") << QList<int>{6} << 80 << QStringList{"الاسم"};
    QTest::newRow("two lines of one item, 70")
        << QList<int>{13, 11} << 70 << QStringList{"المستوى التعليمي (1)", "المستوى التعليمي (3)"};
    QTest::newRow("three telephones, 60")
        << QList<int>{30, 3, 28} << 60
        << QStringList{"رقم الهاتف (1)", "رقم الهاتف (2)", "رقم الهاتف (3)"};
}

// The saved message as always, then a warning naming each cut field in
// field order; the record keeps the first 50 characters and the screen
// keeps what was typed.
void TestSaveChecks::cutFieldsAreNamed() {
    QFETCH(QList<int>, fields);
    QFETCH(int, length);
    QFETCH(QStringList, names);
    WindowFixture f;
    f.fillCompleteCv(QStringLiteral("سارة محمود"));
    for (int k : fields) {
        QString text = QStringLiteral("  ");
        for (int i = 0; text.size() < length + 2; ++i)
            text += QChar(u'0' + i % 10);
        f.text1(k)->setText(text + QStringLiteral("   ")); // spaces around are no part of it
    }
    const CvScreen typed = f.window->screen();
    f.action("SaveCV")->trigger();

    QCOMPARE(f.messages.size(), names.isEmpty() ? size_t(1) : size_t(2));
    const QString owner = trimSpaces(typed.text[kOwnerNameField]);
    QCOMPARE(f.messages[0].icon, MessageIcon::Information);
    QCOMPARE(f.messages[0].text, kSaved + QStringLiteral("\r\r") + fitToWidth(owner, 50));
    if (!names.isEmpty()) {
        QCOMPARE(f.messages[1].icon, MessageIcon::Warning);
        QCOMPARE(f.messages[1].title, Creat_CV::applicationTitle());
        QCOMPARE(f.messages[1].text,
                 QStringLiteral("هذه الحقول أطول من 50 حرفاً، فحفظت أول 50 حرفاً من كل منها فقط:\r") +
                     names.join(u'\r'));
    }
    QCOMPARE(f.window->screen().text, typed.text);
    const CV_Record stored =
        CV_Record::fromBytes(cvtest::readFile(f.file(QStringLiteral("CVDat.MRV"))));
    for (int k : fields)
        QCOMPARE(stored.field[k], fitToWidth(trimSpaces(typed.text[k]), 50));
    QCOMPARE(f.window->curCvRecNo(), 1L);
}

QTEST_MAIN(TestSaveChecks)
#include "tst_save_checks.moc"
