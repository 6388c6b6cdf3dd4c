// Tests of the run of the PDF helper (export/pdf_job.h) on a stand-in
// helper: the arguments and the page it is handed, how each kind of end is
// told, the helper's own lines picked out of its log, and the asynchronous
// run's signal, its stop and its one run at a time, a helper the system
// cannot start, and the ended helper's process gone.
#include "export/pdf_job.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

using cv::PdfJob;
using cv::PdfJobOutcome;
using cv::PdfJobRequest;
using cv::PdfJobResult;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(PdfJobOutcome)

namespace {

PdfJobRequest requestFor(const QString& pdfFile, const QString& folder) {
    PdfJobRequest request;
    request.helper = QStringLiteral(PDF_STAND_IN_PATH);
    request.printableBytes = "<html><body>\xc3\xa9</body></html>\n"_ba;
    request.charset = u"windows-1256"_s;
    request.programFolder = folder;
    request.pdfFile = pdfFile;
    return request;
}

} // namespace

class TestPdfJob : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { qunsetenv("PDF_STAND_IN"); }
    void helperIsHandedItsArgumentsAndThePage_data();
    void helperIsHandedItsArgumentsAndThePage();
    void endIsTold_data();
    void endIsTold();
    void runIsStoppedAfterItsTime();
    void startedRunTellsItsEnd_data();
    void startedRunTellsItsEnd();
    void helperThatCannotStartIsTold();
    void missingHelperIsToldFromTheEventLoop();
    void stoppedRunTellsNothing();
    void oneRunAtATime();
};

void TestPdfJob::helperIsHandedItsArgumentsAndThePage_data() {
    QTest::addColumn<QString>("pdfFile"); // relative to the test's folder; empty: --text
    QTest::addColumn<QString>("arguments");
    QTest::newRow("the text layer")
        << QString() << u"--charset\nwindows-1256\n--text\n--folder\nFOLDER"_s;
    QTest::newRow("a PDF file")
        << u"out/cv.pdf"_s
        << u"--charset\nwindows-1256\n--output\nFOLDER/out/cv.pdf\n--folder\nFOLDER"_s;
}

void TestPdfJob::helperIsHandedItsArgumentsAndThePage() {
    QFETCH(QString, pdfFile);
    QFETCH(QString, arguments);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Relative names are handed over whole: the helper runs in another
    // folder than the program's.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const QString folder = QDir::currentPath();
    qputenv("PDF_STAND_IN", "echo");
    const PdfJobResult result = PdfJob::run(requestFor(pdfFile, u"."_s), 30'000, 30'000);
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(result.outcome, PdfJobOutcome::Done);
    QVERIFY(result.done());
    QCOMPARE(QString::fromUtf8(result.output), QString(arguments).replace(u"FOLDER"_s, folder) +
                                                   u"\n--\n<html><body>\u00e9</body></html>\n"_s);
}

void TestPdfJob::endIsTold_data() {
    QTest::addColumn<QByteArray>("act");
    QTest::addColumn<PdfJobOutcome>("outcome");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("crashed");
    QTest::addColumn<QStringList>("helperLines");
    QTest::addColumn<QStringList>("helperReasons");
    QTest::newRow("its own line among the log")
        << "fail"_ba << PdfJobOutcome::Failed << 3 << false
        << QStringList{u"cvtool-pdf: cannot write /no/such/folder/cv.pdf"_s}
        << QStringList{u"cannot write /no/such/folder/cv.pdf"_s};
    QTest::newRow("no line of its own")
        << "quiet-fail"_ba << PdfJobOutcome::Failed << 4 << false << QStringList() << QStringList();
    QTest::newRow("killed") << "crash"_ba << PdfJobOutcome::Failed << 0 << true << QStringList()
                            << QStringList();
}

void TestPdfJob::endIsTold() {
    QFETCH(QByteArray, act);
    QFETCH(PdfJobOutcome, outcome);
    QFETCH(int, exitCode);
    QFETCH(bool, crashed);
    QFETCH(QStringList, helperLines);
    QFETCH(QStringList, helperReasons);
    qputenv("PDF_STAND_IN", act);
    const PdfJobResult result = PdfJob::run(requestFor({}, u"."_s), 30'000, 30'000);
    QCOMPARE(result.outcome, outcome);
    QVERIFY(!result.done());
    QCOMPARE(result.crashed, crashed);
    if (!crashed)
        QCOMPARE(result.exitCode, exitCode);
    else
        QVERIFY(!result.systemReason.isEmpty());
    QCOMPARE(result.helperLines(), helperLines);
    QCOMPARE(result.helperReasons(), helperReasons);
}

