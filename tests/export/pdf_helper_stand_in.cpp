// A stand-in for cvtool-pdf in the tests of PdfJob: what it does is named by
// the environment variable PDF_STAND_IN, since the job hands the helper its
// own arguments only.
//   echo        its arguments one a line, "--", then its standard input; 0
//   fail        a line of the renderer's log and one of its own; exit 3
//   quiet-fail  seven lines, none of its own; exit 4
//   crash       ends by a signal
//   sleep       waits a minute
#include <QByteArray>
#include <QFile>
#include <QThread>

#include <csignal>
#include <cstdio>

int main(int argc, char* argv[]) {
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return 9;
    const QByteArray input = in.readAll();
    const QByteArray act = qgetenv("PDF_STAND_IN");
    if (act == "echo") {
        for (int i = 1; i < argc; ++i)
            std::printf("%s\n", argv[i]);
        std::printf("--\n");
        std::fwrite(input.constData(), 1, size_t(input.size()), stdout);
        return 0;
    }
    if (act == "fail") {
        std::fprintf(stderr, "js: a line of the renderer's log\n"
                             "cvtool-pdf: cannot write /no/such/folder/cv.pdf\n");
        return 3;
    }
    if (act == "quiet-fail") {
        for (int i = 1; i <= 7; ++i)
            std::fprintf(stderr, "log %d\n", i);
        return 4;
    }
    if (act == "crash") {
        std::fflush(stdout);
        std::raise(SIGKILL);
    }
    if (act == "sleep")
        QThread::sleep(60);
    return 8;
}
