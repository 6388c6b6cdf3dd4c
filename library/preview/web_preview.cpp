// The preview module: a QWebEngineView that draws the page handed to it
// through the project's renderer (render/safe_page: scripts off, no request
// but the page itself, no navigation, the font stand-ins brought in beside
// the bytes), and prints it. Loaded by the library window once the window
// is on screen (see library/page_preview.h).
#include "library/page_preview.h"
#include "render/pdf_print.h"
#include "render/render_environment.h"
#include "render/safe_page.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QOpenGLContext>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <memory>
#include <optional>

namespace {

using namespace Qt::StringLiterals;

// Keeps the page out of the Tab ring of the window: the page is there to be
// read, and inside it Chromium keeps Tab to itself, so that a keyboard user
// who tabbed into it never came out. The view and the widget that draws it
// take the focus by a click (the keys then scroll the page), and Tab or
// Shift+Tab there moves on to the window's next or previous control.
class TabPassesBy : public QObject {
public:
    explicit TabPassesBy(QWidget* view) : QObject(view), m_view(view) {
        view->setFocusPolicy(Qt::ClickFocus);
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildPolished) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType()) {
                static_cast<QWidget*>(child)->setFocusPolicy(Qt::ClickFocus);
                child->installEventFilter(this);
            }
        } else if (event->type() == QEvent::KeyPress && watched != m_view) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::ShiftModifier;
            if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
                mods == Qt::NoModifier) {
                const bool forward =
                    key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
                moveOn(forward);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The next control of the window that Tab reaches, outside the view.
    void moveOn(bool forward) {
        QWidget* next = m_view;
        for (;;) {
            next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
            if (next == m_view)
                return;
            if (next->window() == m_view->window() && !m_view->isAncestorOf(next) &&
                next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus))
                break;
        }
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }

    QWidget* m_view;
};

class WebPreview : public cv::library::PagePreview {
public:
    explicit WebPreview(QWidget* parent) {
        m_view = new QWebEngineView(parent);
        m_view->setObjectName(u"previewView"_s);
        m_view->setContextMenuPolicy(Qt::NoContextMenu);
        new TabPassesBy(m_view);
        m_page = new cv::render::SafePage(m_view);
        m_view->setPage(m_page);
        QObject::connect(m_page, &cv::render::SafePage::ready, m_view, [this](bool ok) {
            if (m_loaded)
                m_loaded(ok);
        });
        // A next version goes back to the place the last one was read at,
        // before its fonts are awaited (the script runs in the program's own
        // world: the page's scripts stay off).
        QObject::connect(m_page, &QWebEnginePage::loadFinished, m_view, [this](bool ok) {
            if (!ok)
                return; // a load that a later one took the place of
            m_loading = false;
            if (m_place)
                m_page->runJavaScript(
                    u"window.scrollTo(%1,%2)"_s.arg(m_place->x()).arg(m_place->y()),
                    QWebEngineScript::ApplicationWorld);
        });
    }
    ~WebPreview() override { delete m_view; } // with its page

    QWidget* widget() override { return m_view; }

    void showPage(const QByteArray& bytes, const QString& charset, bool fontStandIns) override {
        m_place.reset();
        m_loading = true;
        m_page->showPage(bytes, charset, fontStandIns);
    }

    void showNextVersion(const QByteArray& bytes, const QString& charset,
                         bool fontStandIns) override {
        // While a version is still loading its place reads as the top:
        // the place the reader left stays the one to go back to.
        if (!m_loading || !m_place)
            m_place = m_page->scrollPosition();
        m_loading = true;
        m_page->showPage(bytes, charset, fontStandIns);
    }

    QByteArray shownBytes() const override { return m_page->shownBytes(); }

    void setLoadedHandler(std::function<void(bool)> handler) override {
        m_loaded = std::move(handler);
    }

    // The page is made into a PDF as the PDF of the window is (A4, 15 mm
    // margins, the print style). To a file, that PDF is the file. To a
    // printer, each of its pages goes as a picture of the whole sheet: the
    // printer is handed the sheets the PDF shows, margins included, whatever
    // margins its own settings give.
    void print(QWidget* dialogParent, const PrintRequest& request,
               std::function<void(bool, const QString&, const QString&)> done) override {
        const QString& workFolder = request.workFolder;
        if (m_printer) {
            removeFolder(workFolder); // one print at a time
            return;
        }
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                           QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        printer->setDocName(request.documentName);
        const PrinterChoice choice = choosePrinter(*printer, dialogParent);
        if (choice == PrinterChoice::Cancelled) {
            removeFolder(workFolder);
            return;
        }
        if (choice == PrinterChoice::File) {
            removeFolder(workFolder); // the PDF goes straight to its file
            printToFile(std::move(printer), request, std::move(done));
            return;
        }
        if (workFolder.isEmpty() || !QFileInfo(workFolder).isDir()) {
            done(false, u"no private folder for the page's PDF could be made"_s, QString());
            return;
        }
        m_printer = std::move(printer);
        m_printFolder = workFolder;
        m_printDone = std::move(done);
        const QString pdf = m_printFolder + u"/page.pdf"_s;
        auto* job = new cv::render::PdfPrint(m_view);
        QObject::connect(job, &cv::render::PdfPrint::finished, m_view,
                         [this, job, pdf](bool ok, const QString& message) {
                             job->deleteLater();
                             QString reason = message;
                             if (ok)
                                 ok = printPdf(pdf, *m_printer, &reason);
                             m_printer.reset();
                             removeFolder(m_printFolder);
                             m_printFolder.clear();
                             auto finished = std::move(m_printDone);
                             m_printDone = nullptr;
                             if (finished)
                                 finished(ok, reason, QString());
                         });
        job->printBytes(request.printableBytes, request.charset, false, pdf, kPrintTimeoutMs);
    }

