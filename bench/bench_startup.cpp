// Start-up time: from the start of the process until its window is shown
// and enabled. "cv" builds the program's own window (in a temporary program
// folder), "minimal" a bare Qt main window, and "arabic" a bare main window
// that shows one line of Arabic in the same font, for comparison. The second
// argument is the wall clock in nanoseconds just before the process was
// started (`date +%s%N` in the shell); the program prints the milliseconds
// from then until the window is up, and quits.
#include "app/creat_cv.h"
#include "platform/desktop.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void printElapsed(const char* startedNs) {
    const long long started = std::atoll(startedNs);
    const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
    std::printf("%.2f\n", double(now - started) / 1e6);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_startup cv|minimal|arabic START_NS\n");
        return 2;
    }
    const bool minimal = std::strcmp(argv[1], "minimal") == 0;
    const bool arabic = std::strcmp(argv[1], "arabic") == 0;
    QApplication app(argc, argv);
    QTemporaryDir folder;
    if (minimal || arabic) {
        QMainWindow window;
        window.setWindowTitle(QStringLiteral("minimal"));
        if (arabic) {
            cv::prepareApplicationLook();
            auto* label = new QLabel(QStringLiteral("تصميم السيرة الذاتية"), &window);
            label->setFont(QFont(QStringLiteral("Arabic Transparent"), 12));
            window.setCentralWidget(label);
        }
        window.show();
        printElapsed(argv[2]);
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
        return app.exec();
    }
    Creat_CV window(folder.path()); // shown and enabled when built
    printElapsed(argv[2]);
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