void TestPdfJob::runIsStoppedAfterItsTime() {
    qputenv("PDF_STAND_IN", "sleep");
    QElapsedTimer clock;
    clock.start();
    const PdfJobResult result = PdfJob::run(requestFor({}, u"."_s), 30'000, 300);
    QCOMPARE(result.outcome, PdfJobOutcome::TimedOut);
    QVERIFY2(clock.elapsed() < 20'000, "the helper was waited for to its end");
}

void TestPdfJob::startedRunTellsItsEnd_data() {
    QTest::addColumn<QByteArray>("act");
    QTest::addColumn<bool>("crashed");
    QTest::addColumn<QStringList>("helperReasons");
    QTest::newRow("failed") << "fail"_ba << false
                            << QStringList{u"cannot write /no/such/folder/cv.pdf"_s};
    QTest::newRow("killed") << "crash"_ba << true << QStringList();
}

void TestPdfJob::startedRunTellsItsEnd() {
    QFETCH(QByteArray, act);
    QFETCH(bool, crashed);
    QFETCH(QStringList, helperReasons);
    qputenv("PDF_STAND_IN", act);
    PdfJob job;
    std::vector<PdfJobResult> told;
    connect(&job, &PdfJob::finished, this, [&told](const PdfJobResult& r) { told.push_back(r); });
    QVERIFY(job.start(requestFor({}, u"."_s)));
    QVERIFY(job.isRunning());
    QTRY_COMPARE_WITH_TIMEOUT(told.size(), size_t(1), 30'000);
    QVERIFY(!job.isRunning());
    QCOMPARE(told.front().outcome, PdfJobOutcome::Failed);
    QCOMPARE(told.front().crashed, crashed);
    QCOMPARE(told.front().helperReasons(), helperReasons);
    // The ended helper's process goes: a job that makes many PDFs keeps none.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(job.findChildren<QProcess*>().size(), 0);
}

void TestPdfJob::helperThatCannotStartIsTold() {
    // An executable file that is no program: the system refuses to run it.
    QTemporaryDir dir;
    QFile helper(dir.filePath(u"cvtool-pdf"_s));
    QVERIFY(helper.open(QIODevice::WriteOnly));
    helper.write("\x7f"
                 "ELF not a program\n");
    helper.close();
    QVERIFY(helper.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    PdfJobRequest request = requestFor({}, dir.path());
    request.helper = helper.fileName();

    const PdfJobResult result = PdfJob::run(request, 30'000, 30'000);
    QCOMPARE(result.outcome, PdfJobOutcome::FailedToStart);
    QVERIFY(!result.systemReason.isEmpty());

    PdfJob job;
    std::vector<PdfJobResult> told;
    connect(&job, &PdfJob::finished, this, [&told](const PdfJobResult& r) { told.push_back(r); });
    QVERIFY(job.start(request));
    QTRY_COMPARE_WITH_TIMEOUT(told.size(), size_t(1), 30'000);
    QVERIFY(!job.isRunning());
    QCOMPARE(told.front().outcome, PdfJobOutcome::FailedToStart);
    QVERIFY(!told.front().systemReason.isEmpty());
    QTest::qWait(200); // and told once only
    QCOMPARE(told.size(), size_t(1));
}

void TestPdfJob::missingHelperIsToldFromTheEventLoop() {
    QTemporaryDir dir;
    PdfJobRequest request = requestFor({}, dir.path());
    request.helper = dir.filePath(u"cvtool-pdf"_s);
    QCOMPARE(PdfJob::run(request, 1'000, 1'000).outcome, PdfJobOutcome::NoHelper);
    PdfJob job;
    std::vector<PdfJobResult> told;
    connect(&job, &PdfJob::finished, this, [&told](const PdfJobResult& r) { told.push_back(r); });
    QVERIFY(job.start(request));
    QVERIFY(told.empty()); // not from within start()
    QTRY_COMPARE(told.size(), size_t(1));
    QCOMPARE(told.front().outcome, PdfJobOutcome::NoHelper);
}

void TestPdfJob::stoppedRunTellsNothing() {
    qputenv("PDF_STAND_IN", "sleep");
    PdfJob job;
    int told = 0;
    connect(&job, &PdfJob::finished, this, [&told] { ++told; });
    QVERIFY(job.start(requestFor({}, u"."_s)));
    job.stop();
    QVERIFY(!job.isRunning());
    // The killed helper's end comes and goes untold.
    QTest::qWait(500);
    QCOMPARE(told, 0);
    // The job takes another run at once.
    qputenv("PDF_STAND_IN", "echo");
    QVERIFY(job.start(requestFor({}, u"."_s)));
    QTRY_COMPARE_WITH_TIMEOUT(told, 1, 30'000);
}

void TestPdfJob::oneRunAtATime() {
    qputenv("PDF_STAND_IN", "sleep");
    PdfJob job;
    QVERIFY(job.start(requestFor({}, u"."_s)));
    QVERIFY(!job.start(requestFor({}, u"."_s)));
    QVERIFY(!job.waitForFinished(100)); // still asleep
    job.stop();
}

QTEST_GUILESS_MAIN(TestPdfJob)
#include "tst_pdf_job.moc"
