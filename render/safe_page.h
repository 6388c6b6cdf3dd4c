// SafePage: a web page that shows one HTML page handed over as bytes and
// trusts nothing in it. The page's scripts never run; no request leaves but
// the one for the page itself; no navigation is followed after the load the
// program asked for (no link, refresh, frame or form); no pop-up opens; no
// permission is granted. All pages share one off-the-record profile: nothing
// is kept on disk.
//
// prepareRenderEnvironment() (render_environment.h) must have run before
// the application object was made.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>

namespace cv::render {

class SafePage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit SafePage(QObject* parent = nullptr);
    ~SafePage() override;

    // Shows the page: bytes in the MIME charset charset ("windows-1256",
    // "utf-8" ...). With fontStandIns, the Windows fonts the page names are
    // drawn with faces the system has (html::fontStandInStyle()), brought in
    // beside the page: the bytes shown stay exactly the bytes handed over.
    // ready() follows once the page is loaded and its fonts are settled.
    void showPage(const QByteArray& bytes, const QString& charset, bool fontStandIns);

    // The bytes of the page last handed to showPage(), as they were.
    const QByteArray& shownBytes() const { return m_bytes; }
    // The URL the page is loaded from ("cvpage:N").
    QUrl pageUrl() const { return m_url; }
    // Whether the last showPage() is loaded and its fonts settled.
    bool isReady() const { return m_ready; }
    // Whether the wait for the fonts of the last page ran its whole length
    // (kFontWaitMs) and the page was taken as it was then.
    bool fontWaitRanOut() const { return m_fontWaitRanOut; }

    // The longest wait for a page's fonts after its load.
    static constexpr int kFontWaitMs = 5000;

signals:
    // The page of the last showPage() is loaded (ok) or could not be
    // (false), and its fonts are settled.
    void ready(bool ok);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                  int lineNumber, const QString& sourceID) override;

private:
    void onLoadFinished(bool ok);
    void bringInFontStandIns();
    void pollFonts(int generation, int triesLeft);
    void settle(int generation, bool ok);

    QByteArray m_bytes;
    QUrl m_url;
    bool m_fontStandIns = false;
    bool m_loadExpected = false; // our own load of m_url is on its way
    bool m_loadAnswered = false; // loadFinished() came for it
    bool m_ready = false;
    bool m_fontWaitRanOut = false;
    int m_generation = 0; // which showPage() a late answer belongs to
};

} // namespace cv::render
