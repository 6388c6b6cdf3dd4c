// Tests of checkOutputTarget and of the two safe writes on what stands at a
// result's name: new names, regular files and links are written; folders,
// named pipes, devices and sockets are refused and left as they were; the
// program folder's data file and lock file are refused under every name
// that reaches them.
#include "platform/safe_file.h"
#include "store/output_target.h"
#include "support/link_swapper.h"
#include "support/planted_files.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using cv::FileKind;
using cv::OutputLinkRule;
using cv::OutputTarget;
using Refusal = cv::OutputTarget::Refusal;

Q_DECLARE_METATYPE(cv::FileKind)
Q_DECLARE_METATYPE(cv::OutputLinkRule)
Q_DECLARE_METATYPE(cv::OutputTarget::Refusal)

namespace {

const QByteArray kOld = "old content\n";
const QByteArray kNew = "new content\n";

// A temporary folder holding the program folder "program" (with a data file
// and a lock file) and a folder "other" where the results go.
struct Folders {
    QTemporaryDir dir;
    QString program() const { return dir.filePath(QStringLiteral("program")); }
    QString other() const { return dir.filePath(QStringLiteral("other")); }
    QString inProgram(const QString& name) const { return program() + u'/' + name; }
    QString inOther(const QString& name) const { return other() + u'/' + name; }
};

bool link(const QString& target, const QString& at) {
    return QFile::link(target, at);
}

// Makes what the row names in the other folder (or reaching into the
// program folder) and returns the output path to check; empty when this
// system cannot make it.
QString plant(const Folders& f, const QString& what) {
    const QString out = f.inOther(QStringLiteral("out.htm"));
    if (what == u"new name")
        return out;
    if (what == u"regular file")
        return cvtest::writeFile(out, kOld) ? out : QString();
    if (what == u"named pipe")
        return cvtest::plantNode(cvtest::Planted::Fifo, out) ? out : QString();
    if (what == u"device")
        return cvtest::plantNode(cvtest::Planted::CharacterDevice, out) ? out : QString();
    if (what == u"socket")
        return cvtest::plantNode(cvtest::Planted::Socket, out) ? out : QString();
    if (what == u"folder")
        return QDir().mkdir(out) ? out : QString();
    if (what == u"link to a file") {
        const QString target = f.inOther(QStringLiteral("target.htm"));
        return cvtest::writeFile(target, kOld) && link(QStringLiteral("target.htm"), out)
                   ? out
                   : QString();
    }
    if (what == u"link to a named pipe") {
        const QString target = f.inOther(QStringLiteral("pipe"));
        return cvtest::plantNode(cvtest::Planted::Fifo, target) && link(QStringLiteral("pipe"), out)
                   ? out
                   : QString();
    }
    if (what == u"link to nothing")
        return link(QStringLiteral("gone.htm"), out) ? out : QString();
    if (what == u"loop of links")
        return link(QStringLiteral("out.htm"), out) ? out : QString();
    if (what == u"data file")
        return f.inProgram(QStringLiteral("CVDat.MRV"));
    if (what == u"lock file")
        return f.inProgram(QStringLiteral("CVDat.MRV.lock"));
    if (what == u"data file, spelt with dots")
        return f.other() + QStringLiteral("/../program/./CVDat.MRV");
    if (what == u"data file through a linked folder")
        return link(f.program(), f.inOther(QStringLiteral("linked")))
                   ? f.inOther(QStringLiteral("linked/CVDat.MRV"))
                   : QString();
    if (what == u"link to the data file")
        return link(f.inProgram(QStringLiteral("CVDat.MRV")), out) ? out : QString();
    if (what == u"another folder's data file")
        return f.inOther(QStringLiteral("CVDat.MRV"));
    return {};
}

} // namespace

class TestOutputTarget : public QObject {
    Q_OBJECT

private slots:
    void targets_data();
    void targets();
    void dataFileThatIsALink_data();
    void dataFileThatIsALink();
    void hardLinkToTheDataFile();
    void swappedLinkNeverReachesTheDataFile_data();
    void swappedLinkNeverReachesTheDataFile();
};

