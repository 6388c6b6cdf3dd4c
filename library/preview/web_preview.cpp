// The preview module: a QWebEngineView that draws the page handed to it from
// memory, with scripts off and no request leaving the page, and prints it.
// Loaded by the library window once the window is on screen (see
// library/page_preview.h).
#include "library/page_preview.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <memory>

namespace {

using namespace Qt::StringLiterals;

// setContent() hands the page over as a data URL, which WebEngine refuses
// above 2 MB.
constexpr qsizetype kLargestPage = 2 * 1024 * 1024 - 4096;

// Blocks every request but the page's own data URL.
class OwnPageOnly : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        if (info.requestUrl().scheme() != u"data"_s)
            info.block(true);
    }
};

// A page that goes nowhere: the content handed over from memory loads, and
// every other navigation (a link, a form, a redirect, a refresh) is refused.
class StayingPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;
    // Lets the next main-frame load through: the content about to be set.
    void expectOwnContent() { m_expected = true; }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        if (!isMainFrame || !m_expected || url.scheme() != u"data"_s)
            return false;
        m_expected = false;
        return true;
    }
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

private:
    bool m_expected = false;
};

class WebPreview : public cv::library::PagePreview {
public:
    explicit WebPreview(QWidget* parent) {
        m_profile = new QWebEngineProfile(parent); // off the record: nothing on disk
        m_profile->setUrlRequestInterceptor(new OwnPageOnly(m_profile));
        m_profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        m_view = new QWebEngineView(parent);
        m_view->setObjectName(u"previewView"_s);
        m_view->setContextMenuPolicy(Qt::NoContextMenu);
        m_page = new StayingPage(m_profile, m_view);
        QWebEngineSettings* s = m_page->settings();
        s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        s->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
        s->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
        m_view->setPage(m_page);
        QObject::connect(m_page, &QWebEnginePage::loadFinished, m_view, [this](bool ok) {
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
    ~WebPreview() override {
        delete m_view; // the view and its page before their profile
        delete m_profile;
    }

    QWidget* widget() override { return m_view; }

    void showPage(const QByteArray& bytes, const QString& charset, bool) override {
        m_bytes = bytes;
        if (bytes.size() > kLargestPage) {
            m_page->expectOwnContent();
            m_page->setHtml(u"<p>The page is larger than 2 MB.</p>"_s);
            return;
        }
        m_page->expectOwnContent();
        m_page->setContent(bytes, u"text/html;charset="_s + charset);
    }

    QByteArray shownBytes() const override { return m_bytes; }

    void setLoadedHandler(std::function<void(bool)> handler) override {
        m_loaded = std::move(handler);
    }

    void print(QWidget* dialogParent, std::function<void(bool, const QString&)> done) override {
        if (m_printer)
            return; // one print at a time
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                           QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        QPrintDialog dialog(printer.get(), dialogParent);
        dialog.setObjectName(u"printDialog"_s);
        if (dialog.exec() != QDialog::Accepted)
            return;
        m_printer = std::move(printer);
        m_printDone = std::move(done);
        m_view->print(m_printer.get());
    }

private:
    QWebEngineProfile* m_profile = nullptr;
    QWebEngineView* m_view = nullptr;
    StayingPage* m_page = nullptr;
    QByteArray m_bytes;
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
    if (!QOpenGLContext::globalShareContext()) {
        auto* context = new QOpenGLContext(QCoreApplication::instance());
        context->create();
        qt_gl_set_global_share_context(context);
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    }
    return new WebPreview(parent);
}
