// Tests of the cvtool executable as a user runs it: the data file's CVs
// exported to JSON Resume and imported back byte for byte, the pages against
// the window's expected pages, the refusals with the window's messages, the
// capacity, the folder lock, failed writes that leave every file as it was,
// usage errors, help and exit status.
#include "export/export_refusal.h"
#include "export/html_export.h"
#include "export/page_designs.h"
#include "platform/text.h"
#include "resume/cv_json_resume.h"
#include "store/cv_datafile.h"
#include "store/cv_record.h"
#include "store/folder_lock.h"
#include "support/cvtool_run.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace cvtest;

class TestCvtool : public QObject {
    Q_OBJECT

private slots:
    void exportedFileImportsByteForByte();
    void backupRestoresIncompleteCvs_data();
    void backupRestoresIncompleteCvs();
    void importAppendsAndNeverOverwrites();
    void listsEveryRecord();
    void showsTheOpenedScreen();
    void exportsOneCv();
    void pageIsTheWindowsExport_data();
    void pageIsTheWindowsExport();
    void pageReplacesALinkAtItsName_data();
    void pageReplacesALinkAtItsName();
    void exportRefusals_data();
    void exportRefusals();
    void importCapacity_data();
    void importCapacity();
    void importIsAllOrNothing_data();
    void importIsAllOrNothing();
    void importReportsWhatTheRulesChanged();
    void importTooBigRefusedBeforeAnyCv();
    void importRefusedWhileTheFolderIsLocked();
    void importRefusedWhileLockedOnAnotherMachine();
    void failedWritesLeaveFilesAsTheyWere();
    void readFailures();
    void usageErrors_data();
    void usageErrors();
    void help_data();
    void help();
    void helpListsEveryCommand();
    void helpListsEveryDesign_data();
    void helpListsEveryDesign();
    void defaultFolderIsTheExecutables();
    void stalledRendererIsStopped_data();
    void stalledRendererIsStopped();
    void folderOptionAfterTheCommand_data();
    void folderOptionAfterTheCommand();
    void argumentsAfterTheEndOfOptions_data();
    void argumentsAfterTheEndOfOptions();
    void deletesOneCv_data();
    void deletesOneCv();
    void deleteRefusals_data();
    void deleteRefusals();
    void deleteRefusedWhileTheFolderIsLocked();
    void strayCopiesGoAfterAWrite_data();
    void strayCopiesGoAfterAWrite();
    void strayCopiesStayWhileTheFolderIsInUse();
    void importMessageDetails_data();
    void importMessageDetails();
};

namespace {

// The Arabic messages of the window that cvtool repeats.
const QString kExportIncomplete = u"لايمكن الاستمرار !!!    يجب كتابة البيانات كاملة"_s;
const QString kExportNoName = u"لايمكن الاستمرار !!!    يجب كتابة اسم صاحب السيرة"_s;
const QString kExportUnusableName =
    u"لايمكن الاستمرار !!!    اسم صاحب السيرة لا يصلح اسماً لملف الصفحة"_s;
const QString kSaveIncomplete = u"لايمكن حفظ سيرة بدون بيانات كاملة"_s;
const QString kSaveNoName = u"لايمكن حفظ السيرة الحالية بدون اسم صاحب السيرة"_s;
const QString kSaveCapacity = u"لايمكن حفظ أكثر من هذا العدد من السير الذاتية"_s;

cv::CvScreen openedScreen(const cv::CV_Record& record) {
    cv::CvScreen screen = cv::CvScreen::atStartUp();
    cv::screenFromRecord(cv::CV_Record::fromBytes(record.toBytes()), screen);
    return screen;
}

// A text of exactly n characters made from a pattern.
QString repeated(const QString& pattern, int n) {
    QString text;
    while (text.size() < n)
        text += pattern;
    return text.left(n);
}

// 25 records as the window saves them, each different in kind: Arabic,
// Latin, mostly empty, every field full to 50 (or longer, cut), characters
// the code page lacks; every list index with every English level.
std::vector<cv::CV_Record> variedRecords() {
    std::vector<cv::CV_Record> records;
    for (int i = 0; i < cv::kMaxStoredCvs; ++i) {
        cv::CvScreen s = cv::CvScreen::atStartUp();
        s.comboIndex = i % cv::kComboItemCount;
        s.comboText = cv::comboItemText(s.comboIndex);
        s.option.fill(false);
        s.option[size_t((i / 3) % cv::kOptionCount)] = true;
        const QString n = QString::number(i + 1);
        for (int k = 0; k < cv::kTextFieldCount; ++k) {
            const bool numeric = cv::isNumericField(k);
            switch (i % 5) {
            case 0:
                s.text[k] =
                    numeric ? u"011-456 78"_s + n : u"نص عربي للحقل "_s + QString::number(k);
                break;
            case 1:
                s.text[k] =
                    numeric ? u"0555/12 "_s + n : u"Latin text, field "_s + QString::number(k);
                break;
            case 2: // most fields empty
                if (k == 0 || k == 11 || k == 17 || k == 24)
                    s.text[k] = u"  سطر فيه نص كاف لاختبار الاكتمال - line of text  "_s;
                break;
            case 3: // full to the last character, or longer and cut
                s.text[k] = numeric ? repeated(u"0123456789/- "_s, k % 2 ? 50 : 61)
                                    : repeated(u"حقل ممتلئ Full field "_s, k % 2 ? 50 : 64);
                break;
            case 4: // stored as '?' (and Arabic-Indic digits as ASCII digits)
                s.text[k] = numeric ? u"٠٥٥ ١٢٣"_s : u"رمز 😀 و 王 والرقم ٤٢ – "_s + n;
                break;
            }
        }
        s.text[cv::kOwnerNameField] = (i % 2 ? u"  Owner "_s : u"صاحب السيرة "_s) + n +
                                      (i % 5 == 3 ? QString(45, u'x') : u""_s);
        records.push_back(cv::recordFromScreen(s));
    }
    return records;
}

QString pathIn(const QTemporaryDir& dir, const QString& name) {
    return dir.filePath(name);
}

// The window's records of those owner names, each complete.
std::vector<cv::CV_Record> recordsNamed(int count, const QString& stem = u"سيرة"_s) {
    std::vector<cv::CV_Record> records;
    for (int i = 1; i <= count; ++i)
        records.push_back(completeRecord(stem + u' ' + QString::number(i)));
    return records;
}

QByteArray documentsOf(const std::vector<cv::CV_Record>& records) {
    std::vector<QJsonObject> documents;
    for (const cv::CV_Record& r : records)
        documents.push_back(cv::resume::resumeFromRecord(r));
    return cv::resume::resumeText(documents);
}

void limitFileSize() {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{2048, 2048};
    setrlimit(RLIMIT_FSIZE, &limit);
}

// Standard output on /dev/full, where every write fails for want of room.
void outputToFullDisk() {
    const int full = ::open("/dev/full", O_WRONLY);
    if (full >= 0) {
        ::dup2(full, STDOUT_FILENO);
        ::close(full);
    }
}

} // namespace

void TestCvtool::exportedFileImportsByteForByte() {
    QTemporaryDir from;
    QTemporaryDir to;
    const auto records = variedRecords();
    QVERIFY(writeDataFile(from.path(), records));
    const QString json = pathIn(from, u"all.json"_s);

    const Run exported = runIn(from.path(), {u"export-json"_s, u"--all"_s, u"-o"_s, json});
    QCOMPARE(exported.status, 0);
    QCOMPARE(exported.errText(), QString());
    QCOMPARE(exported.outText(), json + u'\n');
    QCOMPARE(QJsonDocument::fromJson(readFile(json)).array().size(), cv::kMaxStoredCvs);

    const Run imported = runIn(to.path(), {u"import-json"_s, json});
    QCOMPARE(imported.errText(), QString());
    QCOMPARE(imported.status, 0);
    QCOMPARE(imported.outText().count(u'\n'), cv::kMaxStoredCvs);
    QVERIFY(imported.outText().startsWith(u"1\tصاحب السيرة 1\n2\tOwner 2\n"_s));
    QCOMPARE(readFile(dataFileIn(to.path())), readFile(dataFileIn(from.path())));
    QCOMPARE(entriesOf(to.path()), QStringList{cv::CvDataFile::fileName()});

    // The new data file gives the same documents again.
    const Run again = runIn(to.path(), {u"export-json"_s, u"--all"_s});
    QCOMPARE(again.status, 0);
    QCOMPARE(again.out, readFile(json));
}

