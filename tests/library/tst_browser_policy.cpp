// The browser copy's policy in a browser: Chromium (through Qt WebEngine,
// with scripts on, as the user's browser has them) opens the copy from its
// file as the user's browser would. A script in the page never runs, no
// picture, style sheet or frame reaches a loopback listener, and the
// page's own style still applies; the same page without the policy runs
// its script and reaches the listener, so the test sees what it looks for.
#include "library/browser_copy.h"
#include "render/render_environment.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>

using namespace Qt::StringLiterals;

namespace {

// Counts every connection made to it on 127.0.0.1, and answers each that
// it has nothing.
class Listener : public QObject {
public:
    Listener() {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                ++m_connections;
                // Nothing there, at once: the page's load then ends.
                connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    socket->readAll();
                    socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n"
                                  "Connection: close\r\n\r\n");
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    bool listen() { return m_server.listen(QHostAddress(u"127.0.0.1"_s)); }
    QByteArray base() const {
        return "http://127.0.0.1:" + QByteArray::number(m_server.serverPort());
    }
    int connections() const { return m_connections; }

private:
    QTcpServer m_server;
    int m_connections = 0;
};

// A page of a CV whose fields carry markup, as designs 1 to 3 write it.
QByteArray hostilePage(const QByteArray& base) {
    return "<HTML><HEAD><TITLE>CV</TITLE>\r\n<style>body{color:rgb(255,0,0)}</style></HEAD>"
           "<body>Sara<script>document.title='ran';</script>"
           "<img src=\"" +
           base + "/picture.png\"><link rel=stylesheet href=\"" + base +
           "/style.css\"><iframe src=\"" + base + "/frame\"></iframe>" + "<form action=\"" + base +
           "/form\" method=post><input name=q value=cv></form></body></HTML>";
}

} // namespace

class TestBrowserPolicy : public QObject {
    Q_OBJECT

private slots:
    void browserKeepsToThePolicy_data();
    void browserKeepsToThePolicy();
};

void TestBrowserPolicy::browserKeepsToThePolicy_data() {
    QTest::addColumn<bool>("policy");
    QTest::newRow("the library's copy") << true;
    QTest::newRow("the page as exported") << false;
}

void TestBrowserPolicy::browserKeepsToThePolicy() {
    QFETCH(bool, policy);
    Listener listener;
    QVERIFY(listener.listen());
    QTemporaryDir dir;
    const QString file = dir.filePath(u"Sara1.HTM"_s);
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    const QByteArray page = hostilePage(listener.base());
    out.write(policy ? cv::library::browserCopyOf(page) : page);
    out.close();

    QWebEngineProfile profile; // off the record
    QWebEnginePage browser(&profile);
    // As a user's browser: a page opened from a file may load from the
    // network (Qt WebEngine's own default says no).
    browser.settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    QSignalSpy loaded(&browser, &QWebEnginePage::loadFinished);
    browser.load(QUrl::fromLocalFile(file));
    QVERIFY(loaded.wait(30000));
    // Time for the requests a page makes once it has loaded.
    QTest::qWait(1500);
    QVariant color;
    bool answered = false;
    browser.runJavaScript(u"getComputedStyle(document.body).color"_s,
                          QWebEngineScript::ApplicationWorld, [&](const QVariant& value) {
                              color = value;
                              answered = true;
                          });
    QVERIFY(QTest::qWaitFor([&] { return answered; }, 10000));
    QCOMPARE(color.toString(), u"rgb(255, 0, 0)"_s);
    if (policy) {
        QCOMPARE(browser.title(), u"CV"_s);
        QCOMPARE(listener.connections(), 0);
    } else {
        QCOMPARE(browser.title(), u"ran"_s);
        QVERIFY(listener.connections() > 0);
    }
}

int main(int argc, char* argv[]) {
    cv::render::prepareRenderEnvironment();
    QGuiApplication app(argc, argv);
    TestBrowserPolicy test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_browser_policy.moc"
