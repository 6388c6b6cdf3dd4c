// The CV commands of the file menu (New, Open, Save, Save As) against a real
// data file in a program folder of the test's own.
#include "platform/text.h"
#include "store/cv_record.h"
#include "support/window_fixture.h"

#include <QDir>
#include <QFile>
#include <QMenu>

using namespace cv;

namespace {

const QString kCapacity = QStringLiteral("لايمكن حفظ أكثر من هذا العدد من السير الذاتية");
const QString kIncomplete = QStringLiteral("لايمكن حفظ سيرة بدون بيانات كاملة");
const QString kNoName = QStringLiteral("لايمكن حفظ السيرة الحالية بدون اسم صاحب السيرة");

// A complete CV whose fields all mention its owner.
CV_Record recordFor(const QString& owner, const QString& selection = QStringLiteral("13")) {
    CvScreen s = CvScreen::atStartUp();
    for (int k = 0; k < kTextFieldCount; ++k)
        s.text[k] = QStringLiteral("%1 حقل %2").arg(owner).arg(k);
    s.text[kOwnerNameField] = owner;
    CV_Record r = recordFromScreen(s);
    r.field[33] = fitToWidth(selection, kFieldWidth);
    return r;
}

void writeStore(const QString& folder, int records, int extraBytes = 0) {
    QByteArray bytes;
    for (int n = 1; n <= records; ++n)
        bytes += recordFor(QStringLiteral("صاحب %1").arg(n)).toBytes();
    bytes += QByteArray(extraBytes, 'x');
    QVERIFY(cvtest::writeFile(folder + QStringLiteral("/CVDat.MRV"), bytes));
}

QByteArray readStore(const QString& folder) {
    return cvtest::readFile(folder + QStringLiteral("/CVDat.MRV"));
}

// "قيمة " in windows-1256: what fillCompleteCv() puts before each number.
const QByteArray kValueBytes = "\xDE\xED\xE3\xC9 ";

// A record on disk: each field's bytes filled up with spaces to 50.
QByteArray recordBytes(const QList<QByteArray>& fields) {
    QByteArray bytes;
    for (const QByteArray& field : fields)
        bytes += field + QByteArray(50 - field.size(), ' ');
    return bytes;
}

QStringList openItems(const WindowFixture& f) {
    QStringList captions;
    for (QAction* a : f.find<QMenu>(QStringLiteral("CVOpen"))->actions())
        captions << a->text();
    return captions;
}

QStringList storedOwners(const QString& folder) {
    const QByteArray bytes = readStore(folder);
    QStringList owners;
    for (qsizetype at = 0; at + 1700 <= bytes.size(); at += 1700)
        owners << trimSpaces(CV_Record::fromBytes(bytes.mid(at, 1700)).field[kOwnerNameField]);
    return owners;
}

} // namespace

class TestCvCommands : public QObject {
    Q_OBJECT
private slots:
    void firstStartCreatesEmptyStore();
    void saveAddsThenOverwritesItsRecord();
    void openThenSaveOverwritesThatRecord();
    void fullStoreAcceptsNewButRefusesSaves();
    void saveAfterStartUpOnFullStoreIsRefused();
    void storeOfTwentySixRecordsMadeElsewhere();
    void saveAsRefusedKeepsNewRecordNumber();
    void saveRefusals_data();
    void saveRefusals();
    void twoCvsWithOneName();
    void longOwnerNameIsCutTo50();
    void newKeepsStatusAndLevel();
    void selectionCodeOnOpen_data();
    void selectionCodeOnOpen();
    void storeWithPartialRecord();
    void unusableDataFile_data();
    void unusableDataFile();
    void twoWindowsOnOneFolder();
    void dataFileLinkToAMissingFile();
};

void TestCvCommands::firstStartCreatesEmptyStore() {
    WindowFixture f;
    QVERIFY(QFile::exists(f.file("CVDat.MRV")));
    QCOMPARE(QFileInfo(f.file("CVDat.MRV")).size(), 0);
    QCOMPARE(openItems(f), QStringList{"~"});
    QVERIFY(!f.action("CVOpens(0)")->isEnabled());
    QVERIFY(f.messages.empty());
}

