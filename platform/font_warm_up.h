// Reads the desktop's fonts on a second thread while the main thread
// connects to the display and builds its window.
//
// Loading fontconfig's configuration and filling Qt's font database take a
// third of a window's start-up on a desktop with a few hundred fonts, and
// the main thread needs them only when it first measures text. The first
// step needs nothing of Qt and runs while the QApplication is made; the
// second runs once the application's fonts are set, under Qt's own font
// database lock, so a main thread that measures text meanwhile simply waits
// for it. The fonts found, and so every pixel drawn, are the same as without
// it. On a machine with one core nothing is started.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace cv {

class FontWarmUp {
public:
    // Before the QApplication: starts loading the font configuration.
    FontWarmUp();
    // Waits for the thread (see finish()).
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Once the QApplication exists and the application's fonts and font
    // substitutions are set: fills Qt's font database on the thread. Waits
    // until the font configuration is loaded, so that the two threads never
    // both load it.
    void fillFontDatabase();
    // Waits for the thread; it is told to stop if fillFontDatabase() was never
    // called. Must come before the QApplication is destroyed.
    void finish();

    // What the thread has done, read after finish(): whether it loaded
    // fontconfig's configuration (false where the program does not load it
    // itself, or no thread ran), and how many font families it found when it
    // filled Qt's font database (0 when it did not fill it).
    struct Work {
        bool configurationLoaded = false;
        long long familiesFound = 0;
    };
    Work work() const;

private:
    enum class Order { None, FillDatabase, Stop };
    void run();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool configurationLoaded_ = false;
    Order order_ = Order::None;
    Work work_;
    std::thread thread_;
};

} // namespace cv
