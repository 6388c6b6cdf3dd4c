// Tests of the renderer on pages that do not play fair: CVs whose fields
// carry markup that would fetch, send, navigate, open windows, write text
// or loop, printed in designs 1 to 3 while a loopback listener waits for
// anything that comes; a shown page keeping exactly its bytes; the charset
// the bytes are read in; the font stand-ins, regular and bold, embedded in
// the PDF; and the font wait ending when the fonts are there.
// PDFs are read back with poppler's pdftotext and pdffonts.
#include "export/page_designs.h"
#include "export/print_page.h"
#include "render/pdf_print.h"
#include "render/render_environment.h"
#include "render/safe_page.h"
#include "store/cv_catalogue.h"
#include "support/program_run.h"
#include "support/test_support.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineScript>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPrintTimeoutMs = 20'000;

// pdftotext marks the direction of its runs with U+202A to U+202E.
QString pdfText(const QString& pdf) {
    QString text = cvtest::outputOf(u"pdftotext"_s, {pdf, u"-"_s});
    text.remove(QRegularExpression(u"[\u202A-\u202E]"_s));
    return text;
}

struct PrintResult {
    bool ok = false;
    QString message;
    bool fontWaitRanOut = false;
    qint64 elapsedMs = 0;
};

PrintResult printPage(const QByteArray& bytes, const QString& charset, bool fontStandIns,
                      const QString& pdf) {
    cv::render::PdfPrint print;
    QSignalSpy finished(&print, &cv::render::PdfPrint::finished);
    QElapsedTimer timer;
    timer.start();
    print.printBytes(bytes, charset, fontStandIns, pdf, kPrintTimeoutMs);
    PrintResult result;
    if (!finished.wait(kPrintTimeoutMs + 5000))
        return result;
    result.elapsedMs = timer.elapsed();
    result.ok = finished.at(0).at(0).toBool();
    result.message = finished.at(0).at(1).toString();
    result.fontWaitRanOut = print.fontWaitRanOut();
    return result;
}

// A result of the program's own script world on a shown page.
QVariant evaluate(cv::render::SafePage& page, const QString& script) {
    QVariant result;
    bool answered = false;
    page.runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant& value) {
        result = value;
        answered = true;
    });
    if (!QTest::qWaitFor([&] { return answered; }, 10000))
        return u"<no answer>"_s;
    return result;
}

bool showAndWait(cv::render::SafePage& page, const QByteArray& bytes, const QString& charset,
                 bool fontStandIns) {
    QSignalSpy ready(&page, &cv::render::SafePage::ready);
    page.showPage(bytes, charset, fontStandIns);
    return ready.wait(30000) && ready.at(0).at(0).toBool();
}

// Counts every connection made to it, on 127.0.0.1, and what each asked.
class Listener : public QObject {
public:
    Listener() {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                ++m_connections;
                connect(socket, &QTcpSocket::readyRead, socket,
                        [this, socket] { m_requests += socket->readAll(); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    bool listen() { return m_server.listen(QHostAddress(u"127.0.0.1"_s)); }
    QString base() const { return u"http://127.0.0.1:%1"_s.arg(m_server.serverPort()); }
    quint16 port() const { return m_server.serverPort(); }
    int connections() const { return m_connections; }
    QByteArray requests() const { return m_requests; }

private:
    QTcpServer m_server;
    int m_connections = 0;
    QByteArray m_requests;
};

} // namespace

class TestSafePage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void hostileCvReachesNothing_data();
    void hostileCvReachesNothing();

    void shownPageKeepsItsBytes();
    void bytesAreReadInTheirCharset_data();
    void bytesAreReadInTheirCharset();
    void nextPageReplacesTheShownOne();
    void pagesShownInTurnKeepOneRenderer();
    void fontStandInsOnlyWhenAsked();

    void standInFacesAreEmbedded_data();
    void standInFacesAreEmbedded();

    void pdfDoesNotWaitForFontsThatAreThere();
    void sandboxOffOnlyForRoot_data();
    void sandboxOffOnlyForRoot();
    void inheritedSandboxSwitchOnlyForRoot_data();
    void inheritedSandboxSwitchOnlyForRoot();
    void printOfAShownPage();
    void printOfAPageThatFailedToLoad();
};

void TestSafePage::initTestCase() {
    for (const QString& tool : {u"pdffonts"_s, u"pdftotext"_s})
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
                 qPrintable(tool + u" is missing: install poppler-utils (scripts/setup.sh)"_s));
}