// The window stores a CV a new one could not be (Save counts the
// characters before it cuts each field to 50); a backup of the data file
// brings it back byte for byte into an empty folder, saying so.
void TestCvtool::backupRestoresIncompleteCvs_data() {
    QTest::addColumn<QString>("work1");
    QTest::addColumn<QString>("work2");
    QTest::addColumn<int>("kept");
    QTest::newRow("116 characters typed in one field")
        << repeated(u"Accountant at a bank in Riyadh "_s, 109) << QString() << 57;
    QTest::newRow("70 and 30 characters in two fields")
        << repeated(u"محاسب في بنك "_s, 70) << repeated(u"Teacher "_s, 30) << 87;
}

void TestCvtool::backupRestoresIncompleteCvs() {
    QFETCH(QString, work1);
    QFETCH(QString, work2);
    QFETCH(int, kept);
    cv::CvScreen s = cv::CvScreen::atStartUp();
    s.text[cv::kOwnerNameField] = u"Sam Lee"_s;
    s.text[cv::kExperienceFields[0]] = work1;
    s.text[cv::kExperienceFields[1]] = work2;
    // The window's Save lets it through: it counts before it cuts.
    QVERIFY(cv::saveRefusal(s) == cv::SaveRefusal::None);
    const std::vector<cv::CV_Record> records = {
        completeRecord(u"سيرة 1"_s), cv::recordFromScreen(s), completeRecord(u"سيرة 3"_s)};
    QTemporaryDir from;
    QTemporaryDir to;
    QVERIFY(writeDataFile(from.path(), records));
    const QString json = pathIn(from, u"b.json"_s);
    QCOMPARE(runIn(from.path(), {u"export-json"_s, u"--all"_s, u"-o"_s, json}).status, 0);

    const Run imported = runIn(to.path(), {u"import-json"_s, json});
    QCOMPARE(imported.status, 0);
    QCOMPARE(imported.errText(),
             u"cvtool: CV 2 (Sam Lee): stored as it was, incomplete (its fields come to %1 "
             u"characters; a CV needs at least 100): complete it in the window before making its "
             u"pages\n"_s.arg(kept));
    QCOMPARE(readFile(dataFileIn(to.path())), readFile(dataFileIn(from.path())));
}

void TestCvtool::importAppendsAndNeverOverwrites() {
    QTemporaryDir dir;
    const auto old = recordsNamed(2, u"قديم"_s);
    // Two records and a few bytes after them that no record covers yet.
    QVERIFY(writeFile(dataFileIn(dir.path()), recordBytes(old) + "tail"));
    const auto added = recordsNamed(3, u"جديد"_s);
    const Run run = runIn(dir.path(), {u"import-json"_s, u"-"_s}, documentsOf(added));
    QCOMPARE(run.status, 0);
    QCOMPARE(run.outText(), u"3\tجديد 1\n4\tجديد 2\n5\tجديد 3\n"_s);
    QCOMPARE(readFile(dataFileIn(dir.path())), recordBytes(old) + recordBytes(added));

    const Run twice = runIn(dir.path(), {u"import-json"_s, u"-"_s}, documentsOf({added[0]}));
    QCOMPARE(twice.status, 0);
    QCOMPARE(twice.outText(), u"6\tجديد 1\n"_s);
    QCOMPARE(readFile(dataFileIn(dir.path())),
             recordBytes(old) + recordBytes(added) + added[0].toBytes());
}

void TestCvtool::listsEveryRecord() {
    QTemporaryDir dir;
    // No data file: nothing listed, and none made.
    const Run empty = runIn(dir.path(), {u"list"_s});
    QCOMPARE(empty.status, 0);
    QCOMPARE(empty.out, QByteArray());
    QCOMPARE(empty.errText(), QString());
    QCOMPARE(entriesOf(dir.path()), QStringList());

    cv::CvScreen shortText = cv::CvScreen::atStartUp();
    shortText.text[cv::kOwnerNameField] = u"نص قليل"_s;
    cv::CvScreen twoLetters = completeScreen(u"ab"_s);
    QVERIFY(writeDataFile(dir.path(),
                          {completeRecord(u"  أحمد علي  "_s), cv::recordFromScreen(shortText),
                           cv::recordFromScreen(twoLetters), completeRecord(u"Sara Ahmed"_s),
                           completeRecord(u"ab\ncd\tef"_s)}));
    const Run list = runIn(dir.path(), {u"list"_s});
    QCOMPARE(list.status, 0);
    QCOMPARE(list.outText(), u"1\tأحمد علي\tcomplete\n"
                             u"2\tنص قليل\tincomplete\n"
                             u"3\tab\tincomplete\n"
                             u"4\tSara Ahmed\tcomplete\n"
                             // A line feed or a tab stored in a name would
                             // break the line or add a column.
                             u"5\tab cd ef\tcomplete\n"_s);

    const Run json = runIn(dir.path(), {u"list"_s, u"--json"_s});
    QCOMPARE(json.status, 0);
    const QJsonArray all = QJsonDocument::fromJson(json.out).array();
    QCOMPARE(all.size(), 5);
    QCOMPARE(all.at(0).toObject(), (QJsonObject{{u"number"_s, 1},
                                                {u"name"_s, u"أحمد علي"_s},
                                                {u"complete"_s, true},
                                                {u"full"_s, false}}));
    QCOMPARE(all.at(1).toObject().value(u"complete"_s), QJsonValue(false));
    QCOMPARE(all.at(3).toObject().value(u"number"_s), QJsonValue(4));
    // The JSON keeps the name exactly as stored.
    QCOMPARE(all.at(4).toObject().value(u"name"_s), QJsonValue(u"ab\ncd\tef"_s));
}

void TestCvtool::showsTheOpenedScreen() {
    QTemporaryDir dir;
    cv::CV_Record odd = completeRecord(u"Selection 93"_s);
    odd.field[cv::kTextFieldCount] = cv::fitToWidth(u"93"_s, cv::kFieldWidth);
    QVERIFY(writeDataFile(dir.path(),
                          {cv::recordFromScreen(cvtest::loadFixture(u"full_cv.fields"_s)), odd}));
    const Run run = runIn(dir.path(), {u"show"_s, u"1"_s});
    QCOMPARE(run.status, 0);
    const QStringList lines = run.outText().split(u'\n');
    QCOMPARE(lines.size(), cv::kTextFieldCount + 3); // and the empty text after the last
    QCOMPARE(lines.at(0), u"0\tالعنوان :\tص.ب 1234 الرياض Riyadh 11432"_s);
    QCOMPARE(lines.at(6), u"6\tالاسم :\tعـلي أحمد: Ali Ahmad"_s);
    QCOMPARE(lines.at(18), u"18\tالخبــــرات العملـية:\tمهندس برمجيات أول Senior Engineer  :"_s);
    QCOMPARE(lines.at(21), u"21\tالهـــــــوايات :\tالقراءة Reading ??"_s);
    QCOMPARE(lines.at(32), u"32\tرقم الجـوال:\t0501112233"_s);
    QCOMPARE(lines.at(33), u"marital\tالحالة الإجتماعية:\tمتزوج"_s);
    QCOMPARE(lines.at(34), u"english\tاللغـــة الإنجليـــزية:\tجيد جداً"_s);

    // A selection code naming no list item keeps the start-up selection.
    const Run oddRun = runIn(dir.path(), {u"show"_s, u"2"_s});
    QCOMPARE(oddRun.status, 0);
    QVERIFY(oddRun.outText().endsWith(
        u"marital\tالحالة الإجتماعية:\t \nenglish\tاللغـــة الإنجليـــزية:\tممتاز\n"_s));

    const Run missing = runIn(dir.path(), {u"show"_s, u"3"_s});
    QCOMPARE(missing.status, 1);
    QVERIFY2(missing.errText().contains(u"there is no CV 3"_s), qPrintable(missing.errText()));
    QVERIFY2(missing.errText().contains(u"holds 2 CVs"_s), qPrintable(missing.errText()));
}

void TestCvtool::exportsOneCv() {
    QTemporaryDir dir;
    const auto records = recordsNamed(3);
    QVERIFY(writeDataFile(dir.path(), records));
    const Run run = runIn(dir.path(), {u"export-json"_s, u"2"_s});
    QCOMPARE(run.status, 0);
    QCOMPARE(QJsonDocument::fromJson(run.out).object(),
             cv::resume::resumeFromRecord(cv::CV_Record::fromBytes(records[1].toBytes())));
    QCOMPARE(entriesOf(dir.path()), QStringList{cv::CvDataFile::fileName()});
}