void TestCvCommands::saveAddsThenOverwritesItsRecord() {
    WindowFixture f;
    f.fillCompleteCv(QStringLiteral("  سارة محمود  "));
    f.action("SaveCV")->trigger();
    QCOMPARE(f.messages.size(), size_t(1));
    QCOMPARE(f.messages[0].icon, MessageIcon::Information);
    QCOMPARE(f.messages[0].title, Creat_CV::applicationTitle());
    QCOMPARE(f.messages[0].text, QStringLiteral("تم حفظ بيانات سيرة:") + QStringLiteral("\r\r") +
                                     fitToWidth(QStringLiteral("سارة محمود"), 50));
    // Field k holds "قيمة k", the name without its spaces, and the
    // selection code "03" (blank status, "ممتاز"), in windows-1256.
    QList<QByteArray> fields;
    for (int k = 0; k < 33; ++k)
        fields << kValueBytes + QByteArray::number(k);
    fields[6] = "\xD3\xC7\xD1\xC9 \xE3\xCD\xE3\xE6\xCF"; // سارة محمود
    fields << "03";
    QByteArray stored = readStore(f.folder());
    QCOMPARE(stored, recordBytes(fields));
    QCOMPARE(f.window->curCvRecNo(), 1L);
    QCOMPARE(openItems(f), QStringList{QStringLiteral("سارة محمود")});
    QVERIFY(f.action("CVOpens(0)")->isEnabled());

    f.text1(8)->setText(QStringLiteral("مصرية"));
    f.action("SaveCV")->trigger();
    fields[8] = "\xE3\xD5\xD1\xED\xC9"; // مصرية
    stored = readStore(f.folder());
    QCOMPARE(stored, recordBytes(fields));
    QCOMPARE(openItems(f).size(), 1);
}

void TestCvCommands::openThenSaveOverwritesThatRecord() {
    QTemporaryDir dir;
    writeStore(dir.path(), 5);
    const QByteArray before = readStore(dir.path());
    WindowFixture f(dir.path());
    QCOMPARE(openItems(f), (QStringList{QStringLiteral("صاحب 1"), QStringLiteral("صاحب 2"),
                                        QStringLiteral("صاحب 3"), QStringLiteral("صاحب 4"),
                                        QStringLiteral("صاحب 5")}));
    f.window->PCmd_Click(2);
    f.action("CVOpens(3)")->trigger();
    QCOMPARE(f.window->curCvRecNo(), 4L);
    QCOMPARE(f.text1(6)->text(), QStringLiteral("صاحب 4"));
    QCOMPARE(f.text1(20)->text(), QStringLiteral("صاحب 4 حقل 20"));
    QCOMPARE(f.find<QComboBox>("Combo1")->currentIndex(), 1);
    QVERIFY(f.find<QRadioButton>("Option1(3)")->isChecked());
    // Opening leaves the page on screen as it was.
    QVERIFY(f.page(2)->isEnabled());

    f.text1(9)->setText(QStringLiteral("1990/01/02"));
    f.action("SaveCV")->trigger();
    const QByteArray after = readStore(f.folder());
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.left(3 * 1700), before.left(3 * 1700));
    QCOMPARE(after.mid(4 * 1700), before.mid(4 * 1700));
    QCOMPARE(CV_Record::fromBytes(after.mid(3 * 1700, 1700)).field[9].trimmed(),
             QStringLiteral("1990/01/02"));
    // The record comes back as it was read, but for the date of birth.
    QByteArray expected = before.mid(3 * 1700, 1700);
    expected.replace(9 * 50, 50, "1990/01/02" + QByteArray(40, ' '));
    QCOMPARE(after.mid(3 * 1700, 1700), expected);
}

