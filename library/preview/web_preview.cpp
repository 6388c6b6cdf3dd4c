// The preview module: a QWebEngineView that draws the page handed to it
// through the project's renderer (render/safe_page: scripts off, no request
// but the page itself, no navigation, the font stand-ins brought in beside
// the bytes), and prints it. Loaded by the library window once the window
// is on screen (see library/page_preview.h).
#include "library/page_preview.h"
#include "render/render_environment.h"
#include "render/safe_page.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QWebEngineView>
#include <memory>

namespace {

using namespace Qt::StringLiterals;

class WebPreview : public cv::library::PagePreview {
public:
    explicit WebPreview(QWidget* parent) {
        m_view = new QWebEngineView(parent);
        m_view->setObjectName(u"previewView"_s);
        m_view->setContextMenuPolicy(Qt::NoContextMenu);
        m_page = new cv::render::SafePage(m_view);
        m_view->setPage(m_page);
        QObject::connect(m_page, &cv::render::SafePage::ready, m_view, [this](bool ok) {
            if (m_loaded)
                m_loaded(ok);
        });
        QObject::connect(m_view, &QWebEngineView::printFinished, m_view, [this](bool ok) {
            m_printer.reset();
            if (m_printDone)
                m_printDone(ok, ok ? QString() : u"the page could not be printed"_s);
            m_printDone = nullptr;
        });
    }
    ~WebPreview() override { delete m_view; } // with its page

    QWidget* widget() override { return m_view; }

    void showPage(const QByteArray& bytes, const QString& charset, bool fontStandIns) override {
        m_page->showPage(bytes, charset, fontStandIns);
    }

    QByteArray shownBytes() const override { return m_page->shownBytes(); }

    void setLoadedHandler(std::function<void(bool)> handler) override {
        m_loaded = std::move(handler);
    }

    void print(QWidget* dialogParent, std::function<void(bool, const QString&)> done) override {
        if (m_printer)
            return; // one print at a time
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                           QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        if (!choosePrinter(*printer, dialogParent))
            return;
        m_printer = std::move(printer);
        m_printDone = std::move(done);
        m_view->print(m_printer.get());
    }

    void setPrinterChooser(PrinterChooser chooser) override { m_chooser = std::move(chooser); }

private:
    bool choosePrinter(QPrinter& printer, QWidget* dialogParent) {
        if (m_chooser)
            return m_chooser(printer, dialogParent);
        QPrintDialog dialog(&printer, dialogParent);
        dialog.setObjectName(u"printDialog"_s);
        return dialog.exec() == QDialog::Accepted;
    }

    QWebEngineView* m_view = nullptr;
    PrinterChooser m_chooser;
    cv::render::SafePage* m_page = nullptr;
    std::function<void(bool)> m_loaded;
    std::unique_ptr<QPrinter> m_printer;
    std::function<void(bool, const QString&)> m_printDone;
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
