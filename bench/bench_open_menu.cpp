// bench_open_menu: how long the rebuild of the Open submenu takes (what the
// window does at start-up and after every save: reopen the data file, read
// the owner name of every record, decode it from windows-1256 and caption
// one item per record with it). For each record count it writes a data file
// of that many CVs into a temporary program folder, builds the window there
// (which makes the menu items), then times the rebuild many times over and
// prints the median and the fastest rebuild.
//
// Usage: bench_open_menu [rounds [count...]]   (default 50 rounds, 25 and 1000)
// Needs a display or QT_QPA_PLATFORM=offscreen.
#include "app/creat_cv.h"
#include "platform/desktop.h"
#include "store/cv_record.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// A full CV in Arabic and Latin, owned by "صاحب السيرة n".
cv::CV_Record recordNumber(int n) {
    cv::CvScreen screen = cv::CvScreen::atStartUp();
    for (int k = 0; k < cv::kTextFieldCount; ++k)
        screen.text[k] = QStringLiteral("حقل %1 من السيرة %2 Field text").arg(k).arg(n);
    screen.text[cv::kOwnerNameField] = QStringLiteral("صاحب السيرة %1").arg(n);
    return cv::recordFromScreen(screen);
}

bool writeDataFile(const QString& folder, int records) {
    QByteArray bytes;
    bytes.reserve(qsizetype(records) * cv::kRecordSize);
    for (int n = 1; n <= records; ++n)
        bytes += recordNumber(n).toBytes();
    QFile file(folder + QStringLiteral("/CVDat.MRV"));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

double milliseconds(qint64 nanoseconds) {
    return double(nanoseconds) / 1e6;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    int rounds = 50;
    if (argc > 1)
        rounds = std::max(1, QByteArray(argv[1]).toInt());
    QList<int> counts;
    for (int i = 2; i < argc; ++i)
        counts << std::max(0, QByteArray(argv[i]).toInt());
    if (counts.isEmpty())
        counts = {25, 1000};
    // Nothing here should ask anything; a message would be a failure.
    cv::setMessageHandler([](QWidget*, const QString&, const QString& text, cv::MessageIcon) {
        std::fprintf(stderr, "bench_open_menu: message: %s\n", qPrintable(text));
    });

    std::printf("%d rebuilds per record count\n", rounds);
    std::printf("%8s %14s %14s %16s\n", "records", "median (ms)", "fastest (ms)",
                "per record (us)");
    for (int count : counts) {
        QTemporaryDir folder;
        if (!folder.isValid() || !writeDataFile(folder.path(), count)) {
            std::fprintf(stderr, "bench_open_menu: cannot write the data file\n");
            return 1;
        }
        Creat_CV window(folder.path());
        QList<qint64> times;
        times.reserve(rounds);
        QElapsedTimer timer;
        for (int round = 0; round < rounds; ++round) {
            timer.start();
            window.Load_CVNames_2Menu();
            times << timer.nsecsElapsed();
        }
        std::sort(times.begin(), times.end());
        const qint64 median = times[times.size() / 2];
        std::printf("%8d %14.3f %14.3f %16.2f\n", count, milliseconds(median),
                    milliseconds(times.first()), count > 0 ? double(median) / 1e3 / count : 0.0);
    }
    return 0;
}