void TestCvCommands::fullStoreAcceptsNewButRefusesSaves() {
    QTemporaryDir dir;
    writeStore(dir.path(), 25);
    const QByteArray before = readStore(dir.path());
    WindowFixture f(dir.path());
    f.fillCompleteCv();
    f.action("CVNew")->trigger();
    QVERIFY(f.messages.empty());
    QCOMPARE(f.window->curCvRecNo(), 26L);
    for (int k = 0; k < 33; ++k)
        QVERIFY(f.text1(k)->text().isEmpty());

    f.fillCompleteCv();
    f.action("SaveCV")->trigger();
    QCOMPARE(f.lastMessage(), kCapacity);
    QCOMPARE(f.messages.back().icon, MessageIcon::Error);
    QCOMPARE(f.beeps, 1);
    f.action("CVSaveAs")->trigger();
    QCOMPARE(f.lastMessage(), kCapacity);
    QCOMPARE(f.beeps, 2);
    QCOMPARE(readStore(f.folder()), before);

    // A stored CV, once opened, can be saved back.
    f.action("CVOpens(24)")->trigger();
    QCOMPARE(f.window->curCvRecNo(), 25L);
    f.action("SaveCV")->trigger();
    QCOMPARE(f.messages.back().icon, MessageIcon::Information);
    QCOMPARE(readStore(f.folder()).size(), 25 * 1700);
}

void TestCvCommands::saveAfterStartUpOnFullStoreIsRefused() {
    QTemporaryDir dir;
    writeStore(dir.path(), 25);
    const QByteArray before = readStore(dir.path());
    WindowFixture f(dir.path());
    f.fillCompleteCv();
    // Save right after start-up would add a 26th record: refused.
    f.action("SaveCV")->trigger();
    QCOMPARE(f.lastMessage(), kCapacity);
    QCOMPARE(f.beeps, 1);
    QCOMPARE(f.window->curCvRecNo(), 0L);
    QCOMPARE(readStore(f.folder()), before);
    QCOMPARE(openItems(f).size(), 25);
}

void TestCvCommands::storeOfTwentySixRecordsMadeElsewhere() {
    QTemporaryDir dir;
    writeStore(dir.path(), 26);
    const QByteArray before = readStore(dir.path());
    WindowFixture f(dir.path());
    QCOMPARE(openItems(f).size(), 26);
    f.action("CVNew")->trigger();
    QCOMPARE(f.lastMessage(), kCapacity);
    QCOMPARE(f.beeps, 1);
    QCOMPARE(f.window->curCvRecNo(), 0L);

    f.action("CVOpens(25)")->trigger();
    QCOMPARE(f.text1(6)->text(), QStringLiteral("صاحب 26"));
    f.action("SaveCV")->trigger();
    QCOMPARE(f.lastMessage(), kCapacity);
    QCOMPARE(readStore(f.folder()), before);

    f.action("CVOpens(24)")->trigger();
    f.text1(8)->setText(QStringLiteral("أردني"));
    f.action("SaveCV")->trigger();
    QCOMPARE(f.messages.back().icon, MessageIcon::Information);
    const QByteArray after = readStore(f.folder());
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.mid(25 * 1700), before.mid(25 * 1700));
}

void TestCvCommands::saveAsRefusedKeepsNewRecordNumber() {
    QTemporaryDir dir;
    writeStore(dir.path(), 3);
    WindowFixture f(dir.path());
    f.action("CVOpens(0)")->trigger();
    QCOMPARE(f.window->curCvRecNo(), 1L);
    for (int k = 0; k < 33; ++k)
        f.text1(k)->setText(k == 6 ? QStringLiteral("قصير") : QString());
    f.action("CVSaveAs")->trigger();
    QCOMPARE(f.lastMessage(), kIncomplete);
    QCOMPARE(f.window->curCvRecNo(), 4L);
    QCOMPARE(readStore(f.folder()).size(), 3 * 1700);

    f.fillCompleteCv(QStringLiteral("نسخة جديدة"));
    f.action("SaveCV")->trigger();
    const QByteArray after = readStore(f.folder());
    QCOMPARE(after.size(), 4 * 1700);
    QCOMPARE(CV_Record::fromBytes(after.left(1700)).field[6].trimmed(), QStringLiteral("صاحب 1"));
    QCOMPARE(openItems(f).last(), QStringLiteral("نسخة جديدة"));
}

