// Start-up time and peak memory: from the start of the process until its
// window is shown and enabled. "cv" builds the program's own window (in a
// temporary program folder), "minimal" a bare Qt main window, and "arabic" a
// bare main window that shows one line of Arabic in the same font, for
// comparison. The second argument is the wall clock in nanoseconds just
// before the process was started (`date +%s%N` in the shell). "cv" starts
// as the program does, reading the fonts on a second thread while the
// application is made; "cv-serial" reads them on the main thread, when the
// window first measures text. The program
// prints two numbers on one line: the milliseconds from then until the
// window is up, and the process's peak resident memory in KiB once the
// window has been painted (VmHWM of /proc/self/status; 0 where there is no
// such file), and quits.
#include "app/creat_cv.h"
#include "platform/desktop.h"
#include "platform/font_warm_up.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

double elapsedMs(const char* startedNs) {
    const long long started = std::atoll(startedNs);
    const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
    return double(now - started) / 1e6;
}

// The high-water mark of the resident set, in KiB.
long long peakResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// Lets the window paint once, then prints both numbers and quits.
int finish(QApplication& app, QWidget& window, double ms) {
    QTimer::singleShot(0, &app, [&app, &window, ms] {
        window.repaint();
        std::printf("%.2f %lld\n", ms, peakResidentKiB());
        app.quit();
    });
    return app.exec();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_startup cv|cv-serial|minimal|arabic START_NS\n");
        return 2;
    }
    const bool minimal = std::strcmp(argv[1], "minimal") == 0;
    const bool arabic = std::strcmp(argv[1], "arabic") == 0;
    const bool warmUp = std::strcmp(argv[1], "cv") == 0;
    std::optional<cv::FontWarmUp> fonts;
    if (warmUp)
        fonts.emplace();
    QApplication app(argc, argv);
    const auto fontsDone = qScopeGuard([&fonts] { fonts.reset(); });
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
        return finish(app, window, elapsedMs(argv[2]));
    }
    cv::prepareApplicationLook();
    if (fonts)
        fonts->fillFontDatabase();
    Creat_CV window(folder.path()); // shown and enabled when built
    return finish(app, window, elapsedMs(argv[2]));
}
