#include "export/pdf_job.h"

#include <QFileInfo>
#include <QMetaObject>
#include <QProcess>

namespace cv {

using namespace Qt::StringLiterals;

QString pdfHelperName() {
    return u"cvtool-pdf"_s;
}

QString pdfHelperIn(const QString& helperFolder) {
    return helperFolder + u'/' + pdfHelperName();
}

QStringList PdfJobResult::helperLines() const {
    const QString prefix = pdfHelperName() + u':';
    QStringList own;
    for (const QString& line : QString::fromUtf8(errorOutput).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(prefix))
            own << line;
    }
    return own;
}

QStringList PdfJobResult::helperReasons() const {
    const QString prefix = pdfHelperName() + u": "_s;
    QStringList reasons;
    for (const QString& line : helperLines()) {
        if (line.startsWith(prefix))
            reasons << line.mid(prefix.size());
    }
    return reasons;
}

namespace {

// The process set up for the request, not yet started.
void setUpProcess(QProcess& process, const PdfJobRequest& request) {
    process.setProgram(request.helper);
    process.setArguments(PdfJob::argumentsOf(request));
}

// What a process that has ended tells.
PdfJobResult resultOfEnded(QProcess& process, int code, bool normalExit) {
    PdfJobResult result;
    result.output = process.readAllStandardOutput();
    result.errorOutput = process.readAllStandardError();
    result.exitCode = code;
    result.crashed = !normalExit;
    if (!normalExit || code != 0) {
        result.outcome = PdfJobOutcome::Failed;
        if (!normalExit)
            result.systemReason = process.errorString();
    }
    return result;
}

PdfJobResult resultOfOutcome(PdfJobOutcome outcome, const QString& systemReason = QString()) {
    PdfJobResult result;
    result.outcome = outcome;
    result.systemReason = systemReason;
    return result;
}

bool helperIsExecutable(const QString& helper) {
    return QFileInfo(helper).isExecutable();
}

} // namespace

PdfJob::PdfJob(QObject* parent) : QObject(parent) {}

PdfJob::~PdfJob() {
    stop();
    // The helpers stopped before go with the job, once they have ended.
    for (QProcess* process : findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
        process->kill();
        process->waitForFinished(5'000);
    }
}

QStringList PdfJob::argumentsOf(const PdfJobRequest& request) {
    QStringList arguments{u"--charset"_s, request.charset};
    if (request.pdfFile.isEmpty())
        arguments << u"--text"_s;
    else
        arguments << u"--output"_s << QFileInfo(request.pdfFile).absoluteFilePath();
    arguments << u"--folder"_s << QFileInfo(request.programFolder).absoluteFilePath();
    return arguments;
}

PdfJobResult PdfJob::run(const PdfJobRequest& request, int startMs, int finishMs) {
    if (!helperIsExecutable(request.helper))
        return resultOfOutcome(PdfJobOutcome::NoHelper);
    QProcess process;
    setUpProcess(process, request);
    process.start();
    if (!process.waitForStarted(startMs))
        return resultOfOutcome(PdfJobOutcome::FailedToStart, process.errorString());
    process.write(request.printableBytes);
    process.closeWriteChannel();
    if (!process.waitForFinished(finishMs)) {
        process.kill();
        process.waitForFinished();
        return resultOfOutcome(PdfJobOutcome::TimedOut);
    }
    return resultOfEnded(process, process.exitCode(), process.exitStatus() == QProcess::NormalExit);
}

bool PdfJob::start(const PdfJobRequest& request) {
    if (isRunning())
        return false;
    if (!helperIsExecutable(request.helper)) {
        m_startPending = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!m_startPending)
                    return; // stopped meanwhile
                m_startPending = false;
                emit finished(resultOfOutcome(PdfJobOutcome::NoHelper));
            },
            Qt::QueuedConnection);
        return true;
    }
    auto* process = new QProcess(this);
    m_process = process;
    setUpProcess(*process, request);
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart || process != m_process)
            return;
        m_process = nullptr;
        process->deleteLater();
        emit finished(resultOfOutcome(PdfJobOutcome::FailedToStart, process->errorString()));
    });
    connect(process, &QProcess::finished, this,
            [this, process](int code, QProcess::ExitStatus status) {
                finish(process, code, status == QProcess::NormalExit);
            });
    process->start();
    process->write(request.printableBytes);
    process->closeWriteChannel();
    return true;
}

void PdfJob::finish(QProcess* process, int code, bool normalExit) {
    if (process != m_process)
        return;
    m_process = nullptr;
    process->deleteLater();
    emit finished(resultOfEnded(*process, code, normalExit));
}

bool PdfJob::waitForFinished(int ms) {
    if (!m_process)
        return true;
    return m_process->waitForFinished(ms) || !m_process;
}

void PdfJob::stop() {
    m_startPending = false;
    if (!m_process)
        return;
    QProcess* process = m_process;
    m_process = nullptr;
    process->disconnect(this);
    // Gone once it has ended; a job that goes itself takes it along.
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->kill();
}

} // namespace cv

// The meta-object code of the header, compiled with this file rather than
// on its own: the Qt headers it needs are parsed once.
#include "moc_pdf_job.cpp"