void TestCvCommands::saveRefusals_data() {
    QTest::addColumn<QString>("owner");
    QTest::addColumn<int>("otherCharacters");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("showsPage2");
    // Owner "ab" plus 97 characters elsewhere: 99 in all.
    QTest::newRow("99 characters") << "ab" << 97 << kIncomplete << false;
    QTest::newRow("name of two letters") << "  عل  " << 200 << kNoName << true;
    QTest::newRow("no name") << "" << 200 << kNoName << true;
}

void TestCvCommands::saveRefusals() {
    QFETCH(QString, owner);
    QFETCH(int, otherCharacters);
    QFETCH(QString, message);
    QFETCH(bool, showsPage2);
    WindowFixture f;
    f.text1(6)->setText(owner);
    f.text1(15)->setText(QString(otherCharacters, u'م'));
    f.action("SaveCV")->trigger();
    QCOMPARE(f.lastMessage(), message);
    QCOMPARE(f.messages.back().icon, MessageIcon::Error);
    QCOMPARE(f.beeps, 0);
    QCOMPARE(readStore(f.folder()).size(), 0);
    QCOMPARE(f.page(2)->isEnabled(), showsPage2);
    if (showsPage2)
        QCOMPARE(QApplication::focusWidget(), f.text1(6));
}

void TestCvCommands::twoCvsWithOneName() {
    WindowFixture f;
    f.fillCompleteCv(QStringLiteral("هدى"));
    f.action("SaveCV")->trigger();
    f.action("CVNew")->trigger();
    QCOMPARE(f.window->curCvRecNo(), 2L);
    f.fillCompleteCv(QStringLiteral("هدى"));
    f.text1(8)->setText(QStringLiteral("تونسية"));
    f.action("SaveCV")->trigger();
    QCOMPARE(openItems(f), (QStringList{QStringLiteral("هدى"), QStringLiteral("هدى")}));
    QCOMPARE(readStore(f.folder()).size(), 2 * 1700);
}

void TestCvCommands::longOwnerNameIsCutTo50() {
    WindowFixture f;
    const QString name = QString(30, u'س') + u' ' + QString(29, u'ع'); // 60 characters
    f.fillCompleteCv(name);
    f.action("SaveCV")->trigger();
    // The saved message, then the warning that names the cut field.
    QCOMPARE(f.messages.size(), size_t(2));
    QCOMPARE(f.messages[0].text,
             QStringLiteral("تم حفظ بيانات سيرة:") + QStringLiteral("\r\r") + name.left(50));
    QCOMPARE(f.messages[1].icon, MessageIcon::Warning);
    QVERIFY(f.messages[1].text.endsWith(QStringLiteral("\rالاسم")));
    QCOMPARE(openItems(f), QStringList{name.left(50)});
    f.action("CVOpens(0)")->trigger();
    QCOMPARE(f.text1(6)->text(), name.left(50));
}

void TestCvCommands::newKeepsStatusAndLevel() {
    WindowFixture f;
    f.find<QComboBox>("Combo1")->setCurrentIndex(2);
    f.find<QRadioButton>("Option1(1)")->setChecked(true);
    f.window->PCmd_Click(3);
    f.fillCompleteCv();
    f.action("CVNew")->trigger();
    QCOMPARE(f.window->curCvRecNo(), 1L);
    QCOMPARE(f.find<QComboBox>("Combo1")->currentIndex(), 2);
    QVERIFY(f.find<QRadioButton>("Option1(1)")->isChecked());
    QVERIFY(f.page(3)->isEnabled());
    QVERIFY(f.text1(6)->text().isEmpty());
}

