// PdfJob: one run of the PDF helper, cvtool-pdf, the separate executable
// that renders a page with Qt WebEngine. The helper is handed its arguments
// (the page's character set, the program folder whose data and lock files
// it never replaces, and either the PDF file to write or --text for the
// PDF's text layer on its standard output) and the page's printed copy on
// its standard input. cvtool waits for it (run()); the CV library starts it
// and hears of its end by a signal (start(), finished()). The result says
// how it ended, without words: each front end words it.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QProcess;

namespace cv {

// The helper's file name, and its path in the folder of the programs.
QString pdfHelperName();
QString pdfHelperIn(const QString& helperFolder);

struct PdfJobRequest {
    QString helper;            // the helper's path
    QByteArray printableBytes; // the page's printed copy (html::pageForPrinting)
    QString charset;           // what the bytes are read in
    QString programFolder;     // whose data and lock files it never replaces
    // The PDF file to write; empty for the PDF's text layer instead, given
    // back as the result's output.
    QString pdfFile;
};

enum class PdfJobOutcome {
    Done,
    NoHelper,      // no executable at the helper's path
    FailedToStart, // the system could not start it (systemReason)
    TimedOut,      // run() only: stopped after its time
    Failed,        // it ended with an error (exitCode or crashed, its lines)
};

struct PdfJobResult {
    PdfJobOutcome outcome = PdfJobOutcome::Done;
    QByteArray output;      // its standard output: the text layer for --text
    QByteArray errorOutput; // its standard error: its own lines and the renderer's log
    int exitCode = 0;       // for Failed
    bool crashed = false;   // for Failed: it did not end by itself
    QString systemReason;   // for FailedToStart and a crash: the system's words
    bool done() const { return outcome == PdfJobOutcome::Done; }
    // The helper's own message lines ("cvtool-pdf: why"), as it wrote them,
    // leaving out the log its renderer writes to the same stream.
    QStringList helperLines() const;
    // The same lines without the helper's name in front.
    QStringList helperReasons() const;
};

class PdfJob : public QObject {
    Q_OBJECT
public:
    explicit PdfJob(QObject* parent = nullptr);
    // A job still running is stopped (killed): its result is not told.
    ~PdfJob() override;

    // The arguments handed to the helper for the request.
    static QStringList argumentsOf(const PdfJobRequest& request);

    // Runs the helper and waits for its end: startMs for it to start,
    // finishMs for it to end, after which it is killed (TimedOut).
    static PdfJobResult run(const PdfJobRequest& request, int startMs, int finishMs);

    // Starts the helper; finished() tells its result, also when it could
    // not be started (from the event loop, never from within start()). One
    // run at a time: false, and nothing started, while one is running.
    bool start(const PdfJobRequest& request);
    bool isRunning() const { return !m_process.isNull() || m_startPending; }
    // Waits at most ms for the running helper to end, its result still
    // told by finished(); false when it is still running after that.
    bool waitForFinished(int ms);
    // Stops the running helper, whose result is then never told.
    void stop();

signals:
    void finished(const cv::PdfJobResult& result);

private:
    void finish(QProcess* process, int code, bool normalExit);

    QPointer<QProcess> m_process;
    bool m_startPending = false;
};

} // namespace cv
