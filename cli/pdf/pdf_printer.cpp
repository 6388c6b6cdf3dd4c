#include "cli/pdf/pdf_printer.h"

#include "platform/safe_file.h"

#include <QDir>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace cv::pdf {

using namespace Qt::StringLiterals;

namespace {

// setContent() hands the page over as a data URL, which WebEngine refuses
// above 2 MB.
constexpr qsizetype kLargestPage = 2 * 1024 * 1024 - 4096;
constexpr int kFontPollMs = 20;
constexpr int kFontPollTries = 250;

} // namespace

PdfPrinter::PdfPrinter(QObject* parent) : QObject(parent) {
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this,
            [this] { finish(false, u"the page was not printed in time"_s); });
}

PdfPrinter::~PdfPrinter() {
    delete m_page; // before its profile
}

void PdfPrinter::print(const QByteArray& page, const QString& charset, const QString& outputPath,
                       int timeoutMs) {
    m_output = outputPath;
    if (page.size() > kLargestPage) {
        finish(false, u"the page is larger than 2 MB"_s);
        return;
    }
    // An off-the-record profile: nothing is kept on disk between runs.
    m_profile = new QWebEngineProfile(this);
    m_page = new QWebEnginePage(m_profile);
    m_page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    connect(m_page, &QWebEnginePage::loadFinished, this, &PdfPrinter::onLoaded);
    m_deadline.start(timeoutMs);
    m_page->setContent(page, u"text/html;charset="_s + charset);
}

void PdfPrinter::onLoaded(bool ok) {
    if (m_done)
        return;
    if (!ok) {
        finish(false, u"the page could not be loaded"_s);
        return;
    }
    waitForFonts(kFontPollTries);
}

// Prints once the page's fonts are loaded (or after a few seconds anyway,
// with whatever faces it has by then).
void PdfPrinter::waitForFonts(int triesLeft) {
    if (m_done)
        return;
    m_page->runJavaScript(u"document.fonts.status"_s, [this, triesLeft](const QVariant& status) {
        if (m_done)
            return;
        if (status.toString() == u"loaded"_s || triesLeft <= 0) {
            printNow();
            return;
        }
        QTimer::singleShot(kFontPollMs, this, [this, triesLeft] { waitForFonts(triesLeft - 1); });
    });
}

void PdfPrinter::printNow() {
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                             QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    m_page->printToPdf(
        [this](const QByteArray& pdf) {
            if (m_done)
                return;
            if (pdf.isEmpty()) {
                finish(false, u"Qt WebEngine made no PDF of the page"_s);
                return;
            }
            QString reason;
            // As a page: a link at the PDF's name is replaced, its target
            // left alone.
            if (!writeFileReplacingLink(m_output, pdf, &reason)) {
                finish(false,
                       u"cannot write "_s + QDir::toNativeSeparators(m_output) + u": "_s + reason);
                return;
            }
            finish(true, QString());
        },
        layout);
}

void PdfPrinter::finish(bool ok, const QString& message) {
    if (m_done)
        return;
    m_done = true;
    m_deadline.stop();
    emit finished(ok, message);
}

} // namespace cv::pdf
