// cvtool-pdf: reads an HTML page from standard input and prints it to an A4
// PDF file with the project's renderer (render/): the page's scripts off, no
// request but the page itself, no navigation after the first. With --text it
// makes the same PDF in memory and prints its text layer as pdftotext reads
// it instead. cvtool pdf and cvtool text start it; it needs no display and
// runs as root too.
#include "cli/pdf/pdf_text_layer.h"
#include "render/pdf_print.h"
#include "render/render_environment.h"

#include <QFile>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

using namespace Qt::StringLiterals;

constexpr int kTimeoutMs = 120'000;

const char kUsage[] = "Usage: cvtool-pdf --charset CHARSET --output FILE [--folder FOLDER] < PAGE\n"
                      "       cvtool-pdf --charset CHARSET --text < PAGE\n"
                      "\n"
                      "Prints the HTML page on standard input, in the character set CHARSET\n"
                      "(windows-1256, utf-8 ...), to FILE as an A4 portrait PDF with margins of\n"
                      "15 mm. FILE is written all or nothing, and never over the data file or\n"
                      "the lock file of the program folder FOLDER. With --text the PDF is made\n"
                      "in memory only, and its text layer goes to standard output in UTF-8, as\n"
                      "pdftotext reads it (reading order, a form feed after each page) without\n"
                      "its direction marks. Exit status: 0 done, 2 usage error, 3 no PDF\n"
                      "written (no text printed). cvtool pdf and cvtool text run this program;\n"
                      "see cvtool help pdf.\n";

void fail(const QString& message) {
    std::fputs(("cvtool-pdf: " + message.toUtf8() + '\n').constData(), stderr);
}

// The text on standard output, whole; false (with the reason) when it could
// not all be written.
bool writeAll(const QByteArray& bytes) {
    const bool written =
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size()) &&
        std::fflush(stdout) == 0;
    if (!written)
        fail(u"cannot write the text to standard output"_s);
    return written;
}

} // namespace

int main(int argc, char* argv[]) {
    cv::render::prepareRenderEnvironment();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);

    QString charset;
    QString output;
    QString folder;
    bool text = false;
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == u"-h"_s || a == u"--help"_s) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (a == u"--text"_s) {
            text = true;
            continue;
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
    if (charset.isEmpty() || output.isEmpty() == !text) {
        fail(u"--charset and one of --output and --text are needed"_s);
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
    printer.setKeepInMemory(text);
    int status = 3;
    QObject::connect(&printer, &cv::render::PdfPrint::finished, &app,
                     [&status, &printer, text](bool ok, const QString& message) {
                         if (ok && text) {
                             const std::optional<QString> layer =
                                 cv::pdf::pdfTextLayer(printer.pdf());
                             ok = layer.has_value();
                             if (ok)
                                 ok = writeAll(layer->toUtf8());
                             else
                                 fail(u"the PDF's text layer cannot be read"_s);
                         } else if (!ok) {
                             fail(message);
                         }
                         status = ok ? 0 : 3;
                         QCoreApplication::exit(status);
                     });
    // The page comes as cvtool made it for printing, its stand-ins in it.
    QTimer::singleShot(0, &printer,
                       [&] { printer.printBytes(page, charset, false, output, kTimeoutMs); });
    app.exec();
    return status;
}