void TestCvtool::pageIsTheWindowsExport_data() {
    QTest::addColumn<int>("design");
    QTest::newRow("design 1") << 1;
    QTest::newRow("design 2") << 2;
    QTest::newRow("design 3") << 3;
    QTest::newRow("design 4") << 4;
    QTest::newRow("design 5") << 5;
}

void TestCvtool::pageIsTheWindowsExport() {
    QFETCH(int, design);
    QTemporaryDir dir;
    const cv::CV_Record full = cv::recordFromScreen(cvtest::loadFixture(u"full_cv.fields"_s));
    QVERIFY(writeDataFile(dir.path(), {completeRecord(u"أول"_s), full}));

    // The expected page of the full CV, as it reads after a save and an
    // open: the emoji the code page lacks is stored as "??".
    QString expected = cvtest::readUtf8File(u"full_cv_design%1.html"_s.arg(design));
    QCOMPARE(expected.count(u"📚"_s), 1);
    expected.replace(u"📚"_s, u"??"_s);
    // Designs 1 to 3 are windows-1256, designs 4 and 5 UTF-8.
    const QByteArray expectedBytes =
        design >= 4 ? expected.toUtf8() : cv::html::encodePage(expected);
    const cv::html::PageDesign& pageDesign = *cv::html::findPageDesign(design);
    if (design == 4)
        QCOMPARE(pageDesign.pageBytes(openedScreen(full)), expectedBytes);

    const Run toStdout = runIn(
        dir.path(), {u"page"_s, u"2"_s, u"--design"_s, QString::number(design), u"-o"_s, u"-"_s});
    QCOMPARE(toStdout.status, 0);
    QCOMPARE(toStdout.errText(), QString());
    QCOMPARE(toStdout.out, expectedBytes);

    // Without -o: the window's file in the program folder.
    const Run toFile =
        runIn(dir.path(), {u"page"_s, u"2"_s, u"--design"_s, QString::number(design)});
    QCOMPARE(toFile.status, 0);
    const QString page = cv::html::pagePath(dir.path(), pageDesign, openedScreen(full));
    QCOMPARE(QFileInfo(page).fileName(), u"عـلي أحمد: Ali Ahmad%1.HTM"_s.arg(design));
    QCOMPARE(toFile.outText(), page + u'\n');
    QCOMPARE(readFile(page), expectedBytes);
    QCOMPARE(entriesOf(dir.path()),
             (QStringList{cv::CvDataFile::fileName(), QFileInfo(page).fileName()}));
}

void TestCvtool::pageReplacesALinkAtItsName_data() {
    QTest::addColumn<int>("design");
    QTest::newRow("design 1") << 1;
    QTest::newRow("design 4") << 4;
}

// A symbolic link planted at the page's name in the program folder is
// replaced by the page, as the window's export does; the file it pointed
// to, outside the folder, is left as it was.
void TestCvtool::pageReplacesALinkAtItsName() {
    QFETCH(int, design);
    QTemporaryDir root;
    const QString folder = root.filePath(u"program"_s);
    const QString victim = root.filePath(u"outside.txt"_s);
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeFile(victim, "not a page\n"));
    QVERIFY(writeDataFile(folder, {completeRecord(u"Sara Ahmed"_s)}));
    const QString page = folder + u"/Sara Ahmed%1.HTM"_s.arg(design);
    QVERIFY(QFile::link(u"../outside.txt"_s, page));

    const Run run = runIn(folder, {u"page"_s, u"1"_s, u"--design"_s, QString::number(design)});
    QCOMPARE(run.status, 0);
    QCOMPARE(readFile(victim), QByteArray("not a page\n"));
    QVERIFY(!QFileInfo(page).isSymLink());
    QVERIFY(QFileInfo(page).isFile());
    const Run toStdout =
        runIn(folder, {u"page"_s, u"1"_s, u"--design"_s, QString::number(design), u"-o"_s, u"-"_s});
    QCOMPARE(readFile(page), toStdout.out);
}

void TestCvtool::exportRefusals_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("arabic");
    for (const QString& command : {u"page"_s, u"pdf"_s}) {
        const QByteArray c = command.toUtf8();
        QTest::newRow(c + " incomplete")
            << command << u"سيرة ناقصة"_s << false << u"CV 1 is not complete: its fields come to"_s
            << kExportIncomplete;
        QTest::newRow(c + " no owner name")
            << command << u" ab "_s << true << u"CV 1 has no owner name of 3 characters"_s
            << kExportNoName;
        QTest::newRow(c + " name with a slash")
            << command << u"علي/أحمد"_s << true
            << u"the owner name of CV 1 cannot be the name of a file"_s << kExportUnusableName;
        QTest::newRow(c + " name with a backslash")
            << command << u"Ali\\Ahmad"_s << true << u"cannot be the name of a file"_s
            << kExportUnusableName;
    }
}

void TestCvtool::exportRefusals() {
    QFETCH(QString, command);
    QFETCH(QString, name);
    QFETCH(bool, complete);
    QFETCH(QString, message);
    QFETCH(QString, arabic);
    QTemporaryDir dir;
    cv::CvScreen screen = complete ? completeScreen(name) : cv::CvScreen::atStartUp();
    screen.text[cv::kOwnerNameField] = name;
    QVERIFY(writeDataFile(dir.path(), {cv::recordFromScreen(screen)}));
    const QByteArray before = readFile(dataFileIn(dir.path()));

    for (const QString& design : {u"1"_s, u"3"_s}) {
        const Run run = runIn(dir.path(), {command, u"1"_s, u"--design"_s, design});
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.errText().contains(message), qPrintable(run.errText()));
        QVERIFY2(run.errText().contains(u"cvtool: "_s + arabic + u'\n'), qPrintable(run.errText()));
        QCOMPARE(entriesOf(dir.path()), QStringList{cv::CvDataFile::fileName()});
        QCOMPARE(readFile(dataFileIn(dir.path())), before);
    }
    // A name that cannot name the window's file is no hindrance to a page
    // written under a name given.
    if (command == u"page"_s && message.contains(u"cannot be the name"_s)) {
        const QString out = pathIn(dir, u"page.htm"_s);
        const Run named = runIn(dir.path(), {command, u"1"_s, u"--design"_s, u"2"_s, u"-o"_s, out});
        QCOMPARE(named.status, 0);
        QCOMPARE(readFile(out), cv::html::findPageDesign(2)->pageBytes(
                                    openedScreen(cv::recordFromScreen(screen))));
    }
}

void TestCvtool::importCapacity_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("adding");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("24 + 1") << 24 << 1 << true;
    QTest::newRow("25 + 1") << 25 << 1 << false;
    QTest::newRow("24 + 2") << 24 << 2 << false;
    QTest::newRow("26 made elsewhere + 1") << 26 << 1 << false;
    QTest::newRow("0 + 25") << 0 << 25 << true;
    QTest::newRow("0 + 26") << 0 << 26 << false;
}

void TestCvtool::importCapacity() {
    QFETCH(int, stored);
    QFETCH(int, adding);
    QFETCH(bool, accepted);
    QTemporaryDir dir;
    const auto old = recordsNamed(stored, u"قديم"_s);
    if (stored > 0)
        QVERIFY(writeDataFile(dir.path(), old));
    const auto added = recordsNamed(adding, u"جديد"_s);
    const Run run = runIn(dir.path(), {u"import-json"_s, u"-"_s}, documentsOf(added));
    if (accepted) {
        QCOMPARE(run.status, 0);
        QCOMPARE(readFile(dataFileIn(dir.path())), recordBytes(old) + recordBytes(added));
        return;
    }
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.errText().contains(u"it keeps at most 25; nothing was added"_s),
             qPrintable(run.errText()));
    QVERIFY2(run.errText().contains(u"cvtool: "_s + kSaveCapacity + u'\n'),
             qPrintable(run.errText()));
    // With none stored, no data file is made.
    if (stored > 0)
        QCOMPARE(readFile(dataFileIn(dir.path())), recordBytes(old));
    QCOMPARE(entriesOf(dir.path()),
             stored > 0 ? QStringList{cv::CvDataFile::fileName()} : QStringList{});
}

