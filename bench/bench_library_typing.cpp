// The CV library's preview following the typing in its form: the window
// opened on a program folder (bench/library_typing.sh fills it with 25 full
// CVs), the first preview awaited, CV 1 chosen in a design, then a letter
// and Backspace typed in turn into a field of the form, as key presses do. Each
// key is timed from the press to the preview's page of the draft loaded and
// its fonts settled (the window's previewLoaded signal): the pause the form
// waits for, the draft's projection and page, the view's load. Prints one
// line per key, "key N ms TOTAL", then the median and spread.
//
// Usage: bench_library_typing HELPER_FOLDER PROGRAM_FOLDER [KEYS] [DESIGN]
//        [GAP_MS] [FIELD]
// KEYS (default 40) are timed after 3 untimed ones; GAP_MS (default 300) is
// the pause after each load, as between two bursts of typing; FIELD (default
// person_name) is the object name of the form's field typed into.
#include "library/cv_library.h"
#include "library/form/cv_form.h"
#include "library/library_application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto rank = size_t(std::max(0.0, p * double(values.size()) - 1e-9));
    return values[std::min(rank, values.size() - 1)];
}

class TypingRun : public QObject {
public:
    TypingRun(cv::library::CvLibrary& window, int keys, int design, int gapMs, QString field)
        : m_window(window), m_keys(keys), m_design(design), m_gapMs(gapMs),
          m_field(std::move(field)) {
        connect(&window, &cv::library::CvLibrary::previewLoaded, this,
                [this](bool ok) { loaded(ok); });
    }
    int failures() const { return m_failures; }

private:
    void loaded(bool ok) {
        if (!ok)
            ++m_failures;
        if (!m_started) {
            m_started = true;
            m_window.selectNumber(1);
            m_window.selectDesign(m_design);
            if (auto* tabs = m_window.findChild<QTabWidget*>(u"sideTabs"_s))
                tabs->setCurrentIndex(1);
            m_target = m_window.form()->findChild<QWidget*>(m_field);
            if (!m_target) {
                std::fprintf(stderr, "no field %s\n", qPrintable(m_field));
                QCoreApplication::exit(2);
                return;
            }
            m_target->setFocus(Qt::OtherFocusReason);
            QTimer::singleShot(1000, this, [this] { press(); });
            return;
        }
        if (!m_awaiting)
            return; // a load nobody asked for
        m_awaiting = false;
        const double ms = double(m_clock.nsecsElapsed()) / 1e6;
        if (m_done >= kWarmUp) {
            m_times.push_back(ms);
            std::printf("key %d ms %.2f\n", m_done - kWarmUp + 1, ms);
        }
        ++m_done;
        if (m_done >= kWarmUp + m_keys) {
            std::printf("key to preview  median %.2f ms  p10 %.2f  p90 %.2f  (%zu keys)\n",
                        percentile(m_times, 0.5), percentile(m_times, 0.1),
                        percentile(m_times, 0.9), m_times.size());
            QCoreApplication::exit(m_failures ? 1 : 0);
            return;
        }
        QTimer::singleShot(m_gapMs, this, [this] { press(); });
    }

    // A letter, then Backspace, and so on: each key changes the page, in
    // designs 1 to 3 too (a field longer than the record keeps would not).
    void press() {
        const bool letter = m_done % 2 == 0;
        const Qt::Key key = letter ? Qt::Key_unknown : Qt::Key_Backspace;
        const QString text = letter ? u"ب"_s : QString();
        m_awaiting = true;
        m_clock.start();
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(m_target, &down);
        QApplication::sendEvent(m_target, &up);
    }

    static constexpr int kWarmUp = 3;
    cv::library::CvLibrary& m_window;
    int m_keys;
    int m_design;
    int m_gapMs;
    QString m_field;
    QWidget* m_target = nullptr;
    bool m_started = false;
    bool m_awaiting = false;
    int m_done = 0;
    int m_failures = 0;
    QElapsedTimer m_clock;
    std::vector<double> m_times;
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_library_typing HELPER_FOLDER PROGRAM_FOLDER [KEYS] "
                             "[DESIGN] [GAP_MS] [FIELD]\n");
        return 2;
    }
    cv::library::prepareForPreview();
    QApplication app(argc, argv);
    cv::library::setUpLibraryApplication(app);
    const QString helpers = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const int keys = argc > 3 ? std::atoi(argv[3]) : 40;
    const int design = argc > 4 ? std::atoi(argv[4]) : 5;
    const int gap = argc > 5 ? std::atoi(argv[5]) : 300;
    const QString field = argc > 6 ? QString::fromLocal8Bit(argv[6]) : u"person_name"_s;
    cv::library::CvLibrary window(folder, helpers);
    TypingRun run(window, keys, design, gap, field);
    window.resize(1024, 720);
    window.show();
    window.startPreview();
    return app.exec();
}
