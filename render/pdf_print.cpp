#include "render/pdf_print.h"

#include "store/output_target.h"

#include <QDir>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

namespace cv::render {

using namespace Qt::StringLiterals;

PdfPrint::PdfPrint(QObject* parent) : QObject(parent) {
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this,
            [this] { finish(false, u"the page was not printed in time"_s); });
}

PdfPrint::~PdfPrint() {
    m_done = true; // no finished() from a print being destroyed
    delete m_ownPage;
}

void PdfPrint::printBytes(const QByteArray& bytes, const QString& charset, bool fontStandIns,
                          const QString& outputPath, int timeoutMs) {
    if (m_started)
        return;
    m_ownPage = new SafePage;
    m_page = m_ownPage;
    start(outputPath, timeoutMs);
    m_ownPage->showPage(bytes, charset, fontStandIns);
}

void PdfPrint::printShown(SafePage* page, const QString& outputPath, int timeoutMs) {
    if (m_started)
        return;
    m_page = page;
    start(outputPath, timeoutMs);
    if (page && page->isReady())
        QTimer::singleShot(0, this, [this] { onReady(true); });
}

void PdfPrint::start(const QString& outputPath, int timeoutMs) {
    m_started = true;
    m_output = outputPath;
    if (!m_page) {
        QTimer::singleShot(0, this, [this] { finish(false, u"there is no page to print"_s); });
        return;
    }
    connect(m_page, &SafePage::ready, this, &PdfPrint::onReady);
    connect(m_page, &QObject::destroyed, this,
            [this] { finish(false, u"the page was closed before it was printed"_s); });
    m_deadline.start(timeoutMs);
}

void PdfPrint::onReady(bool ok) {
    if (m_done || !m_page)
        return;
    if (!ok) {
        finish(false, u"the page could not be loaded"_s);
        return;
    }
    m_fontWaitRanOut = m_page->fontWaitRanOut();
    disconnect(m_page, &SafePage::ready, this, &PdfPrint::onReady);
    printNow();
}

void PdfPrint::printNow() {
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                             QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    const QPointer<PdfPrint> self(this);
    m_page->printToPdf(
        [self, this](const QByteArray& pdf) {
            if (!self || m_done)
                return;
            if (pdf.isEmpty()) {
                finish(false, u"Qt WebEngine made no PDF of the page"_s);
                return;
            }
            if (m_keepInMemory) {
                m_pdf = pdf;
                finish(true, QString());
                return;
            }
            const OutputWrite write =
                writeOutput(m_output, pdf, m_programFolder, OutputLinkRule::ReplaceLink);
            if (!write.written) {
                finish(false, u"cannot write "_s + QDir::toNativeSeparators(m_output) + u": "_s +
                                  write.reason);
                return;
            }
            finish(true, QString());
        },
        layout);
}

void PdfPrint::finish(bool ok, const QString& message) {
    if (m_done)
        return;
    m_done = true;
    m_deadline.stop();
    emit finished(ok, message);
}

} // namespace cv::render

// The meta-object code of the header, compiled with this file rather than
// on its own: the Qt headers it needs are parsed once.
#include "moc_pdf_print.cpp"
