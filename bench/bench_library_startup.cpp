// Start-up of the CV library beside a bare Qt window, in the same run.
// "minimal" shows a bare Qt main window; "arabic" a bare main window with Qt's
// Arabic translation and one line of Arabic (what any Arabic window pays for
// its fonts); "library" the CV library window on a temporary program folder
// with three stored CVs; both print the milliseconds from the process start
// until the window's first frame is drawn; the library reads the desktop's
// fonts on a second thread as the program does, "library-serial" on the main
// thread. "preview" starts the library in the same way and prints the
// milliseconds until its preview has loaded the first CV's page. The second
// argument is the wall clock in nanoseconds just before the process was
// started (`date +%s%N` in the shell); the third, for library and preview, the
// folder of cvtool-pdf and the preview module (the build folder).
#include "library/cv_library.h"
#include "library/library_application.h"
#include "platform/arabic_ui.h"
#include "platform/font_warm_up.h"
#include "store/cv_datafile.h"
#include "store/cv_record.h"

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

QByteArray sampleRecord(const QString& name) {
    cv::CvScreen screen = cv::CvScreen::atStartUp();
    screen.text[cv::kOwnerNameField] = name;
    screen.text[0] = QStringLiteral("ص.ب 4821 - شارع الملك فهد - الرياض");
    screen.text[11] = QStringLiteral("بكالوريوس هندسة كهربائية - جامعة الملك سعود");
    screen.text[17] = QStringLiteral("مهندس صيانة في الشركة السعودية للكهرباء منذ 2012");
    return cv::recordFromScreen(screen).toBytes();
}

// Draws the window once from the event loop, prints the time and quits.
int afterFirstFrame(QApplication& app, QWidget& window, const char* startedNs) {
    QTimer::singleShot(0, &app, [&app, &window, startedNs] {
        window.repaint();
        std::printf("%.2f\n", elapsedMs(startedNs));
        app.quit();
    });
    return app.exec();
}

} // namespace

int main(int argc, char* argv[]) {
    const bool minimal = std::strcmp(argv[1], "minimal") == 0;
    const bool arabic = std::strcmp(argv[1], "arabic") == 0;
    if (argc < 3 || (!minimal && !arabic && argc < 4)) {
        std::fprintf(
            stderr,
            "usage: bench_library_startup minimal|arabic|library|library-serial|preview START_NS "
            "[HELPER_FOLDER]\n");
        return 2;
    }
    const bool preview = std::strcmp(argv[1], "preview") == 0;
    const bool serial = std::strcmp(argv[1], "library-serial") == 0;
    if (!minimal && !arabic)
        cv::library::prepareForPreview();
    std::optional<cv::FontWarmUp> fonts;
    if (!minimal && !arabic && !serial)
        fonts.emplace();
    QApplication app(argc, argv);
    const auto fontsDone = qScopeGuard([&fonts] { fonts.reset(); });
    if (minimal || arabic) {
        QMainWindow window;
        window.setWindowTitle(QStringLiteral("minimal"));
        window.resize(1100, 720);
        if (arabic) {
            cv::installArabicTranslation(app);
            window.setCentralWidget(new QLabel(QStringLiteral("مكتبة السير الذاتية"), &window));
        }
        window.show();
        return afterFirstFrame(app, window, argv[2]);
    }
    cv::installArabicTranslation(app);
    cv::library::useWindowFont();
    if (fonts)
        fonts->fillFontDatabase();
    QTemporaryDir folder;
    QFile data(cv::CvDataFile::pathInFolder(folder.path()));
    if (!data.open(QIODevice::WriteOnly))
        return 1;
    data.write(sampleRecord(QStringLiteral("أحمد علي")) +
               sampleRecord(QStringLiteral("سارة خالد")) +
               sampleRecord(QStringLiteral("نورة فهد")));
    data.close();
    cv::library::CvLibrary window(folder.path(), QString::fromLocal8Bit(argv[3]));
    if (preview) {
        QObject::connect(&window, &cv::library::CvLibrary::previewLoaded, &app, [&](bool ok) {
            std::printf("%.2f\n", ok ? elapsedMs(argv[2]) : -1.0);
            app.quit();
        });
        window.show();
        return app.exec();
    }
    window.show();
    return afterFirstFrame(app, window, argv[2]);
}
