// cvtool on files that are not what a command expects: outputs (-o, or the
// window's file) that are folders, named pipes, devices, sockets, or the
// program folder's data file and lock file; a data file that is a named
// pipe or a device; lock files that name no holder yet or come from this
// machine's name under another machine id.
#include "platform/text.h"
#include "resume/cv_json_resume.h"
#include "store/cv_datafile.h"
#include "store/cv_record.h"
#include "store/folder_lock.h"
#include "support/cvtool_run.h"
#include "support/link_swapper.h"
#include "support/planted_files.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using namespace cvtest;
using cvtest::Planted;

namespace {

QStringList commandWritingTo(const QString& command, const QString& output) {
    if (command == u"export-json"_s)
        return {command, u"1"_s, u"-o"_s, output};
    if (command == u"docx"_s || command == u"odt"_s)
        return {command, u"1"_s, u"--design"_s, u"4"_s, u"-o"_s, output};
    return {command, u"1"_s, u"--design"_s, u"2"_s, u"-o"_s, output};
}

} // namespace

class TestCvtoolOutputs : public QObject {
    Q_OBJECT

private slots:
    void outputThatIsNoFile_data();
    void outputThatIsNoFile();
    void outputThatIsTheFoldersOwnFile_data();
    void outputThatIsTheFoldersOwnFile();
    void swappedLinkNeverReachesTheDataFile_data();
    void swappedLinkNeverReachesTheDataFile();
    void windowsFileThatIsNoFile();
    void dataFileThatIsNoFile_data();
    void dataFileThatIsNoFile();
    void lockFileThatIsNoFileRefusesTheWrite_data();
    void lockFileThatIsNoFileRefusesTheWrite();
    void lockMessages_data();
    void lockMessages();
};

void TestCvtoolOutputs::outputThatIsNoFile_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("reason");
    const struct {
        const char* what;
        const char* reason;
    } kinds[] = {{"named pipe", "it is a named pipe (FIFO), not a regular file"},
                 {"device", "it is a character device, not a regular file"},
                 {"socket", "it is a socket, not a regular file"},
                 {"folder", "it is a folder, not a regular file"}};
    for (const char* command : {"page", "pdf", "export-json", "docx", "odt"}) {
        for (const auto& kind : kinds)
            QTest::addRow("%s -o %s", command, kind.what)
                << QString::fromLatin1(command) << QString::fromLatin1(kind.what)
                << QString::fromLatin1(kind.reason);
    }
}

// Refused with exit status 3 and what stands there, left as it was, and
// nothing else written.
void TestCvtoolOutputs::outputThatIsNoFile() {
    QFETCH(QString, command);
    QFETCH(QString, what);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(writeDataFile(dir.path(), {completeRecord(u"سارة أحمد"_s)}));
    const QByteArray data = readFile(dataFileIn(dir.path()));
    const QString out = dir.filePath(u"out"_s);
    if (!plantByName(what, out))
        QSKIP("this system or user cannot make that file");
    const QStringList before = entriesOf(dir.path());

    const Run run = runIn(dir.path(), commandWritingTo(command, out));
    QCOMPARE(run.status, 3);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.errText().contains(u"cvtool: cannot write "_s + out + u": "_s + reason),
             qPrintable(run.errText()));
    QVERIFY(plantedStillStands(what, out));
    QCOMPARE(entriesOf(dir.path()), before);
    QCOMPARE(readFile(dataFileIn(dir.path())), data);
}

void TestCvtoolOutputs::outputThatIsTheFoldersOwnFile_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name"); // in the program folder, or a link there
    QTest::addColumn<QString>("reason");
    for (const char* command : {"page", "pdf", "export-json", "docx", "odt"}) {
        const QString c = QString::fromLatin1(command);
        QTest::addRow("%s -o CVDat.MRV", command)
            << c << u"CVDat.MRV"_s << u"it is the data file of the program folder"_s;
        QTest::addRow("%s -o CVDat.MRV.lock", command)
            << c << u"CVDat.MRV.lock"_s << u"it is the lock file of the program folder"_s;
        QTest::addRow("%s -o through a link to the folder", command)
            << c << u"linked/CVDat.MRV"_s << u"it is the data file of the program folder"_s;
    }
    // export-json writes through a link at its name: onto the data file.
    QTest::newRow("export-json -o a link to the data file")
        << u"export-json"_s << u"to-data"_s << u"it is the data file of the program folder"_s;
}