void TestCvCommands::selectionCodeOnOpen_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("comboBefore");
    QTest::addColumn<int>("levelBefore");
    QTest::addColumn<int>("comboAfter");
    QTest::addColumn<int>("levelAfter");
    QTest::newRow("married, good") << "21" << 0 << 3 << 2 << 1;
    QTest::newRow("all spaces") << "" << 2 << 2 << 0 << 0;
    QTest::newRow("minus signs") << "--" << 1 << 3 << 0 << 0;
    QTest::newRow("status digit 3 keeps the list") << "32" << 2 << 3 << 2 << 2;
    QTest::newRow("status digit 9 keeps the list") << "90" << 1 << 3 << 1 << 0;
    QTest::newRow("level digit 7 keeps the level") << "17" << 0 << 2 << 1 << 2;
}

void TestCvCommands::selectionCodeOnOpen() {
    QFETCH(QString, code);
    QFETCH(int, comboBefore);
    QFETCH(int, levelBefore);
    QFETCH(int, comboAfter);
    QFETCH(int, levelAfter);
    QTemporaryDir dir;
    QVERIFY(cvtest::writeFile(dir.path() + QStringLiteral("/CVDat.MRV"),
                              recordFor(QStringLiteral("منى"), code).toBytes()));
    WindowFixture f(dir.path());
    f.find<QComboBox>("Combo1")->setCurrentIndex(comboBefore);
    f.find<QRadioButton>(QStringLiteral("Option1(%1)").arg(levelBefore))->setChecked(true);
    f.action("CVOpens(0)")->trigger();
    QCOMPARE(f.find<QComboBox>("Combo1")->currentIndex(), comboAfter);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(f.find<QRadioButton>(QStringLiteral("Option1(%1)").arg(i))->isChecked(),
                 i == levelAfter);
    QCOMPARE(f.text1(6)->text(), QStringLiteral("منى"));
}

void TestCvCommands::storeWithPartialRecord() {
    QTemporaryDir dir;
    writeStore(dir.path(), 2, 300);
    WindowFixture f(dir.path());
    QCOMPARE(openItems(f).size(), 2);
    f.action("CVOpens(1)")->trigger();
    QCOMPARE(f.text1(6)->text(), QStringLiteral("صاحب 2"));
    f.action("CVNew")->trigger();
    QCOMPARE(f.window->curCvRecNo(), 3L);
    f.fillCompleteCv(QStringLiteral("ثالث"));
    f.action("SaveCV")->trigger();
    QCOMPARE(readStore(f.folder()).size(), 3 * 1700);
    QCOMPARE(openItems(f).size(), 3);
}

void TestCvCommands::unusableDataFile_data() {
    QTest::addColumn<bool>("folderMissing");
    QTest::newRow("data file name taken by a folder") << false;
    QTest::newRow("program folder does not exist") << true;
}

void TestCvCommands::unusableDataFile() {
    QFETCH(bool, folderMissing);
    QTemporaryDir dir;
    const QString folder = folderMissing ? dir.path() + QStringLiteral("/gone") : dir.path();
    if (!folderMissing)
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("CVDat.MRV")));
    WindowFixture f(folder);
    // The window opens all the same, with nothing to open.
    QVERIFY(f.window->isVisible());
    QVERIFY(f.messages.empty());
    QCOMPARE(openItems(f), QStringList{"~"});
    QVERIFY(!f.action("CVOpens(0)")->isEnabled());

    f.fillCompleteCv(QStringLiteral("ليلى"));
    const CvScreen before = f.window->screen();
    for (const char* command : {"CVNew", "SaveCV", "CVSaveAs"}) {
        f.messages.clear();
        f.action(QString::fromLatin1(command))->trigger();
        QCOMPARE(f.messages.size(), size_t(1));
        QCOMPARE(f.messages[0].icon, MessageIcon::Error);
        QVERIFY2(f.messages[0].text.contains(QStringLiteral("CVDat.MRV")), command);
        QCOMPARE(f.window->curCvRecNo(), 0L);
        QCOMPARE(f.window->screen().text, before.text);
    }
    QCOMPARE(QFileInfo(folder + QStringLiteral("/CVDat.MRV")).isDir(), !folderMissing);
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/CVDat.MRV")) || !folderMissing);
}

