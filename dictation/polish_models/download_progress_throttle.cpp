#include "dictation/polish_models/download_progress_throttle.h"

#include "core/scheduling/executor.h"
#include "core/scheduling/thread_name.h"

namespace korvane {

ThrottledProgress::ThrottledProgress(Executor& mainQueue, std::function<void(double)> onMainQueue,
                                     Clock::duration interval,
                                     std::function<Clock::time_point()> now, bool ticker)
    : mainQueue_(mainQueue),
      onMainQueue_(std::move(onMainQueue)),
      interval_(interval),
      now_(now ? std::move(now) : [] { return Clock::now(); }) {
    if (!ticker)
        return;
    ticker_ = std::thread([this] {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            wake_.wait_for(lock, interval_);
            if (stopping_)
                break;
            lock.unlock();
            tick();
            lock.lock();
        }
    });
    nameThread(ticker_, "download-ticks");
}

ThrottledProgress::~ThrottledProgress() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (ticker_.joinable())
        ticker_.join();
    std::lock_guard lock(mutex_);
    if (heldBack_)
        post(*heldBack_, now_());
}

void ThrottledProgress::report(double fraction) {
    const Clock::time_point now = now_();
    std::lock_guard lock(mutex_);
    if (fraction == lastFraction_ && lastPosted_) {
        // Nothing new to show (a chunk of no bytes, or the end told twice).
        heldBack_.reset();
        return;
    }
    const bool firstEnd = fraction >= 1.0 && !endPosted_;
    if (firstEnd || !lastPosted_ || now - *lastPosted_ >= interval_) {
        post(fraction, now);
        return;
    }
    heldBack_ = fraction;
}

void ThrottledProgress::tick() {
    const Clock::time_point now = now_();
    std::lock_guard lock(mutex_);
    if (heldBack_ && (!lastPosted_ || now - *lastPosted_ >= interval_))
        post(*heldBack_, now);
}

// Called with the mutex held, so that posts leave in the order of their fractions.
void ThrottledProgress::post(double fraction, Clock::time_point at) {
    lastPosted_ = at;
    lastFraction_ = fraction;
    heldBack_.reset();
    if (fraction >= 1.0)
        endPosted_ = true;
    mainQueue_.post([handler = onMainQueue_, fraction] { handler(fraction); });
}

}  // namespace korvane