void TestCvtool::importIsAllOrNothing_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("messages");
    const QByteArray good =
        cv::resume::resumeText(cv::resume::resumeFromRecord(completeRecord(u"سيرة كاملة"_s)));
    QTest::newRow("second CV without a name")
        << "[" + good + R"(, {"basics": {"email": "someone@example.com",
             "summary": "A long enough objective for the first of the two tests"},
             "work": [{"position": "Accountant at Riyadh Bank since the year 2015"}]}])"
        << QStringList{u"CV 2 cannot be stored: it has no owner name (basics.name)"_s, kSaveNoName,
                       u"nothing was added"_s};
    QTest::newRow("first CV too short")
        << R"([{"basics": {"name": "Huda Saleh"}}, )" + good + "]"
        << QStringList{u"CV 1 (Huda Saleh) cannot be stored: its fields come to 10 characters"_s,
                       kSaveIncomplete, u"nothing was added"_s};
    QTest::newRow("not an object")
        << "[" + good + ", 7]" << QStringList{u"CV 2 cannot be stored: it is not a JSON object"_s};
    QTest::newRow("a single number")
        << QByteArray("42")
        << QStringList{u"neither a JSON Resume object nor a list of them: the file holds a single "
                       u"JSON value"_s,
                       u"nothing was added"_s};
    QTest::newRow("a single string")
        << QByteArray("\"Sara\"")
        << QStringList{u"the file holds a single JSON value"_s, u"nothing was added"_s};
    QTest::newRow("a number where a text belongs")
        << "[" + good + R"(, {"basics": {"name": "Sara Ali", "phone": 966501234567,
             "summary": "Senior accountant seeking a post in a large bank"},
             "work": [{"position": "Accountant at Riyadh Bank since 2015"}],
             "education": [{"institution": "King Saud University, Accounting"}]}])"
        << QStringList{u"CV 2 (Sara Ali) cannot be stored: basics.phone is a JSON number where a "
                       u"text belongs"_s,
                       u"nothing was added"_s};
    QTest::newRow("not JSON") << QByteArray("{\"basics\": ")
                              << QStringList{u"-: not JSON: "_s, u"nothing was added"_s};
}

void TestCvtool::importIsAllOrNothing() {
    QFETCH(QByteArray, json);
    QFETCH(QStringList, messages);
    QTemporaryDir dir;
    const auto old = recordsNamed(3);
    QVERIFY(writeDataFile(dir.path(), old));
    const Run run = runIn(dir.path(), {u"import-json"_s, u"-"_s}, json);
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, QByteArray());
    for (const QString& m : messages)
        QVERIFY2(run.errText().contains(m), qPrintable(run.errText()));
    QCOMPARE(readFile(dataFileIn(dir.path())), recordBytes(old));
    QCOMPARE(entriesOf(dir.path()), QStringList{cv::CvDataFile::fileName()});
}

void TestCvtool::importReportsWhatTheRulesChanged() {
    QTemporaryDir dir;
    const QString file = pathIn(dir, u"foreign.json"_s);
    QVERIFY(writeFile(file, R"({"basics": {"name": "Khalid Salem", "phone": "+966 50 123 4567",
        "summary": "To lead the finance team of a growing company in Riyadh, Saudi Arabia",
        "url": "https://khalid.example.com"},
        "work": [{"position": "Finance manager"}, {"position": "Accountant"},
                 {"position": "Clerk"}]})"));
    const Run run = runIn(dir.path(), {u"import-json"_s, file});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.outText(), u"1\tKhalid Salem\n"_s);
    const QString err = run.errText();
    for (const QString& piece :
         {u"cvtool: CV 1 (Khalid Salem): career objective: kept whole in the full CV; the record "
          u"holds its first 48 characters, \"To lead the finance team of a growing company in\" "
          u"[basics.summary]\n"_s,
          u"cvtool: CV 1 (Khalid Salem): mobile: the record holds it as a number field does "
          u"(0-9, \"/\", \"-\", spaces): the leading \"+\" written as \"00\" [basics.phone]\n"_s,
          u"cvtool: CV 1 (Khalid Salem): no English level is given: the record holds \"ممتاز\" "
          u"(it needs one); the full CV states none [languages]\n"_s,
          u"cvtool: CV 1 (Khalid Salem): in the full CV only (the record has no place for them): "
          u"basics.url, work[*]\n"_s,
          u"cvtool: CV 1 (Khalid Salem): 4 fields kept whole, 1 shortened in the record (whole in "
          u"the full CV), 2 items in the full CV only\n"_s})
        QVERIFY2(err.contains(piece), qPrintable(err));
    QCOMPARE(err.count(u'\n'), 5);
    // The tally is the CV's last line.
    QVERIFY2(err.endsWith(u"2 items in the full CV only\n"_s), qPrintable(err));

    const cv::CV_Record stored = cv::CV_Record::fromBytes(readFile(dataFileIn(dir.path())));
    QCOMPARE(cv::trimSpaces(stored.field[32]), u"00966 50 123 4567"_s);
    QCOMPARE(cv::trimSpaces(stored.field[18]), u"Accountant"_s);
}

// A file the data file has no room for is refused as a whole: not a word
// on its CVs, only the capacity.
void TestCvtool::importTooBigRefusedBeforeAnyCv() {
    QTemporaryDir dir;
    const auto old = recordsNamed(3, u"قديم"_s);
    QVERIFY(writeDataFile(dir.path(), old));
    // Each CV alone would be stored with a note on its phone number.
    QByteArrayList items;
    for (int i = 0; i < 23; ++i)
        items << R"({"basics": {"name": "Sara Ali", "phone": "+966 50 123 4567",
            "summary": "Senior accountant seeking a post in a large bank"},
            "work": [{"position": "Accountant at Riyadh Bank since 2015"}],
            "education": [{"institution": "King Saud University, Accounting"}]})";
    const Run run = runIn(dir.path(), {u"import-json"_s, u"-"_s}, '[' + items.join(',') + ']');
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.errText(), u"cvtool: the data file holds 3 CVs; adding 23 would make 26, and it "
                            u"keeps at most 25; nothing was added\ncvtool: "_s +
                                kSaveCapacity + u'\n');
    QCOMPARE(readFile(dataFileIn(dir.path())), recordBytes(old));
    QCOMPARE(entriesOf(dir.path()), QStringList{cv::CvDataFile::fileName()});
}

void TestCvtool::importRefusedWhileTheFolderIsLocked() {
    QTemporaryDir dir;
    const auto old = recordsNamed(2);
    QVERIFY(writeDataFile(dir.path(), old));
    const QByteArray json = documentsOf(recordsNamed(1, u"جديد"_s));
    {
        // The window holds its folder with this lock for its whole run.
        cv::FolderLock window(dir.path());
        QCOMPARE(window.acquire(), cv::FolderLock::Outcome::Locked);
        const Run run = runIn(dir.path(), {u"import-json"_s, u"-"_s}, json);
        QCOMPARE(run.status, 1);
        const QString err = run.errText();
        QVERIFY2(err.contains(
                     u"is in use by "_s + QCoreApplication::applicationName() +
                     u" (process %1) on this machine"_s.arg(QCoreApplication::applicationPid())),
                 qPrintable(err));
        QVERIFY2(err.contains(u"nothing was added"_s), qPrintable(err));
        QCOMPARE(readFile(dataFileIn(dir.path())), recordBytes(old));

        // Reading commands do not need the folder.
        QCOMPARE(runIn(dir.path(), {u"list"_s}).status, 0);
    }
    // The lock is gone with the window.
    const Run run = runIn(dir.path(), {u"import-json"_s, u"-"_s}, json);
    QCOMPARE(run.status, 0);
    QCOMPARE(readFile(dataFileIn(dir.path())).size(), 3 * cv::kRecordSize);
    QCOMPARE(entriesOf(dir.path()), QStringList{cv::CvDataFile::fileName()});
}

void TestCvtool::importRefusedWhileLockedOnAnotherMachine() {
    QTemporaryDir dir;
    const auto old = recordsNamed(1);
    QVERIFY(writeDataFile(dir.path(), old));
    // A lock file as QLockFile writes it: process, program, machine.
    const QString lockPath = dir.filePath(cv::FolderLock::fileName());
    QVERIFY(writeFile(lockPath, "4242\ncv-designer\nanother-machine.example\n"));
    const Run run =
        runIn(dir.path(), {u"import-json"_s, u"-"_s}, documentsOf(recordsNamed(1, u"جديد"_s)));
    QCOMPARE(run.status, 1);
    QVERIFY2(run.errText().contains(u"is in use by cv-designer (process 4242) on the machine "
                                    u"another-machine.example"_s),
             qPrintable(run.errText()));
    QCOMPARE(readFile(dataFileIn(dir.path())), recordBytes(old));
    QCOMPARE(readFile(lockPath), QByteArray("4242\ncv-designer\nanother-machine.example\n"));
}

