#include "platform/font_warm_up.h"

#include <QFontDatabase>
#include <QThread>

#if defined(CV_HAVE_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

namespace cv {

FontWarmUp::FontWarmUp() {
    // With one core (or one allowed to the process) the second thread would
    // only take turns with the first.
    if (QThread::idealThreadCount() >= 2)
        thread_ = std::thread([this] { run(); });
}

FontWarmUp::~FontWarmUp() {
    finish();
}

void FontWarmUp::run() {
    // Nothing of Qt until the order comes: the first thread that calls on Qt,
    // before the application object exists, becomes Qt's main thread.
#if defined(CV_HAVE_FONTCONFIG)
    // Qt's font database starts with the same call, which then finds the
    // configuration loaded.
    const bool loaded = FcInit() == FcTrue;
#else
    const bool loaded = false;
#endif
    std::unique_lock lock(mutex_);
    configurationLoaded_ = true;
    work_.configurationLoaded = loaded;
    changed_.notify_all();
    changed_.wait(lock, [this] { return order_ != Order::None; });
    if (order_ == Order::Stop)
        return;
    lock.unlock();
    const long long found = QFontDatabase::families().size();
    lock.lock();
    work_.familiesFound = found;
}

FontWarmUp::Work FontWarmUp::work() const {
    const std::lock_guard lock(mutex_);
    return work_;
}

void FontWarmUp::fillFontDatabase() {
    if (!thread_.joinable())
        return;
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return configurationLoaded_; });
    if (order_ == Order::None)
        order_ = Order::FillDatabase;
    changed_.notify_all();
}

void FontWarmUp::finish() {
    if (!thread_.joinable())
        return;
    {
        const std::lock_guard lock(mutex_);
        if (order_ == Order::None)
            order_ = Order::Stop;
        changed_.notify_all();
    }
    thread_.join();
}

} // namespace cv
