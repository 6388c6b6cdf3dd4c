#include "render/safe_page.h"

#include "export/print_page.h"
#include "render/render_environment.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QHash>
#include <QJsonDocument>
#include <QJsonValue>
#include <QPointer>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlSchemeHandler>

namespace cv::render {

using namespace Qt::StringLiterals;

namespace {

constexpr int kFontPollMs = 20;

// The pages being shown, by the URL each is loaded from.
struct ServedPage {
    QByteArray bytes;
    QByteArray contentType;
};

QHash<QUrl, ServedPage>& servedPages() {
    static QHash<QUrl, ServedPage> pages;
    return pages;
}

// Lets through the main-frame load of a page being shown, nothing else: no
// image, style sheet, script, frame, font, beacon or socket of the page,
// whatever its scheme, and not even another page's URL as a resource.
class OnlyThePage : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const bool thePage =
            info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame &&
            info.requestMethod() == "GET" && servedPages().contains(info.requestUrl());
        if (!thePage)
            info.block(true);
    }
};

// Answers a load of a page being shown with its bytes.
class PageHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* job) override {
        const auto found = servedPages().constFind(job->requestUrl());
        if (found == servedPages().cend() || job->requestMethod() != "GET") {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto* buffer = new QBuffer(job);
        buffer->setData(found->bytes);
        buffer->open(QIODevice::ReadOnly);
        job->reply(found->contentType, buffer);
    }
};

// The one profile of every page: off the record (no disk cache, no cookies
// kept, no storage), with the interceptor and the page scheme.
QWebEngineProfile* safeProfile() {
    static QPointer<QWebEngineProfile> profile;
    if (!profile) {
        profile = new QWebEngineProfile(QCoreApplication::instance());
        profile->setHttpCacheType(QWebEngineProfile::NoCache);
        profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        profile->setSpellCheckEnabled(false);
        profile->setUrlRequestInterceptor(new OnlyThePage(profile));
        profile->installUrlSchemeHandler(kPageScheme, new PageHandler(profile));
        QObject::connect(profile, &QWebEngineProfile::downloadRequested, profile,
                         [](QWebEngineDownloadRequest* download) { download->cancel(); });
    }
    return profile;
}

QUrl nextPageUrl() {
    static quint64 serial = 0;
    return QUrl(QString::fromLatin1(kPageScheme) + u':' + QString::number(++serial));
}

} // namespace

SafePage::SafePage(QObject* parent) : QWebEnginePage(safeProfile(), parent) {
    QWebEngineSettings* s = settings();
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    s->setAttribute(QWebEngineSettings::HyperlinkAuditingEnabled, false);
    s->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    s->setAttribute(QWebEngineSettings::AllowRunningInsecureContent, false);
    s->setAttribute(QWebEngineSettings::AllowGeolocationOnInsecureOrigins, false);
    s->setAttribute(QWebEngineSettings::AllowWindowActivationFromJavaScript, false);
    s->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    s->setAttribute(QWebEngineSettings::WebGLEnabled, false);
    s->setAttribute(QWebEngineSettings::Accelerated2dCanvasEnabled, false);
    s->setAttribute(QWebEngineSettings::ScreenCaptureEnabled, false);
    s->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    connect(this, &QWebEnginePage::loadFinished, this, &SafePage::onLoadFinished);

    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& origin, Feature feature) {
                setFeaturePermission(origin, feature, PermissionDeniedByUser);
            });
}

SafePage::~SafePage() {
    servedPages().remove(m_url);
}

void SafePage::showPage(const QByteArray& bytes, const QString& charset, bool fontStandIns) {
    servedPages().remove(m_url);
    ++m_generation;
    m_bytes = bytes;
    m_fontStandIns = fontStandIns;
    m_ready = false;
    m_fontWaitRanOut = false;
    m_url = nextPageUrl();
    servedPages().insert(m_url, {bytes, "text/html;charset=" + charset.toLatin1()});
    m_loadExpected = true;
    m_loadAnswered = false;
    load(m_url);
}

bool SafePage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) {
    // Only the load that showPage() asked for, once.
    if (isMainFrame && m_loadExpected && url == m_url) {
        m_loadExpected = false;
        return true;
    }
    return false;
}

QWebEnginePage* SafePage::createWindow(WebWindowType) {
    return nullptr;
}

void SafePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                        const QString&) {
    // A page's messages are not the program's: nothing is printed.
}

void SafePage::onLoadFinished(bool ok) {
    // Only the first answer to our own load counts: a navigation that the
    // page starts afterwards (a refresh, a link) is refused and ends in a
    // load that failed, which leaves the shown page as it was.
    if (m_loadAnswered || m_loadExpected || url() != m_url)
        return;
    m_loadAnswered = true;
    if (!ok) {
        settle(m_generation, false);
        return;
    }
    if (m_fontStandIns)
        bringInFontStandIns();
    pollFonts(m_generation, kFontWaitMs / kFontPollMs);
}

// The stand-ins as a style element added to the shown document by a script
// of the program's own world (the page's scripts stay off), so that the
// bytes loaded stay the page's own.
void SafePage::bringInFontStandIns() {
    const QString css = QString::fromLatin1(html::fontStandInRules());
    const QString literal = QString::fromUtf8(
        QJsonDocument::fromVariant(QVariantList{css}).toJson(QJsonDocument::Compact));
    runJavaScript(u"(function(){var s=document.createElement('style');"
                  u"s.textContent="_s +
                      literal +
                      u"[0];(document.head||document.documentElement).appendChild(s);"
                      u"if(document.body)void document.body.offsetHeight;})()"_s,
                  QWebEngineScript::ApplicationWorld);
}

// Asks for document.fonts.status until it is "loaded", in the program's own
// script world, which runs while the page's scripts are off.
void SafePage::pollFonts(int generation, int triesLeft) {
    if (generation != m_generation)
        return;
    const QPointer<SafePage> self(this);
    runJavaScript(u"document.fonts.status"_s, QWebEngineScript::ApplicationWorld,
                  [self, this, generation, triesLeft](const QVariant& status) {
                      if (!self || generation != m_generation)
                          return;
                      if (status.toString() == u"loaded"_s) {
                          settle(generation, true);
                          return;
                      }
                      if (triesLeft <= 0) {
                          m_fontWaitRanOut = true;
                          settle(generation, true);
                          return;
                      }
                      QTimer::singleShot(kFontPollMs, this, [this, generation, triesLeft] {
                          pollFonts(generation, triesLeft - 1);
                      });
                  });
}

void SafePage::settle(int generation, bool ok) {
    if (generation != m_generation || m_ready)
        return;
    m_ready = ok;
    emit ready(ok);
}

} // namespace cv::render

// The meta-object code of the header, compiled with this file rather than
// on its own: the Qt headers it needs are parsed once.
#include "moc_safe_page.cpp"