void TestCvtool::failedWritesLeaveFilesAsTheyWere() {
    QTemporaryDir dir;
    const auto old = recordsNamed(1);
    QVERIFY(writeDataFile(dir.path(), old));
    const QByteArray json = documentsOf(recordsNamed(1, u"جديد"_s));

    // A file-size limit below the new data file's length: the write fails
    // as on a full disk, whoever runs the test.
    const Run full = runTool({u"--folder"_s, dir.path(), u"import-json"_s, u"-"_s}, json,
                             QStringLiteral(CVTOOL_PATH), &limitFileSize);
    QCOMPARE(full.status, 3);
    QVERIFY2(full.errText().contains(u"cannot write "_s + dataFileIn(dir.path())),
             qPrintable(full.errText()));
    QVERIFY2(full.errText().contains(u"nothing was added"_s), qPrintable(full.errText()));
    QCOMPARE(readFile(dataFileIn(dir.path())), recordBytes(old));
    QCOMPARE(entriesOf(dir.path()), QStringList{cv::CvDataFile::fileName()});

    // A page and a JSON file into a folder that does not exist.
    const QString nowhere = dir.filePath(u"missing/out"_s);
    const Run page =
        runIn(dir.path(), {u"page"_s, u"1"_s, u"--design"_s, u"1"_s, u"-o"_s, nowhere});
    QCOMPARE(page.status, 3);
    QVERIFY2(page.errText().contains(u"cannot write"_s), qPrintable(page.errText()));
    const Run json2 = runIn(dir.path(), {u"export-json"_s, u"1"_s, u"-o"_s, nowhere});
    QCOMPARE(json2.status, 3);

    // An existing page is kept whole when its replacement cannot be written.
    const QString page1 = pathIn(dir, u"old.htm"_s);
    QVERIFY(writeFile(page1, QByteArray(100, 'o')));
    const Run limited = runTool(
        {u"--folder"_s, dir.path(), u"page"_s, u"1"_s, u"--design"_s, u"1"_s, u"-o"_s, page1}, {},
        QStringLiteral(CVTOOL_PATH), &limitFileSize);
    QCOMPARE(limited.status, 3);
    QCOMPARE(readFile(page1), QByteArray(100, 'o'));
    QCOMPARE(entriesOf(dir.path()), (QStringList{cv::CvDataFile::fileName(), u"old.htm"_s}));

    // Results that cannot reach standard output.
    const Run toFullDisk = runTool({u"--folder"_s, dir.path(), u"list"_s}, {},
                                   QStringLiteral(CVTOOL_PATH), &outputToFullDisk);
    QCOMPARE(toFullDisk.status, 3);
    QVERIFY2(toFullDisk.errText().contains(u"cannot write to standard output"_s),
             qPrintable(toFullDisk.errText()));
}

void TestCvtool::readFailures() {
    QTemporaryDir dir;
    // A folder where the data file should be.
    QVERIFY(QDir(dir.path()).mkdir(cv::CvDataFile::fileName()));
    for (const QStringList& args : {QStringList{u"list"_s}, QStringList{u"show"_s, u"1"_s},
                                    QStringList{u"import-json"_s, u"-"_s}}) {
        const Run run = runIn(dir.path(), args, documentsOf(recordsNamed(1)));
        QCOMPARE(run.status, 3);
        QVERIFY2(run.errText().contains(u"cannot read "_s + dataFileIn(dir.path())),
                 qPrintable(run.errText()));
        QVERIFY(QFileInfo(dataFileIn(dir.path())).isDir());
    }
    const Run missing = runIn(dir.filePath(u"nothere"_s), {u"list"_s});
    QCOMPARE(missing.status, 3);
    QVERIFY2(missing.errText().contains(u"does not exist"_s), qPrintable(missing.errText()));
    const Run noFile = runIn(dir.path(), {u"import-json"_s, dir.filePath(u"none.json"_s)});
    QCOMPARE(noFile.status, 3);
    QVERIFY2(noFile.errText().contains(u"cannot read "_s + dir.filePath(u"none.json"_s)),
             qPrintable(noFile.errText()));
}

void TestCvtool::usageErrors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("no command") << QStringList{} << u"no command given"_s;
    QTest::newRow("unknown command") << QStringList{u"frobnicate"_s} << u"there is no command"_s;
    QTest::newRow("unknown global option")
        << QStringList{u"--verbose"_s, u"list"_s} << u"unknown option --verbose"_s;
    QTest::newRow("--folder without a folder")
        << QStringList{u"--folder"_s} << u"--folder needs a folder"_s;
    QTest::newRow("list with an argument")
        << QStringList{u"list"_s, u"1"_s} << u"list: takes no arguments"_s;
    QTest::newRow("unknown option")
        << QStringList{u"list"_s, u"--bogus"_s} << u"list: unknown option --bogus"_s;
    // An empty file name writes no default file.
    const QString emptyOutput =
        u" is given an empty value; name a file, or - for standard output"_s;
    QTest::newRow("page -o \"\"") << QStringList{u"page"_s, u"1"_s, u"-o"_s, QString()}
                                  << u"page: -o"_s + emptyOutput;
    QTest::newRow("pdf -o \"\"") << QStringList{u"pdf"_s, u"1"_s, u"-o"_s, QString()}
                                 << u"pdf: -o"_s + emptyOutput;
    QTest::newRow("export-json -o \"\"")
        << QStringList{u"export-json"_s, u"--all"_s, u"-o"_s, QString()}
        << u"export-json: -o"_s + emptyOutput;
    QTest::newRow("page --output=")
        << QStringList{u"page"_s, u"1"_s, u"--design"_s, u"4"_s, u"--output="_s}
        << u"page: --output"_s + emptyOutput;
    QTest::newRow("page --design \"\"") << QStringList{u"page"_s, u"1"_s, u"--design"_s, QString()}
                                        << u"page: --design is given an empty value"_s;
    QTest::newRow("show without N") << QStringList{u"show"_s} << u"show: takes one CV number"_s;
    QTest::newRow("show x") << QStringList{u"show"_s, u"x"_s} << u"\"x\" is not a CV number"_s;
    QTest::newRow("show 0") << QStringList{u"show"_s, u"0"_s} << u"\"0\" is not a CV number"_s;
    QTest::newRow("export-json without N")
        << QStringList{u"export-json"_s} << u"export-json: takes one CV number, or --all"_s;
    QTest::newRow("export-json N and --all")
        << QStringList{u"export-json"_s, u"1"_s, u"--all"_s} << u"takes one CV number, or --all"_s;
    QTest::newRow("export-json --all=1")
        << QStringList{u"export-json"_s, u"--all=1"_s} << u"export-json: --all takes no value"_s;
    QTest::newRow("export-json --all with two numbers")
        << QStringList{u"export-json"_s, u"--all"_s, u"1"_s, u"2"_s}
        << u"export-json: takes one CV number, or --all"_s;
    QTest::newRow("import-json without a file")
        << QStringList{u"import-json"_s} << u"import-json: takes one JSON file"_s;
    QTest::newRow("page without --design")
        << QStringList{u"page"_s, u"1"_s} << u"page: --design 1, 2, 3, 4 or 5 is needed"_s;
    QTest::newRow("page --design 9") << QStringList{u"page"_s, u"1"_s, u"--design"_s, u"9"_s}
                                     << u"page: there is no design \"9\""_s;
    QTest::newRow("page --design without a value")
        << QStringList{u"page"_s, u"1"_s, u"--design"_s} << u"--design needs a value"_s;
    QTest::newRow("page --design twice")
        << QStringList{u"page"_s, u"1"_s, u"--design=1"_s, u"--design"_s, u"2"_s}
        << u"--design is given twice"_s;
    QTest::newRow("pdf to standard output")
        << QStringList{u"pdf"_s, u"1"_s, u"--design"_s, u"1"_s, u"-o"_s, u"-"_s}
        << u"pdf: writes a file"_s;
    QTest::newRow("help of no command")
        << QStringList{u"help"_s, u"frobnicate"_s} << u"help: there is no command"_s;
}

