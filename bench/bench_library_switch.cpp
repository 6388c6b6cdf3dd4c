// The CV library's preview switch: the window opened on a program folder that
// holds at least two CVs (bench/library_switch.sh makes it with cvtool), the
// first preview awaited, then the selection moved between CV 1 and CV 2 again
// and again, as a click on the list does. Each switch is timed from the
// selection change to the preview's page loaded (the window's previewLoaded
// signal, which follows the view's load and its font wait), and split into
// what the window does before it returns to the event loop (the CV's page
// built and handed to the view, the actions updated), the view's load (until
// the view's own loadFinished) and the wait for the page's fonts that follows
// it (until previewLoaded). Prints one line per switch, "switch N CV ms
// TOTAL WINDOW LOAD FONTS BYTES" (BYTES: the size of the page shown), then the
// median and spread of each part, over every switch and by the CV switched to.
//
// Usage: bench_library_switch HELPER_FOLDER PROGRAM_FOLDER [SWITCHES] [DESIGN]
//        [WARM_UP] [GAP_MS]
// HELPER_FOLDER: where the preview module and cvtool-pdf are (the build
// folder). SWITCHES (default 40) are timed after WARM_UP (default 4) untimed
// ones; GAP_MS (default 100) is the pause after each load, as between two
// clicks. DESIGN (default 5) is chosen before the first switch.
//
// Only what the window offers its tests is used (selectNumber, selectDesign,
// previewLoaded, the preview's widget and its shown bytes), and the view's
// loadFinished is reached by its name, without WebEngine's headers, so that
// the same source builds against an older library.
#include "library/cv_library.h"
#include "library/library_application.h"
#include "platform/arabic_ui.h"

#include "library/page_preview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

struct Spread {
    double median = 0;
    double low = 0;  // the 10th percentile
    double high = 0; // the 90th percentile
    double minimum = 0;
    double maximum = 0;
};

double percentile(const std::vector<double>& sorted, double p) {
    // The nearest rank.
    const auto rank = size_t(std::max(0.0, p * double(sorted.size()) - 1e-9));
    return sorted[std::min(rank, sorted.size() - 1)];
}

Spread spreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    Spread s;
    if (values.empty())
        return s;
    const size_t n = values.size();
    s.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    s.low = percentile(values, 0.1);
    s.high = percentile(values, 0.9);
    s.minimum = values.front();
    s.maximum = values.back();
    return s;
}

void printSpread(const char* what, const std::vector<double>& values) {
    const Spread s = spreadOf(values);
    std::printf("%-14s median %8.2f ms  p10 %8.2f  p90 %8.2f  min %8.2f  max %8.2f\n", what,
                s.median, s.low, s.high, s.minimum, s.maximum);
}

// The parts of one switch, in milliseconds.
struct Parts {
    std::vector<double> total;
    std::vector<double> window;
    std::vector<double> load;
    std::vector<double> fonts;
};

// Drives the switches: each load that is awaited moves the run on a step.
class SwitchRun : public QObject {
    Q_OBJECT
public:
    SwitchRun(cv::library::CvLibrary& window, int switches, int design, int warmUp, int gapMs)
        : m_window(window), m_switches(switches), m_design(design), m_warmUp(warmUp),
          m_gapMs(gapMs) {
        QObject::connect(&window, &cv::library::CvLibrary::previewLoaded, this,
                         [this](bool ok) { onLoaded(ok); });
    }

    int failures() const { return m_failures; }

private slots:
    // The view's own loadFinished(bool), before the font wait.
    void onViewLoaded(bool) {
        if (m_awaiting && m_viewLoadedNs < 0)
            m_viewLoadedNs = m_clock.nsecsElapsed();
    }

private:
    enum class Stage { FirstPreview, Design, Switching, Done };

    void watchView() {
        cv::library::PagePreview* preview = m_window.preview();
        if (!preview || !QObject::connect(preview->widget(), SIGNAL(loadFinished(bool)), this,
                                          SLOT(onViewLoaded(bool))))
            std::fprintf(stderr, "the view's loadFinished cannot be watched\n");
    }

    void onLoaded(bool ok) {
        if (!ok)
            ++m_failures;
        switch (m_stage) {
        case Stage::FirstPreview:
            watchView();
            if (m_window.selectedDesign() != m_design) {
                m_stage = Stage::Design;
                m_window.selectDesign(m_design);
                if (m_window.selectedDesign() == m_design)
                    return; // its page is on its way
                std::fprintf(stderr, "no design %d\n", m_design);
                stop(1);
                return;
            }
            [[fallthrough]];
        case Stage::Design:
            m_stage = Stage::Switching;
            nextSwitchSoon();
            return;
        case Stage::Switching:
            if (!m_awaiting)
                return; // a load nobody asked for (the data file's watch)
            record();
            m_awaiting = false;
            if (m_done >= m_warmUp + m_switches) {
                stop(0);
                return;
            }
            nextSwitchSoon();
            return;
        case Stage::Done:
            return;
        }
    }