void TestCvtoolOutputs::outputThatIsTheFoldersOwnFile() {
    QFETCH(QString, command);
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString program = dir.filePath(u"program"_s);
    QVERIFY(QDir().mkpath(program));
    QVERIFY(writeDataFile(program, {completeRecord(u"سارة أحمد"_s)}));
    const QByteArray data = readFile(dataFileIn(program));
    QVERIFY(QFile::link(program, dir.filePath(u"linked"_s)));
    QVERIFY(QFile::link(dataFileIn(program), dir.filePath(u"to-data"_s)));
    const QString lockPath = program + u'/' + cv::FolderLock::fileName();
    if (name.endsWith(u".lock"_s))
        QVERIFY(writeFile(lockPath, "")); // the lock as the window would leave it
    const QString out =
        name.contains(u'/') || name == u"to-data"_s ? dir.filePath(name) : program + u'/' + name;
    const QStringList before = entriesOf(program);

    const Run run = runIn(program, commandWritingTo(command, out));
    QCOMPARE(run.status, 3);
    QVERIFY2(run.errText().contains(u"cvtool: cannot write "_s + out + u": "_s + reason),
             qPrintable(run.errText()));
    QCOMPARE(readFile(dataFileIn(program)), data);
    QCOMPARE(entriesOf(program), before);
    QVERIFY(QFileInfo(dir.filePath(u"to-data"_s)).isSymLink());
}

void TestCvtoolOutputs::swappedLinkNeverReachesTheDataFile_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("page") << u"page"_s;
    QTest::newRow("export-json") << u"export-json"_s;
}

// The attack on a result's name: a link to the data file swapped in and out
// at the -o file while cvtool writes it, a few hundred times. The data file
// never changes; every run that wrote says so, and every other one was
// refused as a write onto the data file.
void TestCvtoolOutputs::swappedLinkNeverReachesTheDataFile() {
    QFETCH(QString, command);
    QTemporaryDir dir;
    const QString program = dir.filePath(u"program"_s);
    QVERIFY(QDir().mkpath(program));
    QVERIFY(writeDataFile(program, {completeRecord(u"سارة أحمد"_s)}));
    const QByteArray data = readFile(dataFileIn(program));
    const QString out = dir.filePath(u"out"_s);
    int written = 0;
    LinkSwapper swapper(dataFileIn(program), out);
    for (int i = 0; i < 250; ++i) {
        const Run run = runIn(program, commandWritingTo(command, out));
        if (run.status == 0)
            ++written;
        else
            QVERIFY2(run.errText().contains(u"cvtool: cannot write "_s + out +
                                            u": it is the data file of the program folder"_s),
                     qPrintable(run.errText()));
        if (readFile(dataFileIn(program)) != data)
            QFAIL(qPrintable(u"the data file was replaced at run %1"_s.arg(i + 1)));
    }
    swapper.stop();
    QVERIFY(swapper.swaps() > 0);
    QVERIFY(written > 0);
    QCOMPARE(entriesOf(program), QStringList{u"CVDat.MRV"_s});
}

// Without -o the page and the PDF go to the window's file: a named pipe
// standing there is refused too.
void TestCvtoolOutputs::windowsFileThatIsNoFile() {
    QTemporaryDir dir;
    QVERIFY(writeDataFile(dir.path(), {completeRecord(u"Sara"_s)}));
    QVERIFY(cvtest::plantNode(Planted::Fifo, dir.filePath(u"Sara1.HTM"_s)));
    QVERIFY(cvtest::plantNode(Planted::Fifo, dir.filePath(u"Sara1.pdf"_s)));
    for (const QString& command : {u"page"_s, u"pdf"_s}) {
        const Run run = runIn(dir.path(), {command, u"1"_s, u"--design"_s, u"1"_s});
        QCOMPARE(run.status, 3);
        QVERIFY2(run.errText().contains(u"it is a named pipe (FIFO), not a regular file"_s),
                 qPrintable(run.errText()));
    }
    QVERIFY(cvtest::nodeStands(Planted::Fifo, dir.filePath(u"Sara1.HTM"_s)));
    QVERIFY(cvtest::nodeStands(Planted::Fifo, dir.filePath(u"Sara1.pdf"_s)));
}

void TestCvtoolOutputs::dataFileThatIsNoFile_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe") << u"named pipe"_s
                                << u"it is a named pipe (FIFO), not a regular file"_s;
    QTest::newRow("device") << u"device"_s << u"it is a character device, not a regular file"_s;
    QTest::newRow("socket") << u"socket"_s << u"it is a socket, not a regular file"_s;
}

// Every command that reads the data file stops at once with exit status 3,
// saying what stands there; none waits on a named pipe, none replaces it.
void TestCvtoolOutputs::dataFileThatIsNoFile() {
    QFETCH(QString, what);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString data = dataFileIn(dir.path());
    if (!plantByName(what, data))
        QSKIP("this system or user cannot make that file");
    const QList<QStringList> commands = {
        {u"list"_s},
        {u"show"_s, u"1"_s},
        {u"export-json"_s, u"--all"_s},
        {u"page"_s, u"1"_s, u"--design"_s, u"1"_s, u"-o"_s, u"-"_s},
        {u"import-json"_s, u"-"_s},
    };
    const QByteArray json = cv::resume::resumeText(
        std::vector<QJsonObject>{cv::resume::resumeFromRecord(completeRecord(u"سارة أحمد"_s))});
    for (const QStringList& args : commands) {
        std::unique_ptr<cvtest::FifoWatch> watch;
        if (what == u"named pipe"_s)
            watch = std::make_unique<cvtest::FifoWatch>(data);
        const Run run = runIn(dir.path(), args, json);
        if (watch)
            QVERIFY2(!watch->rescued(), qPrintable(args.join(u' ') + u": waited on the pipe"_s));
        QCOMPARE(run.status, 3);
        QVERIFY2(run.errText().contains(u"cvtool: cannot read "_s + data + u": "_s + reason),
                 qPrintable(run.errText()));
        QVERIFY(plantedStillStands(what, data));
    }
}