void TestOutputTarget::targets_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<OutputLinkRule>("rule");
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<FileKind>("kind");

    const auto through = OutputLinkRule::WriteThrough;
    const auto replace = OutputLinkRule::ReplaceLink;
    for (const auto rule : {through, replace}) {
        const char* r = rule == through ? "write through" : "replace link";
        QTest::addRow("%s: new name", r)
            << "new name" << rule << Refusal::None << FileKind::Missing;
        QTest::addRow("%s: regular file", r)
            << "regular file" << rule << Refusal::None << FileKind::Regular;
        QTest::addRow("%s: named pipe", r)
            << "named pipe" << rule << Refusal::NotAFile << FileKind::Fifo;
        QTest::addRow("%s: device", r)
            << "device" << rule << Refusal::NotAFile << FileKind::CharacterDevice;
        QTest::addRow("%s: socket", r) << "socket" << rule << Refusal::NotAFile << FileKind::Socket;
        QTest::addRow("%s: folder", r)
            << "folder" << rule << Refusal::NotAFile << FileKind::Directory;
        QTest::addRow("%s: data file", r)
            << "data file" << rule << Refusal::DataFile << FileKind::Regular;
        QTest::addRow("%s: data file, spelt with dots", r)
            << "data file, spelt with dots" << rule << Refusal::DataFile << FileKind::Regular;
        QTest::addRow("%s: data file through a linked folder", r)
            << "data file through a linked folder" << rule << Refusal::DataFile
            << FileKind::Regular;
        QTest::addRow("%s: lock file", r)
            << "lock file" << rule << Refusal::LockFile << FileKind::Regular;
        QTest::addRow("%s: another folder's data file", r)
            << "another folder's data file" << rule << Refusal::None << FileKind::Missing;
    }
    // A write through a link lands on its target; a replacing write on the
    // link's own name.
    QTest::newRow("write through: link to a file")
        << "link to a file" << through << Refusal::None << FileKind::Regular;
    QTest::newRow("write through: link to a named pipe")
        << "link to a named pipe" << through << Refusal::NotAFile << FileKind::Fifo;
    QTest::newRow("write through: link to nothing")
        << "link to nothing" << through << Refusal::None << FileKind::Missing;
    QTest::newRow("write through: loop of links")
        << "loop of links" << through << Refusal::NotAFile << FileKind::SymbolicLink;
    QTest::newRow("write through: link to the data file")
        << "link to the data file" << through << Refusal::DataFile << FileKind::Regular;
    QTest::newRow("replace link: link to a file")
        << "link to a file" << replace << Refusal::None << FileKind::SymbolicLink;
    QTest::newRow("replace link: link to a named pipe")
        << "link to a named pipe" << replace << Refusal::None << FileKind::SymbolicLink;
    QTest::newRow("replace link: link to the data file")
        << "link to the data file" << replace << Refusal::None << FileKind::SymbolicLink;
}

// The check, and the safe write that the rule names: what the check refuses
// as no file the write refuses too, leaving it as it was; what it accepts
// the write writes.
void TestOutputTarget::targets() {
    QFETCH(QString, what);
    QFETCH(OutputLinkRule, rule);
    QFETCH(Refusal, refusal);
    QFETCH(FileKind, kind);

    Folders f;
    QVERIFY(QDir().mkpath(f.program()));
    QVERIFY(QDir().mkpath(f.other()));
    QVERIFY(cvtest::writeFile(f.inProgram(QStringLiteral("CVDat.MRV")), kOld));
    QVERIFY(cvtest::writeFile(f.inProgram(QStringLiteral("CVDat.MRV.lock")), kOld));
    const QString path = plant(f, what);
    if (path.isEmpty())
        QSKIP("this system or user cannot make that file");
    const QStringList otherBefore = cvtest::entriesOf(f.other());

    const OutputTarget target = cv::checkOutputTarget(path, f.program(), rule);
    QCOMPARE(target.refusal, refusal);
    QCOMPARE(target.kind, kind);
    QCOMPARE(target.accepted(), refusal == Refusal::None);
    QCOMPARE(cv::outputRefusalReason(target).isEmpty(), refusal == Refusal::None);

    if (refusal == Refusal::DataFile || refusal == Refusal::LockFile) {
        QVERIFY(cv::outputRefusalReason(target).contains(refusal == Refusal::DataFile
                                                             ? QStringLiteral("data file")
                                                             : QStringLiteral("lock file")));
        return; // regular files: only the check keeps a result off them
    }
    QString reason;
    const bool written = rule == OutputLinkRule::WriteThrough
                             ? cv::writeFileAtomically(path, kNew, &reason)
                             : cv::writeFileReplacingLink(path, kNew, &reason);
    QCOMPARE(written, refusal == Refusal::None);
    if (written) {
        QCOMPARE(cvtest::readFile(path), kNew);
    } else {
        QVERIFY2(!reason.isEmpty(), qPrintable(what));
        QCOMPARE(cv::fileKindAt(path), kind);
        QCOMPARE(cvtest::entriesOf(f.other()), otherBefore);
        if (kind == FileKind::Directory)
            QVERIFY(cvtest::entriesOf(path).isEmpty());
    }
    QCOMPARE(cvtest::readFile(f.inProgram(QStringLiteral("CVDat.MRV"))), kOld);
}

void TestOutputTarget::dataFileThatIsALink_data() {
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("to a file") << true;
    // The editor's first save makes the data file there: a result written
    // at that name first would be taken for the stored CVs.
    QTest::newRow("to a name with no file yet") << false;
}

