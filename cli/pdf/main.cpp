// cvtool-pdf: reads an HTML page from standard input and prints it to an A4
// PDF file with Qt WebEngine. cvtool pdf starts it; it needs no display and
// runs as root too.
#include "cli/pdf/pdf_printer.h"

#include <QFile>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

using namespace Qt::StringLiterals;

constexpr int kTimeoutMs = 120'000;

const char kUsage[] =
    "Usage: cvtool-pdf --charset CHARSET --output FILE < PAGE\n"
    "\n"
    "Prints the HTML page on standard input, in the character set CHARSET\n"
    "(windows-1256, utf-8 ...), to FILE as an A4 portrait PDF with margins of\n"
    "15 mm. FILE is written all or nothing. Exit status: 0 done, 2 usage\n"
    "error, 3 no PDF written. cvtool pdf runs this program; see cvtool help pdf.\n";

void fail(const QString& message) {
    std::fputs(("cvtool-pdf: " + message.toUtf8() + '\n').constData(), stderr);
}

// What Chromium needs to run here: no sandbox as root (it refuses to start
// otherwise), no display needed, and no GPU, which printing does not use.
void prepareEnvironment() {
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--disable-gpu"))
        flags += flags.isEmpty() ? "--disable-gpu" : " --disable-gpu";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

} // namespace

int main(int argc, char* argv[]) {
    prepareEnvironment();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);

    QString charset;
    QString output;
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == u"-h"_s || a == u"--help"_s) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if ((a == u"--charset"_s || a == u"--output"_s) && i + 1 < args.size()) {
            (a == u"--charset"_s ? charset : output) = args.at(++i);
            continue;
        }
        fail(u"unknown or incomplete argument "_s + a);
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (charset.isEmpty() || output.isEmpty()) {
        fail(u"--charset and --output are needed"_s);
        std::fputs(kUsage, stderr);
        return 2;
    }

    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly)) {
        fail(u"cannot read the page from standard input: "_s + input.errorString());
        return 3;
    }
    const QByteArray page = input.readAll();
    if (page.isEmpty()) {
        fail(u"no page on standard input"_s);
        return 3;
    }

    cv::pdf::PdfPrinter printer;
    int status = 3;
    QObject::connect(&printer, &cv::pdf::PdfPrinter::finished, &app,
                     [&status](bool ok, const QString& message) {
                         status = ok ? 0 : 3;
                         if (!ok)
                             fail(message);
                         QCoreApplication::exit(status);
                     });
    QTimer::singleShot(0, &printer, [&] { printer.print(page, charset, output, kTimeoutMs); });
    app.exec();
    return status;
}