void TestSafePage::hostileCvReachesNothing_data() {
    QTest::addColumn<int>("design");
    QTest::addColumn<QStringList>("markup"); // %1: the listener's http://127.0.0.1:PORT
    const QList<std::pair<const char*, QStringList>> cases = {
        {"image", {u"<img src=%1/image>"_s}},
        {"style sheet", {u"<link rel=stylesheet href=%1/sheet>"_s}},
        {"@import", {u"<style>@import url(%1/import);</style>"_s}},
        {"background", {u"<div style=\"background:url(%1/bg)\">x</div>"_s}},
        {"script source", {u"<script src=%1/script></script>"_s}},
        {"frame", {u"<iframe src=%1/frame></iframe>"_s}},
        {"object", {u"<object data=%1/object></object>"_s}},
        {"prefetch", {u"<link rel=prefetch href=%1/prefetch>"_s}},
        {"fetch", {u"<script>fetch('%1/fetch')</script>"_s}},
        {"beacon",
         {u"<script>b='%1/beacon'</script>"_s,
          u"<script>navigator.sendBeacon(b,document.title)</script>"_s}},
        {"web socket", {u"<script>new WebSocket('ws://127.0.0.1:%2')</script>"_s}},
        {"meta refresh", {u"<meta http-equiv=refresh content=\"0;url=%1/refresh\">"_s}},
        {"location", {u"<script>location='%1/location'</script>"_s}},
        {"pop-up", {u"<script>open('%1/popup')</script>"_s}},
        {"document.write", {u"<script>document.write('SCRIPTED')</script>"_s}},
        {"endless loop", {u"<script>for(;;);</script>"_s}},
    };
    for (int design = 1; design <= 3; ++design) {
        for (const auto& [name, markup] : cases)
            QTest::addRow("design %d, %s", design, name) << design << markup;
    }
}

// The markup goes into the skills, the hobbies and the awards, which every
// design writes as they are.
void TestSafePage::hostileCvReachesNothing() {
    QFETCH(int, design);
    QFETCH(QStringList, markup);
    Listener listener;
    QVERIFY(listener.listen());
    cv::CvScreen screen = cvtest::loadFixture(u"full_cv.fields"_s);
    const int fields[] = {cv::kSkillsField, cv::kHobbyFields[0], cv::kHobbyFields[1]};
    for (qsizetype i = 0; i < markup.size(); ++i)
        screen.text[fields[i]] =
            markup[i].arg(listener.base()).replace(u"%2"_s, QString::number(listener.port()));

    const cv::html::PageDesign* d = cv::html::findPageDesign(design);
    QVERIFY(d);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"cv.pdf"_s);
    const PrintResult result = printPage(
        cv::html::pageForPrinting(d->pageBytes(screen), d->fontStandIns), d->charset, false, pdf);
    QVERIFY2(result.ok, qPrintable(result.message));
    // Anything late would come now.
    QTest::qWait(300);
    QVERIFY2(listener.connections() == 0, listener.requests().constData());

    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(u"Ali Ahmad"_s), qPrintable(text.left(300)));
    QVERIFY(!text.contains(u"SCRIPTED"_s));
}

void TestSafePage::shownPageKeepsItsBytes() {
    const cv::CvScreen screen = cvtest::loadFixture(u"full_cv.fields"_s);
    for (const cv::html::PageDesign& d : cv::html::pageDesigns()) {
        cv::render::SafePage page;
        const QByteArray bytes = d.pageBytes(screen);
        QVERIFY(showAndWait(page, bytes, d.charset, d.fontStandIns));
        QCOMPARE(page.shownBytes(), bytes);
        // And they are what was drawn: the owner name is in the document.
        QVERIFY(evaluate(page, u"document.body.innerText"_s).toString().contains(u"Ali Ahmad"_s));
    }
}

void TestSafePage::bytesAreReadInTheirCharset_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("charset");
    // "الرياض" with no charset named in the page itself.
    QTest::newRow("windows-1256") << QByteArray("<p>\xC7\xE1\xD1\xED\xC7\xD6</p>")
                                  << u"windows-1256"_s;
    QTest::newRow("utf-8") << u"<p>الرياض</p>"_s.toUtf8() << u"utf-8"_s;
}

void TestSafePage::bytesAreReadInTheirCharset() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, charset);
    cv::render::SafePage page;
    QVERIFY(showAndWait(page, bytes, charset, false));
    QCOMPARE(evaluate(page, u"document.body.innerText"_s).toString(), u"الرياض"_s);
}

void TestSafePage::nextPageReplacesTheShownOne() {
    cv::render::SafePage page;
    QVERIFY(showAndWait(page, "<p>first</p>", u"utf-8"_s, false));
    QVERIFY(showAndWait(page, "<p>second</p>", u"utf-8"_s, false));
    QCOMPARE(page.shownBytes(), QByteArray("<p>second</p>"));
    QCOMPARE(evaluate(page, u"document.body.innerText"_s).toString(), u"second"_s);
}