void TestCvtoolOutputs::lockFileThatIsNoFileRefusesTheWrite_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << u"named pipe"_s << u"a named pipe (FIFO)"_s;
    QTest::newRow("folder") << u"folder"_s << u"a folder"_s;
}

// Something other than a file at the lock file's name keeps every program
// from locking the folder, and so from keeping the others out: the commands
// that write refuse, with the reason, without waiting on a pipe, and leave
// it and the data file alone.
void TestCvtoolOutputs::lockFileThatIsNoFileRefusesTheWrite() {
    QFETCH(QString, what);
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(writeDataFile(dir.path(), {completeRecord(u"سارة أحمد"_s)}));
    const QByteArray data = readFile(dataFileIn(dir.path()));
    const QString lockPath = dir.filePath(cv::FolderLock::fileName());
    QVERIFY(plantByName(what, lockPath));
    const QByteArray json = cv::resume::resumeText(
        std::vector<QJsonObject>{cv::resume::resumeFromRecord(completeRecord(u"علي حسن"_s))});
    const QList<std::pair<QStringList, QString>> commands = {
        {{u"import-json"_s, u"-"_s}, u"nothing was added"_s},
        {{u"delete"_s, u"1"_s}, u"nothing was removed"_s},
    };
    for (const auto& [args, after] : commands) {
        Run run;
        {
            std::unique_ptr<cvtest::FifoWatch> watch;
            if (what == u"named pipe"_s)
                watch = std::make_unique<cvtest::FifoWatch>(lockPath);
            run = runIn(dir.path(), args, json);
            if (watch)
                QVERIFY2(!watch->rescued(), "waited on the pipe");
        }
        QCOMPARE(run.status, 1);
        QCOMPARE(run.errText(), u"cvtool: cannot lock the folder "_s + dir.path() +
                                    u": its lock file "_s + lockPath + u" is "_s + kind +
                                    u", not a regular file, so no program can keep the others "
                                    u"out of the data file; remove it and run the command again\n"
                                    u"cvtool: "_s +
                                    after + u'\n');
        QCOMPARE(readFile(dataFileIn(dir.path())), data);
        QVERIFY(plantedStillStands(what, lockPath));
    }
}

void TestCvtoolOutputs::lockMessages_data() {
    QTest::addColumn<QByteArray>("lock");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QStringList>("notSaid");
    QTest::newRow("no holder written yet")
        << QByteArray()
        << QStringList{u"a program is starting on the folder "_s,
                       u"or one was stopped while starting"_s, u"try again in a few seconds"_s}
        << QStringList{u"in use by"_s};
    const QByteArray id = QSysInfo::machineUniqueId();
    if (!id.isEmpty()) {
        QTest::newRow("this machine's name, another machine id")
            << QByteArray("4242\ncv-designer\n" + QSysInfo::machineHostName().toUtf8() +
                          "\n0123456789abcdef0123456789abcdef\nboot\n")
            << QStringList{u"is locked by cv-designer (process 4242) on a machine named "_s +
                               QSysInfo::machineHostName() + u", as this one is,"_s,
                           u"this machine's id has changed"_s, u"remove the lock file "_s}
            << QStringList{u"on the machine "_s};
    }
}

// The lock is described as it is, with what to do; nothing is written.
void TestCvtoolOutputs::lockMessages() {
    QFETCH(QByteArray, lock);
    QFETCH(QStringList, said);
    QFETCH(QStringList, notSaid);
    QTemporaryDir dir;
    QVERIFY(writeDataFile(dir.path(), {completeRecord(u"سارة أحمد"_s)}));
    const QByteArray data = readFile(dataFileIn(dir.path()));
    const QString lockPath = dir.filePath(cv::FolderLock::fileName());
    QVERIFY(writeFile(lockPath, lock));
    const QByteArray json = cv::resume::resumeText(
        std::vector<QJsonObject>{cv::resume::resumeFromRecord(completeRecord(u"هدى"_s))});

    const Run run = runIn(dir.path(), {u"import-json"_s, u"-"_s}, json);
    QCOMPARE(run.status, 1);
    for (const QString& words : said)
        QVERIFY2(run.errText().contains(words), qPrintable(run.errText()));
    for (const QString& words : notSaid)
        QVERIFY2(!run.errText().contains(words), qPrintable(run.errText()));
    QVERIFY2(run.errText().contains(lockPath), qPrintable(run.errText()));
    QCOMPARE(readFile(dataFileIn(dir.path())), data);
    QCOMPARE(readFile(lockPath), lock);
}

QTEST_GUILESS_MAIN(TestCvtoolOutputs)
#include "tst_cvtool_outputs.moc"