void TestCvtool::usageErrors() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(writeDataFile(dir.path(), recordsNamed(1)));
    const Run run = runTool(args.isEmpty() || args.first().startsWith(u'-')
                                ? args
                                : QStringList{u"--folder"_s, dir.path()} + args);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.errText().contains(message), qPrintable(run.errText()));
    QCOMPARE(entriesOf(dir.path()), QStringList{cv::CvDataFile::fileName()});
    QVERIFY2(run.errText().contains(u"cvtool"_s) && run.errText().contains(u"--help"_s),
             qPrintable(run.errText()));
}

void TestCvtool::help_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("start");
    const QString tool = u"Usage: cvtool [--folder DIR] COMMAND"_s;
    QTest::newRow("--help") << QStringList{u"--help"_s} << tool;
    QTest::newRow("-h") << QStringList{u"-h"_s} << tool;
    QTest::newRow("help") << QStringList{u"help"_s} << tool;
    for (const QString& c :
         {u"list"_s, u"show"_s, u"export-json"_s, u"import-json"_s, u"page"_s, u"pdf"_s}) {
        const QString start = u"Usage: cvtool [--folder DIR] "_s + c;
        QTest::newRow(qPrintable(u"help "_s + c)) << QStringList{u"help"_s, c} << start;
        QTest::newRow(qPrintable(c + u" --help"_s)) << QStringList{c, u"--help"_s} << start;
        QTest::newRow(qPrintable(u"--help "_s + c)) << QStringList{u"--help"_s, c} << start;
    }
    QTest::newRow("--version") << QStringList{u"--version"_s} << u"cvtool 1.0\n"_s;
}

void TestCvtool::help() {
    QFETCH(QStringList, args);
    QFETCH(QString, start);
    const Run run = runTool(args);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.errText(), QString());
    QVERIFY2(run.outText().startsWith(start), qPrintable(run.outText()));
    if (args == QStringList{u"--help"_s}) {
        for (const QString& word :
             {u"list"_s, u"show N"_s, u"export-json N|--all"_s, u"import-json FILE"_s,
              u"page N --design D"_s, u"pdf N --design D"_s, u"Exit status:"_s, u"Arabic"_s})
            QVERIFY2(run.outText().contains(word), qPrintable(word));
    }
}

void TestCvtool::defaultFolderIsTheExecutables() {
    QTemporaryDir dir;
    const QString tool = dir.filePath(u"cvtool"_s);
    QVERIFY(QFile::copy(QStringLiteral(CVTOOL_PATH), tool));
    QVERIFY(writeDataFile(dir.path(), recordsNamed(2)));
    const Run list = runTool({u"list"_s}, {}, tool);
    QCOMPARE(list.status, 0);
    QCOMPARE(list.outText(), u"1\tسيرة 1\tcomplete\n2\tسيرة 2\tcomplete\n"_s);

    // No renderer beside this copy: pdf says so and writes nothing.
    const Run pdf = runTool({u"pdf"_s, u"1"_s, u"--design"_s, u"1"_s}, {}, tool);
    QCOMPARE(pdf.status, 3);
    QVERIFY2(pdf.errText().contains(u"no PDF renderer: "_s + dir.filePath(u"cvtool-pdf"_s)),
             qPrintable(pdf.errText()));
    QCOMPARE(entriesOf(dir.path()), (QStringList{cv::CvDataFile::fileName(), u"cvtool"_s}));
}

void TestCvtool::stalledRendererIsStopped_data() {
    QTest::addColumn<QStringList>("args"); // after the CV's number and design
    QTest::addColumn<QString>("notMade");  // the message's end: what was not made
    QTest::newRow("pdf") << QStringList{u"pdf"_s, u"-o"_s, u"out.pdf"_s}
                         << u"no PDF was written to %1/out.pdf"_s;
    QTest::newRow("text") << QStringList{u"text"_s} << u"no text was written"_s;
}

// A renderer that never ends is stopped once the time set in
// CVTOOL_RENDERER_TIMEOUT has run out, with a message that says so and
// what was not made; nothing is written.
void TestCvtool::stalledRendererIsStopped() {
    QFETCH(QStringList, args);
    QFETCH(QString, notMade);
    QTemporaryDir dir;
    const QString tool = dir.filePath(u"cvtool"_s);
    QVERIFY(QFile::copy(QStringLiteral(CVTOOL_PATH), tool));
    QVERIFY(QFile::copy(QStringLiteral(STAND_IN_RENDERER_PATH), dir.filePath(u"cvtool-pdf"_s)));
    QVERIFY(writeDataFile(dir.path(), recordsNamed(1)));
    const QStringList before = entriesOf(dir.path());
    if (args.size() > 1)
        args.last() = dir.filePath(args.last());
    args.insert(1, u"1"_s);
    args << u"--design"_s << u"1"_s;

    QElapsedTimer timer;
    timer.start();
    const Run run = runTool(args, {}, tool, [] { ::setenv("CVTOOL_RENDERER_TIMEOUT", "2", 1); });
    const qint64 took = timer.elapsed();
    QCOMPARE(run.status, 3);
    QCOMPARE(run.errText(), u"cvtool: the PDF renderer took longer than 2 seconds and was "_s
                            u"stopped; "_s +
                                (notMade.contains(u"%1"_s) ? notMade.arg(dir.path()) : notMade) +
                                u'\n');
    QCOMPARE(run.outText(), QString());
    // Stopped, not waited for.
    QVERIFY2(took >= 2000 && took < 20000, qPrintable(QString::number(took)));
    QCOMPARE(entriesOf(dir.path()), before);
}

// The list of commands in the help, word for word: one line per command
// of the command table.
void TestCvtool::helpListsEveryCommand() {
    const Run run = runTool({u"--help"_s});
    QCOMPARE(run.status, 0);
    const QString expected =
        u"Commands:\n"
        u"  list                   one line per stored CV: number, owner name, complete\n"
        u"  show N                 the fields of CV N as the window shows them\n"
        u"  export-json N|--all    CV N, or every CV, as JSON Resume (schema v1.0.0)\n"
        u"  import-json FILE       adds a JSON Resume file's CVs, or a CV's other language\n"
        u"  delete N               removes CV N; the CVs after it move up by one\n"
        u"  photo N FILE|--remove  sets or removes the photo of CV N\n"
        u"  page N --design D      the HTML page of design D, as the window exports it\n"
        u"  pdf N --design D       that page as an A4 PDF file\n"
        u"  text N --design D      the text of that PDF as a CV parser reads it\n"
        u"  docx N --design 4|5    the CV as a Word document (DOCX)\n"
        u"  odt N --design 4|5     the CV as an OpenDocument text (ODT)\n"
        u"  help [COMMAND]         this help, or the help of one command\n"
        u"\n"
        u"Options:\n"_s;
    QVERIFY2(run.outText().contains(expected), qPrintable(run.outText()));

    const Run unknown = runTool({u"frobnicate"_s});
    QCOMPARE(unknown.status, 2);
    QVERIFY2(unknown.errText().contains(
                 u"there is no command \"frobnicate\"; the commands are list, show, export-json, "
                 u"import-json, delete, photo, page, pdf, text, docx, odt and help\n"_s),
             qPrintable(unknown.errText()));
}

void TestCvtool::helpListsEveryDesign_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("page") << u"page"_s;
    QTest::newRow("pdf") << u"pdf"_s;
}

// The designs in the help of the commands that draw a page, word for word:
// one line per design of the design list, its number, name and what it is.
void TestCvtool::helpListsEveryDesign() {
    QFETCH(QString, command);
    const Run run = runTool({command, u"--help"_s});
    QCOMPARE(run.status, 0);
    const QString expected = u"  --design D       the design, one of:\n"
                             u"                     1  متقدم: the window's design 1\n"
                             u"                     2  معاصر: the window's design 2\n"
                             u"                     3  متميز: the window's design 3\n"
                             u"                     4  عمود واحد: one column\n"
                             u"                     5  إنجليزي: the English CV\n"
                             u"  -o, --output FILE\n"_s;
    QVERIFY2(run.outText().contains(expected), qPrintable(run.outText()));
}