// A preview shows one page after another: no load may wait for a renderer
// process of its own to start.
void TestSafePage::pagesShownInTurnKeepOneRenderer() {
    cv::render::SafePage page;
    QVERIFY(showAndWait(page, "<p>first</p>", u"utf-8"_s, false));
    const qint64 renderer = page.renderProcessPid();
    QVERIFY(renderer > 0);
    for (const QByteArray& bytes : {QByteArray("<p>second</p>"), QByteArray("<p>third</p>")}) {
        QVERIFY(showAndWait(page, bytes, u"utf-8"_s, false));
        QCOMPARE(page.renderProcessPid(), renderer);
    }
}

void TestSafePage::fontStandInsOnlyWhenAsked() {
    const QString families =
        u"Array.from(document.fonts).map(function(f){return f.family}).join('|')"_s;
    cv::render::SafePage page;
    const QByteArray bytes = "<p style=\"font-family:'Traditional Arabic'\">x</p>";
    QVERIFY(showAndWait(page, bytes, u"utf-8"_s, true));
    const QString with = evaluate(page, families).toString();
    QVERIFY2(with.contains(u"Traditional Arabic"_s) && with.contains(u"Arabic Transparent"_s),
             qPrintable(with));
    QVERIFY(showAndWait(page, bytes, u"utf-8"_s, false));
    QCOMPARE(evaluate(page, families).toString(), QString());
}

void TestSafePage::standInFacesAreEmbedded_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("face");  // as pdffonts names it, without its subset tag
    const QString arabic = u"السيرة"_s; // one word: no space, which Arial draws
    QTest::newRow("Traditional Arabic")
        << u"font-family:'Traditional Arabic'"_s << arabic << u"NotoNaskhArabic-Regular"_s;
    QTest::newRow("Traditional Arabic, bold")
        << u"font-family:'Traditional Arabic';font-weight:bold"_s << arabic
        << u"NotoNaskhArabic-Bold"_s;
    QTest::newRow("Arabic Transparent")
        << u"font-family:'Arabic Transparent'"_s << arabic << u"NotoNaskhArabic-Regular"_s;
    QTest::newRow("Arabic Transparent, bold")
        << u"font-family:'Arabic Transparent';font-weight:bold"_s << arabic
        << u"NotoNaskhArabic-Bold"_s;
    QTest::newRow("Arial, Latin") << u"font-family:'Arial'"_s << u"Curriculum"_s
                                  << u"LiberationSans"_s;
    QTest::newRow("Arial, Latin, bold")
        << u"font-family:'Arial';font-weight:bold"_s << u"Curriculum"_s << u"LiberationSans-Bold"_s;
    QTest::newRow("Arial, Arabic, bold")
        << u"font-family:'Arial';font-weight:bold"_s << arabic << u"NotoNaskhArabic-Bold"_s;
}

// Each stand-in draws its text alone, so that the one face the PDF embeds
// is the stand-in's (a bold asked for and missing would be drawn with the
// regular face, thickened).
void TestSafePage::standInFacesAreEmbedded() {
    QFETCH(QString, style);
    QFETCH(QString, text);
    QFETCH(QString, face);
    const QByteArray page = cv::html::pageForPrinting(
        (u"<html><head><meta charset=\"utf-8\"></head><body><p style=\""_s + style + u"\">"_s +
         text + u"</p></body></html>"_s)
            .toUtf8(),
        true);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"fonts.pdf"_s);
    const PrintResult result = printPage(page, u"utf-8"_s, false, pdf);
    QVERIFY2(result.ok, qPrintable(result.message));
    const QString fonts = cvtest::outputOf(u"pdffonts"_s, {pdf});
    QStringList embedded;
    const QRegularExpression row(u"^[A-Z]{6}\\+(\\S+)"_s, QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& m : row.globalMatch(fonts))
        embedded << m.captured(1);
    QCOMPARE(embedded, QStringList{face});
}

void TestSafePage::pdfDoesNotWaitForFontsThatAreThere() {
    const cv::html::PageDesign* d = cv::html::findPageDesign(1);
    QVERIFY(d);
    QTemporaryDir dir;
    const PrintResult result = printPage(
        cv::html::pageForPrinting(d->pageBytes(cvtest::loadFixture(u"full_cv.fields"_s)), true),
        d->charset, false, dir.filePath(u"cv.pdf"_s));
    QVERIFY2(result.ok, qPrintable(result.message));
    QVERIFY(!result.fontWaitRanOut);
    QVERIFY2(result.elapsedMs < cv::render::SafePage::kFontWaitMs,
             qPrintable(QString::number(result.elapsedMs)));
}