// A data file kept elsewhere through a link: its target is the data file
// too, whichever rule writes there, whether or not the file exists yet.
void TestOutputTarget::dataFileThatIsALink() {
    QFETCH(bool, targetExists);
    Folders f;
    QVERIFY(QDir().mkpath(f.program()));
    QVERIFY(QDir().mkpath(f.other()));
    const QString real = f.inOther(QStringLiteral("real.MRV"));
    if (targetExists)
        QVERIFY(cvtest::writeFile(real, kOld));
    QVERIFY(link(real, f.inProgram(QStringLiteral("CVDat.MRV"))));
    for (const auto rule : {OutputLinkRule::WriteThrough, OutputLinkRule::ReplaceLink}) {
        QCOMPARE(cv::checkOutputTarget(real, f.program(), rule).refusal, Refusal::DataFile);
        QCOMPARE(cv::checkOutputTarget(f.inProgram(QStringLiteral("CVDat.MRV")), f.program(), rule)
                     .refusal,
                 Refusal::DataFile);
        const cv::OutputWrite write = cv::writeOutput(real, kNew, f.program(), rule);
        QVERIFY(!write.written);
        QCOMPARE(write.target.refusal, Refusal::DataFile);
    }
    QCOMPARE(QFileInfo::exists(real), targetExists);
    if (targetExists)
        QCOMPARE(cvtest::readFile(real), kOld);
}

// Another name of the data file itself (a hard link) is the data file: the
// check and the write refuse it under both rules, by what it is.
void TestOutputTarget::hardLinkToTheDataFile() {
    Folders f;
    QVERIFY(QDir().mkpath(f.program()));
    QVERIFY(QDir().mkpath(f.other()));
    const QString data = f.inProgram(QStringLiteral("CVDat.MRV"));
    QVERIFY(cvtest::writeFile(data, kOld));
    const QString other = f.inOther(QStringLiteral("same.MRV"));
    if (::link(QFile::encodeName(data).constData(), QFile::encodeName(other).constData()) != 0)
        QSKIP("no hard links here");
    for (const auto rule : {OutputLinkRule::WriteThrough, OutputLinkRule::ReplaceLink}) {
        QCOMPARE(cv::checkOutputTarget(other, f.program(), rule).refusal, Refusal::DataFile);
        const cv::OutputWrite write = cv::writeOutput(other, kNew, f.program(), rule);
        QVERIFY(!write.written);
        QCOMPARE(write.target.refusal, Refusal::DataFile);
        QCOMPARE(write.reason, QStringLiteral("it is the data file of the program folder, which "
                                              "holds the stored CVs; name another file"));
    }
    QCOMPARE(cvtest::readFile(data), kOld);
    QCOMPARE(cvtest::entriesOf(f.other()), QStringList{QStringLiteral("same.MRV")});
}

void TestOutputTarget::swappedLinkNeverReachesTheDataFile_data() {
    QTest::addColumn<OutputLinkRule>("rule");
    QTest::addColumn<bool>("namedCopies");
    QTest::newRow("write through") << OutputLinkRule::WriteThrough << false;
    QTest::newRow("replace link") << OutputLinkRule::ReplaceLink << false;
    QTest::newRow("write through, named copies") << OutputLinkRule::WriteThrough << true;
    QTest::newRow("replace link, named copies") << OutputLinkRule::ReplaceLink << true;
}

// The attack: a link to the data file swapped in and out at the result's
// name while the result is written, a few hundred times. The data file
// never changes, and the writes that the link did not refuse are made.
void TestOutputTarget::swappedLinkNeverReachesTheDataFile() {
    QFETCH(OutputLinkRule, rule);
    QFETCH(bool, namedCopies);
    Folders f;
    QVERIFY(QDir().mkpath(f.program()));
    QVERIFY(QDir().mkpath(f.other()));
    const QString data = f.inProgram(QStringLiteral("CVDat.MRV"));
    QVERIFY(cvtest::writeFile(data, kOld));
    cv::setUnnamedCopiesAllowed(!namedCopies);
    const auto allowAgain = qScopeGuard([] { cv::setUnnamedCopiesAllowed(true); });
    const QString out = f.inOther(QStringLiteral("out.htm"));
    int written = 0;
    int refused = 0;
    cvtest::LinkSwapper swapper(data, out);
    for (int i = 0; i < 400; ++i) {
        const cv::OutputWrite write = cv::writeOutput(out, kNew, f.program(), rule);
        if (write.written)
            ++written;
        else if (write.target.refusal == Refusal::DataFile)
            ++refused;
        else
            QVERIFY2(write.target.accepted(), qPrintable(write.reason));
        if (cvtest::readFile(data) != kOld)
            QFAIL(qPrintable(QStringLiteral("the data file was written at attempt %1").arg(i + 1)));
    }
    swapper.stop();
    QVERIFY(swapper.swaps() > 0);
    QVERIFY(written > 0);
    // Only a write that follows links can meet the link and refuse it.
    if (rule == OutputLinkRule::ReplaceLink)
        QCOMPARE(refused, 0);
    QCOMPARE(cvtest::entriesOf(f.program()), QStringList{QStringLiteral("CVDat.MRV")});
    QVERIFY(cvtest::entriesOf(f.other()).isEmpty());
}

QTEST_GUILESS_MAIN(TestOutputTarget)
#include "tst_output_target.moc"