// Two windows on one folder, as two programs would be: every command that
// works out a new record number counts the records on disk, so neither
// window's save takes the place of the other's.
void TestCvCommands::twoWindowsOnOneFolder() {
    QTemporaryDir dir;
    WindowFixture a(dir.path());
    WindowFixture b(dir.path()); // both windows' messages reach b's recorder

    a.fillCompleteCv(QStringLiteral("Alpha"));
    a.action("SaveCV")->trigger();
    b.fillCompleteCv(QStringLiteral("Beta"));
    b.action("SaveCV")->trigger();
    QCOMPARE(b.window->curCvRecNo(), 2L);

    a.fillCompleteCv(QStringLiteral("Gamma"));
    a.action("CVSaveAs")->trigger();
    QCOMPARE(a.window->curCvRecNo(), 3L);
    QCOMPARE(storedOwners(dir.path()), (QStringList{"Alpha", "Beta", "Gamma"}));
    QCOMPARE(openItems(a), (QStringList{"Alpha", "Beta", "Gamma"}));

    b.fillCompleteCv(QStringLiteral("Delta"));
    b.action("CVSaveAs")->trigger();
    QCOMPARE(b.window->curCvRecNo(), 4L);
    QCOMPARE(storedOwners(dir.path()), (QStringList{"Alpha", "Beta", "Gamma", "Delta"}));

    a.action("CVNew")->trigger();
    QCOMPARE(a.window->curCvRecNo(), 5L);
    // Open reads what the other window saved.
    a.window->CVOpens_Click(3);
    QCOMPARE(a.text1(6)->text(), QStringLiteral("Delta"));

    QCOMPARE(b.messages.size(), size_t(4));
    for (const RecordedMessage& m : b.messages)
        QCOMPARE(m.icon, MessageIcon::Information);
}

// The data file's name is a link to a file that does not exist: the commands
// refuse, naming the missing target, and make no file there.
void TestCvCommands::dataFileLinkToAMissingFile() {
#ifdef Q_OS_UNIX
    QTemporaryDir outer;
    const QString folder = outer.path() + QStringLiteral("/program");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(outer.path() + QStringLiteral("/outside")));
    QVERIFY(
        QFile::link(QStringLiteral("../outside/gone.MRV"), folder + QStringLiteral("/CVDat.MRV")));
    const QString target = outer.path() + QStringLiteral("/outside/gone.MRV");

    WindowFixture f(folder);
    QVERIFY(f.messages.empty());
    QVERIFY(!f.action("CVOpens(0)")->isEnabled());
    f.fillCompleteCv(QStringLiteral("ليلى"));
    for (const char* command : {"CVNew", "SaveCV", "CVSaveAs"}) {
        f.messages.clear();
        f.action(QString::fromLatin1(command))->trigger();
        QCOMPARE(f.messages.size(), size_t(1));
        QCOMPARE(f.messages[0].icon, MessageIcon::Error);
        const QString text = f.messages[0].text;
        QVERIFY2(text.contains(QStringLiteral("ملف البيانات رابط رمزي إلى ملف غير موجود:") + u'\r' +
                               QDir::toNativeSeparators(target)),
                 qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("File exists")), qPrintable(text));
        QCOMPARE(f.window->curCvRecNo(), 0L);
    }
    QVERIFY(!QFileInfo::exists(target));
    QVERIFY(QFileInfo(folder + QStringLiteral("/CVDat.MRV")).isSymLink());
    QVERIFY(QDir(outer.path() + QStringLiteral("/outside")).isEmpty());
#else
    QSKIP("needs symbolic links");
#endif
}

QTEST_MAIN(TestCvCommands)
#include "tst_cv_commands.moc"