    void setPrinterChooser(PrinterChooser chooser) override { m_chooser = std::move(chooser); }

private:
    static constexpr int kPrintTimeoutMs = 120'000;
    // The resolution of the sheets' pictures: enough for text on paper, and
    // an A4 sheet stays about 35 MB in memory.
    static constexpr int kSheetDpi = 300;

    // The work folder of a print and what it holds.
    static void removeFolder(const QString& folder) {
        if (!folder.isEmpty())
            QDir(folder).removeRecursively();
    }

    static bool printPdf(const QString& path, QPrinter& printer, QString* reason) {
        QPdfDocument document;
        if (document.load(path) != QPdfDocument::Error::None || document.pageCount() < 1) {
            *reason = u"the PDF of the page could not be read"_s;
            return false;
        }
        printer.setFullPage(true);
        QPainter painter;
        if (!painter.begin(&printer)) {
            *reason = u"the printer could not be opened"_s;
            return false;
        }
        const QRectF sheet = printer.paperRect(QPrinter::DevicePixel);
        // The pages the dialog chose (all when it chose none).
        const QPageRanges chosen = printer.pageRanges();
        bool first = true;
        for (int i = 0; i < document.pageCount(); ++i) {
            if (!chosen.isEmpty() && !chosen.contains(i + 1))
                continue;
            const QSizeF points = document.pagePointSize(i);
            const QSize pixels = (points * kSheetDpi / 72.0).toSize();
            const QImage rendered = document.render(i, pixels);
            if (rendered.isNull()) {
                *reason = u"page %1 of the PDF could not be drawn"_s.arg(i + 1);
                painter.end();
                return false;
            }
            if (!first && !printer.newPage()) {
                *reason = u"the printer took no further sheet"_s;
                painter.end();
                return false;
            }
            // The page leaves its blank paper transparent (black under no
            // cover); the printer would get it as a mask whose edge shows as a
            // grey frame wherever the page's box ends. On white paper it is
            // white, so the sheet goes as an opaque picture.
            QImage picture(rendered.size(), QImage::Format_RGB32);
            picture.fill(Qt::white);
            {
                QPainter onWhite(&picture);
                onWhite.drawImage(0, 0, rendered);
            }
            // The sheet's picture over the whole sheet, at its own proportions.
            const QSizeF fitted = points.scaled(sheet.size(), Qt::KeepAspectRatio);
            painter.drawImage(QRectF(QPointF(0, 0), fitted), picture);
            first = false;
        }
        return painter.end();
    }

    // The renderer's PDF of the page at the printer's output file, written
    // as Save as PDF writes it (the dialog's page range and copies aside:
    // the file is the whole CV once).
    void printToFile(std::unique_ptr<QPrinter> printer, const PrintRequest& request,
                     std::function<void(bool, const QString&, const QString&)> done) {
        const QString output = QFileInfo(printer->outputFileName()).absoluteFilePath();
        m_printer = std::move(printer);
        m_printDone = std::move(done);
        auto* job = new cv::render::PdfPrint(m_view);
        job->setProgramFolder(request.programFolder);
        QObject::connect(job, &cv::render::PdfPrint::finished, m_view,
                         [this, job, output](bool ok, const QString& message) {
                             job->deleteLater();
                             m_printer.reset();
                             auto finished = std::move(m_printDone);
                             m_printDone = nullptr;
                             if (finished)
                                 finished(ok, message, output);
                         });
        job->printBytes(request.printableBytes, request.charset, false, output, kPrintTimeoutMs);
    }

    PrinterChoice choosePrinter(QPrinter& printer, QWidget* dialogParent) {
        if (m_chooser)
            return m_chooser(printer, dialogParent);
        QPrintDialog dialog(&printer, dialogParent);
        dialog.setObjectName(u"printDialog"_s);
        if (dialog.exec() != QDialog::Accepted)
            return PrinterChoice::Cancelled;
        // "Print to file" leaves an output file on the printer; a printer
        // of the system leaves none.
        return printer.outputFileName().isEmpty() ? PrinterChoice::Printer : PrinterChoice::File;
    }

    QWebEngineView* m_view = nullptr;
    PrinterChooser m_chooser;
    cv::render::SafePage* m_page = nullptr;
    std::function<void(bool)> m_loaded;
    std::optional<QPointF> m_place; // where a next version goes back to
    bool m_loading = false;         // a page handed over has not loaded yet
    std::unique_ptr<QPrinter> m_printer;
    QString m_printFolder;
    std::function<void(bool, const QString&, const QString&)> m_printDone;
};

} // namespace

// Qt's own setter of the context every OpenGL context of the process shares
// with (exported by Qt Gui, declared in its private headers).
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

extern "C" Q_DECL_EXPORT cv::library::PagePreview* cvLibraryMakePagePreview(QWidget* parent) {
    // WebEngine draws through contexts that share with one global context.
    // Qt makes it at the application's start when asked to, which loads the
    // OpenGL drivers before the window's first frame; the window asks for
    // nothing, and the context is made here, when the preview starts.
    // Chromium's settings and the pages' URL scheme, before the first
    // WebEngine object.
    cv::render::prepareRenderEnvironment();
    if (!QOpenGLContext::globalShareContext()) {
        auto* context = new QOpenGLContext(QCoreApplication::instance());
        context->create();
        qt_gl_set_global_share_context(context);
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    }
    return new WebPreview(parent);
}