void TestSafePage::printOfAShownPage() {
    cv::render::SafePage page;
    QVERIFY(showAndWait(page, "<p>Shown and printed</p>", u"utf-8"_s, false));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"shown.pdf"_s);
    cv::render::PdfPrint print;
    QSignalSpy finished(&print, &cv::render::PdfPrint::finished);
    print.printShown(&page, pdf, kPrintTimeoutMs);
    QVERIFY(finished.wait(kPrintTimeoutMs));
    QVERIFY2(finished.at(0).at(0).toBool(), qPrintable(finished.at(0).at(1).toString()));
    QVERIFY(pdfText(pdf).contains(u"Shown and printed"_s));
}

// A shown page whose load failed: the print ends at once with that reason
// and writes nothing, rather than waiting for its deadline.
void TestSafePage::printOfAPageThatFailedToLoad() {
    cv::render::SafePage page;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"failed.pdf"_s);
    cv::render::PdfPrint print;
    QSignalSpy finished(&print, &cv::render::PdfPrint::finished);
    print.printShown(&page, pdf, kPrintTimeoutMs);
    // What the page tells when its load fails.
    emit page.ready(false);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 5000);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QCOMPARE(finished.at(0).at(1).toString(), u"the page could not be loaded"_s);
    QVERIFY(!QFileInfo::exists(pdf));
}

void TestSafePage::sandboxOffOnlyForRoot_data() {
    QTest::addColumn<QByteArray>("userFlags");
    QTest::addColumn<bool>("root");
    QTest::addColumn<QByteArray>("flags");
    QTest::newRow("user") << QByteArray() << false
                          << QByteArray("--disable-gpu --process-per-site");
    QTest::newRow("root") << QByteArray() << true
                          << QByteArray("--disable-gpu --process-per-site --no-sandbox");
    QTest::newRow("user who asked for no sandbox")
        << QByteArray("--no-sandbox --lang=ar") << false
        << QByteArray("--lang=ar --disable-gpu --process-per-site");
    QTest::newRow("root, flags kept once")
        << QByteArray("--disable-gpu  --no-sandbox --process-per-site") << true
        << QByteArray("--disable-gpu --no-sandbox --process-per-site");
}

// The flags Chromium is started with: the sandbox stays on for every user
// but root, whatever the environment says; the GPU is never used; the
// pages share one renderer process.
void TestSafePage::sandboxOffOnlyForRoot() {
    QFETCH(QByteArray, userFlags);
    QFETCH(bool, root);
    QFETCH(QByteArray, flags);
    QCOMPARE(cv::render::chromiumFlags(userFlags, root), flags);
}

// What a renderer started by a normal user or by root is left with, when it
// inherits a switch that turns the sandbox off: only root keeps it off.
void TestSafePage::inheritedSandboxSwitchOnlyForRoot_data() {
    QTest::addColumn<bool>("root");
    QTest::addColumn<QByteArray>("inherited"); // the variable's value; empty: not set
    QTest::addColumn<QByteArray>("output");
    QTest::newRow("a normal user who inherited the switch")
        << false << QByteArray("1")
        << QByteArray("QTWEBENGINE_DISABLE_SANDBOX=unset\n"
                      "QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu --process-per-site\n");
    QTest::newRow("a normal user without it")
        << false << QByteArray()
        << QByteArray("QTWEBENGINE_DISABLE_SANDBOX=unset\n"
                      "QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu --process-per-site\n");
    QTest::newRow("root without it")
        << true << QByteArray()
        << QByteArray("QTWEBENGINE_DISABLE_SANDBOX=1\n"
                      "QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu --process-per-site --no-sandbox\n");
}

void TestSafePage::inheritedSandboxSwitchOnlyForRoot() {
    QFETCH(bool, root);
    QFETCH(QByteArray, inherited);
    QFETCH(QByteArray, output);
    const bool runAsRoot = geteuid() == 0;
    if (root && !runAsRoot)
        QSKIP("needs root, to run the program as root and as another user");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"QTWEBENGINE_DISABLE_SANDBOX"_s);
    environment.remove(u"QTWEBENGINE_CHROMIUM_FLAGS"_s);
    if (!inherited.isEmpty())
        environment.insert(u"QTWEBENGINE_DISABLE_SANDBOX"_s, QString::fromLatin1(inherited));
    QProcess probe;
    probe.setProcessEnvironment(environment);
    if (!root && runAsRoot) {
        // The user nobody, as a normal user without a home runs it.
        probe.setChildProcessModifier([] {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(98);
        });
    }
    probe.start(QStringLiteral(RENDER_PROBE_PATH), {});
    QVERIFY(probe.waitForFinished(30'000));
    QCOMPARE(probe.exitCode(), 0);
    QCOMPARE(probe.readAllStandardOutput(), output);
}

int main(int argc, char* argv[]) {
    cv::render::prepareRenderEnvironment();
    QGuiApplication app(argc, argv);
    TestSafePage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_safe_page.moc"