void TestCvtool::folderOptionAfterTheCommand_data() {
    QTest::addColumn<QStringList>("args"); // DIR stands for the folder
    QTest::newRow("before the command") << QStringList{u"--folder"_s, u"DIR"_s, u"list"_s};
    QTest::newRow("after the command") << QStringList{u"list"_s, u"--folder"_s, u"DIR"_s};
    QTest::newRow("after the command, with =") << QStringList{u"list"_s, u"--folder=DIR"_s};
    QTest::newRow("between the options")
        << QStringList{u"list"_s, u"--json"_s, u"--folder"_s, u"DIR"_s};
}

void TestCvtool::folderOptionAfterTheCommand() {
    QFETCH(QStringList, args);
    QTemporaryDir dir;
    QVERIFY(writeDataFile(dir.path(), recordsNamed(2)));
    for (QString& a : args)
        a.replace(u"DIR"_s, dir.path());
    const Run run = runTool(args);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.errText(), QString());
    if (args.contains(u"--json"_s))
        QCOMPARE(QJsonDocument::fromJson(run.out).array().size(), 2);
    else
        QCOMPARE(run.outText(), u"1\tسيرة 1\tcomplete\n2\tسيرة 2\tcomplete\n"_s);
}

// After "--" every argument is a file, even one spelled as an option.
void TestCvtool::argumentsAfterTheEndOfOptions_data() {
    QTest::addColumn<QString>("fileName");
    QTest::newRow("spelled as the folder option") << u"--folder=odd.json"_s;
    QTest::newRow("spelled as an unknown option") << u"-x.json"_s;
}

void TestCvtool::argumentsAfterTheEndOfOptions() {
    QFETCH(QString, fileName);
    QTemporaryDir dir;
    QVERIFY(writeDataFile(dir.path(), recordsNamed(1)));
    QVERIFY(writeFile(pathIn(dir, fileName), R"({"basics": {"name": "Sara Ali",
        "summary": "Senior accountant seeking a post in a large bank"},
        "work": [{"position": "Accountant at Riyadh Bank since 2015"}],
        "education": [{"institution": "King Saud University, Accounting"}]})"));
    const QByteArray where = QFile::encodeName(dir.path());
    const Run run = runTool({u"--folder"_s, dir.path(), u"import-json"_s, u"--"_s, fileName}, {},
                            QStringLiteral(CVTOOL_PATH), [where] {
                                if (::chdir(where.constData()) != 0)
                                    ::_exit(99);
                            });
    QCOMPARE(run.status, 0);
    QCOMPARE(run.outText(), u"2\tSara Ali\n"_s);
}

void TestCvtool::deletesOneCv_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("tail"); // bytes after the last whole record
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QStringList>("left"); // numbers of the CVs left, in order

    QTest::newRow("the only one") << 1 << 0 << 1
                                  << u"removed CV 1 (سيرة 1)\nno CV came after it\n"_s
                                  << QStringList{};
    QTest::newRow("the last of three")
        << 3 << 0 << 3 << u"removed CV 3 (سيرة 3)\nno CV came after it\n"_s
        << QStringList{u"1"_s, u"2"_s};
    QTest::newRow("the second of three")
        << 3 << 0 << 2 << u"removed CV 2 (سيرة 2)\nCV 3 moved up by one: it is now CV 2\n"_s
        << QStringList{u"1"_s, u"3"_s};
    QTest::newRow("the first of five")
        << 5 << 0 << 1
        << u"removed CV 1 (سيرة 1)\nCVs 2 to 5 moved up by one: they are now CVs 1 to 4\n"_s
        << QStringList{u"2"_s, u"3"_s, u"4"_s, u"5"_s};
    QTest::newRow("bytes after the records stay after them")
        << 2 << 700 << 1 << u"removed CV 1 (سيرة 1)\nCV 2 moved up by one: it is now CV 1\n"_s
        << QStringList{u"2"_s};
}

void TestCvtool::deletesOneCv() {
    QFETCH(int, stored);
    QFETCH(int, tail);
    QFETCH(int, n);
    QFETCH(QString, out);
    QFETCH(QStringList, left);
    QTemporaryDir dir;
    const QByteArray rest(tail, 'z');
    QVERIFY(writeFile(dataFileIn(dir.path()), recordBytes(recordsNamed(stored)) + rest));

    const Run run = runIn(dir.path(), {u"delete"_s, QString::number(n)});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.errText(), QString());
    QCOMPARE(run.outText(), out);
    std::vector<cv::CV_Record> expected;
    for (const QString& number : left)
        expected.push_back(completeRecord(u"سيرة "_s + number));
    QCOMPARE(readFile(dataFileIn(dir.path())), recordBytes(expected) + rest);
    QCOMPARE(entriesOf(dir.path()), QStringList{cv::CvDataFile::fileName()});
}

void TestCvtool::deleteRefusals_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    QTest::newRow("no number") << 2 << QStringList{u"delete"_s} << 2
                               << u"delete: takes one CV number"_s;
    QTest::newRow("two numbers") << 2 << QStringList{u"delete"_s, u"1"_s, u"2"_s} << 2
                                 << u"delete: takes one CV number"_s;
    QTest::newRow("zero") << 2 << QStringList{u"delete"_s, u"0"_s} << 2
                          << u"delete: \"0\" is not a CV number (1, 2, 3 ...)"_s;
    QTest::newRow("negative") << 2 << QStringList{u"delete"_s, u"-1"_s} << 2
                              << u"delete: unknown option -1"_s;
    QTest::newRow("a sign") << 2 << QStringList{u"delete"_s, u"+1"_s} << 2
                            << u"delete: \"+1\" is not a CV number"_s;
    QTest::newRow("a word") << 2 << QStringList{u"delete"_s, u"all"_s} << 2
                            << u"delete: \"all\" is not a CV number"_s;
    QTest::newRow("one past the last")
        << 2 << QStringList{u"delete"_s, u"3"_s} << 1
        << u"there is no CV 3: the data file DATA holds 2 CVs\ncvtool: nothing was removed\n"_s;
    QTest::newRow("in a file of one") << 1 << QStringList{u"delete"_s, u"2"_s} << 1
                                      << u"there is no CV 2: the data file DATA holds 1 CV\n"_s;
    QTest::newRow("no data file") << 0 << QStringList{u"delete"_s, u"1"_s} << 1
                                  << u"there is no CV 1: the data file DATA holds 0 CVs\n"_s;
}

// Nothing is changed, and the reason is given.
void TestCvtool::deleteRefusals() {
    QFETCH(int, stored);
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, message);
    QTemporaryDir dir;
    if (stored > 0)
        QVERIFY(writeDataFile(dir.path(), recordsNamed(stored)));
    const QStringList before = entriesOf(dir.path());
    const QByteArray bytes = readFile(dataFileIn(dir.path()));

    const Run run = runIn(dir.path(), args);
    QCOMPARE(run.status, status);
    QCOMPARE(run.out, QByteArray());
    message.replace(u"DATA"_s, dataFileIn(dir.path()));
    QVERIFY2(run.errText().contains(message), qPrintable(run.errText()));
    QCOMPARE(readFile(dataFileIn(dir.path())), bytes);
    QCOMPARE(entriesOf(dir.path()), before);
}

void TestCvtool::deleteRefusedWhileTheFolderIsLocked() {
    QTemporaryDir dir;
    const auto old = recordsNamed(2);
    QVERIFY(writeDataFile(dir.path(), old));
    {
        cv::FolderLock window(dir.path());
        QCOMPARE(window.acquire(), cv::FolderLock::Outcome::Locked);
        const Run run = runIn(dir.path(), {u"delete"_s, u"1"_s});
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QByteArray());
        const QString err = run.errText();
        QVERIFY2(err.contains(
                     u"the folder "_s + dir.path() + u" is in use by "_s +
                     QCoreApplication::applicationName() +
                     u" (process %1) on this machine"_s.arg(QCoreApplication::applicationPid()) +
                     u" (lock file "_s + dir.filePath(cv::FolderLock::fileName()) +
                     u"): close it and run the command again\n"_s),
                 qPrintable(err));
        QVERIFY2(err.endsWith(u"cvtool: nothing was removed\n"_s), qPrintable(err));
        QCOMPARE(readFile(dataFileIn(dir.path())), recordBytes(old));
    }
    const Run run = runIn(dir.path(), {u"delete"_s, u"1"_s});
    QCOMPARE(run.status, 0);
    QCOMPARE(readFile(dataFileIn(dir.path())), recordBytes({old[1]}));
}