    void stop(int status) {
        if (status != 0)
            ++m_failures;
        m_stage = Stage::Done;
        QCoreApplication::exit(status);
    }

    void nextSwitchSoon() {
        QTimer::singleShot(m_gapMs, this, [this] { switchOnce(); });
    }

    void switchOnce() {
        m_target = m_window.selectedNumber() == 1 ? 2 : 1;
        m_awaiting = true;
        m_viewLoadedNs = -1;
        m_clock.start();
        m_window.selectNumber(m_target);
        // The list's change is handled at once: by now the window has built
        // the page and handed it to the view.
        m_windowNs = m_clock.nsecsElapsed();
        if (m_window.selectedNumber() != m_target) {
            std::fprintf(stderr, "CV %lld could not be selected\n",
                         static_cast<long long>(m_target));
            stop(1);
        }
    }

    void record() {
        const qint64 totalNs = m_clock.nsecsElapsed();
        ++m_done;
        if (m_done <= m_warmUp)
            return;
        const double total = double(totalNs) / 1e6;
        const double window = double(m_windowNs) / 1e6;
        // Without the view's own signal the whole load counts as the load.
        const double loaded = m_viewLoadedNs >= 0 ? double(m_viewLoadedNs) / 1e6 : total;
        const qsizetype bytes = m_window.preview() ? m_window.preview()->shownBytes().size() : 0;
        for (Parts* parts : {&m_all, &m_byCv[m_target]}) {
            parts->total.push_back(total);
            parts->window.push_back(window);
            parts->load.push_back(loaded - window);
            parts->fonts.push_back(total - loaded);
        }
        std::printf("switch %d %lld ms %.2f %.2f %.2f %.2f %lld\n", m_done - m_warmUp,
                    static_cast<long long>(m_target), total, window, loaded - window,
                    total - loaded, static_cast<long long>(bytes));
        if (m_done == m_warmUp + m_switches)
            summarise();
        std::fflush(stdout);
    }

    void summarise() const {
        const auto print = [](const char* prefix, const Parts& parts) {
            const std::string p(prefix);
            printSpread((p + "switch").c_str(), parts.total);
            printSpread((p + "window").c_str(), parts.window);
            printSpread((p + "load").c_str(), parts.load);
            printSpread((p + "fonts").c_str(), parts.fonts);
        };
        print("", m_all);
        for (const auto& [number, parts] : m_byCv) {
            const std::string prefix = "to " + std::to_string(number) + ": ";
            print(prefix.c_str(), parts);
        }
    }

    cv::library::CvLibrary& m_window;
    const int m_switches;
    const int m_design;
    const int m_warmUp;
    const int m_gapMs;
    Stage m_stage = Stage::FirstPreview;
    bool m_awaiting = false;
    int m_done = 0;
    int m_failures = 0;
    qsizetype m_target = 0;
    QElapsedTimer m_clock;
    qint64 m_windowNs = 0;
    qint64 m_viewLoadedNs = -1;
    Parts m_all;
    std::map<qsizetype, Parts> m_byCv;
};

int argumentOr(int argc, char* argv[], int index, int fallback) {
    return argc > index ? std::atoi(argv[index]) : fallback;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_library_switch HELPER_FOLDER PROGRAM_FOLDER [SWITCHES] "
                             "[DESIGN] [WARM_UP] [GAP_MS]\n");
        return 2;
    }
    const int switches = argumentOr(argc, argv, 3, 40);
    const int design = argumentOr(argc, argv, 4, 5);
    const int warmUp = argumentOr(argc, argv, 5, 4);
    const int gapMs = argumentOr(argc, argv, 6, 100);
    if (switches < 1 || warmUp < 0 || gapMs < 0) {
        std::fprintf(stderr, "SWITCHES must be at least 1, WARM_UP and GAP_MS at least 0\n");
        return 2;
    }
    cv::library::prepareForPreview();
    QApplication app(argc, argv);
    cv::installArabicTranslation(app);
    cv::library::useWindowFont();
    cv::library::CvLibrary window(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[1]));
    if (window.snapshot().cvs.size() < 2) {
        std::fprintf(stderr, "the folder holds fewer than two CVs\n");
        return 1;
    }
    SwitchRun run(window, switches, design, warmUp, gapMs);
    window.show();
    const int status = app.exec();
    if (run.failures() > 0)
        std::fprintf(stderr, "%d loads failed\n", run.failures());
    return status != 0 ? status : (run.failures() > 0 ? 1 : 0);
}

#include "bench_library_switch.moc"
