// cvtool-pdf: reads an HTML page from standard input and prints it to an A4
// PDF file with the project's renderer (render/): the page's scripts off, no
// request but the page itself, no navigation after the first. cvtool pdf
// starts it; it needs no display and runs as root too.
#include "render/pdf_print.h"
#include "render/render_environment.h"

#include <QFile>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>

namespace {

using namespace Qt::StringLiterals;

constexpr int kTimeoutMs = 120'000;

const char kUsage[] =
    "Usage: cvtool-pdf --charset CHARSET --output FILE [--folder FOLDER] < PAGE\n"
    "\n"
    "Prints the HTML page on standard input, in the character set CHARSET\n"
    "(windows-1256, utf-8 ...), to FILE as an A4 portrait PDF with margins of\n"
    "15 mm. FILE is written all or nothing, and never over the data file or\n"
    "the lock file of the program folder FOLDER. Exit status: 0 done, 2 usage\n"
    "error, 3 no PDF written. cvtool pdf runs this program; see cvtool help pdf.\n";

void fail(const QString& message) {
    std::fputs(("cvtool-pdf: " + message.toUtf8() + '\n').constData(), stderr);
}

} // namespace

int main(int argc, char* argv[]) {
    cv::render::prepareRenderEnvironment();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);

    QString charset;
    QString output;
    QString folder;
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == u"-h"_s || a == u"--help"_s) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if ((a == u"--charset"_s || a == u"--output"_s || a == u"--folder"_s) &&
            i + 1 < args.size()) {
            (a == u"--charset"_s ? charset : a == u"--output"_s ? output : folder) = args.at(++i);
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

    cv::render::PdfPrint printer;
    printer.setProgramFolder(folder);
    int status = 3;
    QObject::connect(&printer, &cv::render::PdfPrint::finished, &app,
                     [&status](bool ok, const QString& message) {
                         status = ok ? 0 : 3;
                         if (!ok)
                             fail(message);
                         QCoreApplication::exit(status);
                     });
    // The page comes as cvtool made it for printing, its stand-ins in it.
    QTimer::singleShot(0, &printer,
                       [&] { printer.printBytes(page, charset, false, output, kTimeoutMs); });
    app.exec();
    return status;
}