namespace {

// What a write killed before its rename leaves, and files of the user's
// that look alike but are not the program's.
const QString kStrayCopy = u".cv-designer-save-Ab12Cd"_s;
const QStringList kUsersFiles{u".cv-designer-save-Ab12C"_s, u".cv-designer-save-Ab12Cde"_s,
                              u"CVDat.MRV.Ab12Cd"_s,        u"CVDat.MRV.backup"_s,
                              u"CVDat.MRV.old"_s,           u"cv-designer-save-Ab12Cd"_s};

} // namespace

void TestCvtool::strayCopiesGoAfterAWrite_data() {
    QTest::addColumn<QStringList>("args"); // OUT stands for a file outside the folder
    QTest::addColumn<bool>("removed");

    QTest::newRow("import-json") << QStringList{u"import-json"_s, u"-"_s} << true;
    QTest::newRow("delete") << QStringList{u"delete"_s, u"1"_s} << true;
    QTest::newRow("photo") << QStringList{u"photo"_s, u"1"_s, u"--remove"_s} << true;
    QTest::newRow("page") << QStringList{u"page"_s, u"1"_s, u"--design"_s, u"2"_s} << true;
    QTest::newRow("page elsewhere")
        << QStringList{u"page"_s, u"1"_s, u"--design"_s, u"4"_s, u"-o"_s, u"OUT"_s} << true;
    QTest::newRow("export-json") << QStringList{u"export-json"_s, u"--all"_s, u"-o"_s, u"OUT"_s}
                                 << true;
    // A refused write tidies too: the copy was left by an earlier one.
    QTest::newRow("refused delete") << QStringList{u"delete"_s, u"9"_s} << true;
    // Reading commands write nothing and leave the folder alone.
    QTest::newRow("list") << QStringList{u"list"_s} << false;
    QTest::newRow("show") << QStringList{u"show"_s, u"1"_s} << false;
}

void TestCvtool::strayCopiesGoAfterAWrite() {
    QFETCH(QStringList, args);
    QFETCH(bool, removed);
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QString folder = dir.path();
    QVERIFY(writeDataFile(folder, recordsNamed(2)));
    QVERIFY(writeFile(dir.filePath(kStrayCopy), QByteArray(100, 'x')));
    for (const QString& name : kUsersFiles)
        QVERIFY(writeFile(dir.filePath(name), name.toUtf8()));
    // A folder of that name is not a copy.
    QVERIFY(QDir(folder).mkdir(u".cv-designer-save-Fo1der"_s));
    for (QString& a : args)
        a.replace(u"OUT"_s, elsewhere.filePath(u"out"_s));

    const Run run = runIn(folder, args, documentsOf(recordsNamed(1, u"جديد"_s)));
    QVERIFY2(run.status == 0 || args.contains(u"9"_s), qPrintable(run.errText()));
    QCOMPARE(QFileInfo::exists(dir.filePath(kStrayCopy)), !removed);
    for (const QString& name : kUsersFiles)
        QCOMPARE(readFile(dir.filePath(name)), name.toUtf8());
    QVERIFY(QFileInfo(dir.filePath(u".cv-designer-save-Fo1der"_s)).isDir());
    QVERIFY(!QFileInfo::exists(dir.filePath(cv::FolderLock::fileName())));
}

// With the window at work the copy may be one of its writes under way.
void TestCvtool::strayCopiesStayWhileTheFolderIsInUse() {
    QTemporaryDir dir;
    QVERIFY(writeDataFile(dir.path(), recordsNamed(1)));
    QVERIFY(writeFile(dir.filePath(kStrayCopy), "x"));
    cv::FolderLock window(dir.path());
    QCOMPARE(window.acquire(), cv::FolderLock::Outcome::Locked);
    const Run page = runIn(dir.path(), {u"page"_s, u"1"_s, u"--design"_s, u"1"_s});
    QCOMPARE(page.status, 0);
    QVERIFY(QFileInfo::exists(dir.filePath(kStrayCopy)));
    window.release();
    QCOMPARE(runIn(dir.path(), {u"page"_s, u"1"_s, u"--design"_s, u"1"_s}).status, 0);
    QVERIFY(!QFileInfo::exists(dir.filePath(kStrayCopy)));
}

void TestCvtool::importMessageDetails_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    QTest::newRow("full, from none")
        << 0 << documentsOf(recordsNamed(26)) << 1
        << u"cvtool: the data file holds 0 CVs; adding 26 would make 26, and it keeps at most "
           u"25; nothing was added\n"_s;
    QTest::newRow("full, from one")
        << 1 << documentsOf(recordsNamed(25)) << 1
        << u"cvtool: the data file holds 1 CV; adding 25 would make 26, and it keeps at most "
           u"25; nothing was added\n"_s;
    QTest::newRow("full, from 24")
        << 24 << documentsOf(recordsNamed(2)) << 1
        << u"cvtool: the data file holds 24 CVs; adding 2 would make 26, and it keeps at most "
           u"25; nothing was added\n"_s;
    // Refused in a foreign document; a backup's exact layer brings it back.
    QJsonObject shortName = cv::resume::resumeFromRecord(completeRecord(u"ab"_s));
    QTest::newRow("a short name in a backup, kept")
        << 0 << cv::resume::resumeText(shortName) << 0
        << u"cvtool: CV 1 (ab): stored as it was, incomplete (its owner name \"ab\" has fewer "
           u"than 3 characters): complete it in the window before making its pages\n"_s;
    shortName.remove(u"meta"_s);
    QTest::newRow("a short name, quoted")
        << 0 << cv::resume::resumeText(shortName) << 1
        << u"cvtool: CV 1 (ab) cannot be stored: its owner name \"ab\" has fewer than 3 "
           u"characters\n"_s;
    // An exact layer keeps every character of the name; the terminal gets
    // its escape and bell as visible escapes.
    QTest::newRow("control characters in a backup's name, shown")
        << 0 << cv::resume::resumeText(cv::resume::resumeFromRecord(completeRecord(u"\x1b\x07"_s)))
        << 0
        << u"cvtool: CV 1 (\\e\\a): stored as it was, incomplete (its owner name \"\\e\\a\" has "
           u"fewer than 3 characters)"_s;
    QTest::newRow("an English level of no option")
        << 0 << QByteArray(R"({"basics": {"name": "Huda Saleh", "summary":
               "To teach mathematics at a secondary school in Jeddah or in Mecca"},
               "work": [{"position": "Mathematics teacher at a school in Taif, 2016 to 2020"}],
               "languages": [{"language": "English", "fluency": "Working knowledge"}]})")
        << 0
        << u"cvtool: CV 1 (Huda Saleh): the English level \"Working knowledge\" is none the record "
           u"knows: the record holds \"ممتاز\", the full CV the level as written "
           u"[languages[0].fluency]\n"_s;
    // A long level is quoted by its first 60 characters, one fewer where
    // the 60th is the first half of a character beyond the basic plane.
    QTest::newRow("a long English level, cut before an emoji")
        << 0
        << QByteArray(R"({"basics": {"name": "Huda Saleh", "summary":
               "To teach mathematics at a secondary school in Jeddah or in Mecca"},
               "work": [{"position": "Mathematics teacher at a school in Taif, 2016 to 2020"}],
               "languages": [{"language": "English", "fluency": ")") +
               QByteArray(59, 'a') + "\xF0\x9F\x98\x80 and more\"}]}"
        << 0
        << u"cvtool: CV 1 (Huda Saleh): the English level \""_s + QString(59, u'a') +
               u"\"\u2026 (70 characters) is none the record knows"_s;
}

// The numbers and quotes of import-json's messages, word for word.
void TestCvtool::importMessageDetails() {
    QFETCH(int, stored);
    QFETCH(QByteArray, json);
    QFETCH(int, status);
    QFETCH(QString, message);
    QTemporaryDir dir;
    if (stored > 0)
        QVERIFY(writeDataFile(dir.path(), recordsNamed(stored)));
    const Run run = runIn(dir.path(), {u"import-json"_s, u"-"_s}, json);
    QCOMPARE(run.status, status);
    QVERIFY2(run.errText().contains(message), qPrintable(run.errText()));
    // No control character but the line ends reaches the terminal.
    for (const QByteArray& out : {run.out, run.err}) {
        for (const char c : out)
            QVERIFY2(c == '\n' || c == '\t' || uchar(c) >= 0x20, qPrintable(run.errText()));
    }
}

QTEST_GUILESS_MAIN(TestCvtool)
#include "tst_cvtool.moc"
