#pragma once

// ThrottledProgress: carries the progress reports of one polish-model transfer to the main queue,
// at most one per interval. The transfer reports after every chunk it writes, thousands of times
// a second on a fast link, and each report that reaches the main queue redraws the settings row;
// so a report passes at once only when the interval since the last one posted has run out, and a
// report held back is posted by a ticker thread once it has (the row never stays behind while the
// server pauses). The end of the file passes at once; what is still held back when the transfer
// ends is posted then.
//
// report() is called on the transfer's thread; the handler runs on the main queue. Destroying it
// stops the ticker and posts a held-back report.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace korvane {

class Executor;

class ThrottledProgress {
public:
    using Clock = std::chrono::steady_clock;

    // 60 ms: about 17 reports a second, so that with the first report and the end of the file a
    // transfer stays within 20 a second; more than the eye follows in a progress bar.
    static constexpr std::chrono::milliseconds kDefaultInterval{60};

    // `mainQueue` outlives the object. `now` reads the time (the steady clock when empty); with
    // `ticker` false no thread runs and tick() is the caller's (tests).
    ThrottledProgress(Executor& mainQueue, std::function<void(double)> onMainQueue,
                      Clock::duration interval = kDefaultInterval,
                      std::function<Clock::time_point()> now = {}, bool ticker = true);
    ~ThrottledProgress();
    ThrottledProgress(const ThrottledProgress&) = delete;
    ThrottledProgress& operator=(const ThrottledProgress&) = delete;

    // A new fraction of the whole file (0...1).
    void report(double fraction);
    // Posts the held-back report once the interval has run out; the ticker calls it.
    void tick();

private:
    void post(double fraction, Clock::time_point at);

    Executor& mainQueue_;
    std::function<void(double)> onMainQueue_;
    Clock::duration interval_;
    std::function<Clock::time_point()> now_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Clock::time_point> lastPosted_;
    double lastFraction_ = 0;
    std::optional<double> heldBack_;
    bool endPosted_ = false;
    bool stopping_ = false;
    std::thread ticker_;
};

}  // namespace korvane
