#pragma once

// FrameTrace: what the main thread and the X server did up to each frame a Qt Quick window drew,
// so a late frame tells whether the program worked through the gap or was not running. At each
// frameSwapped it reads the main thread's processor time and its wait for a processor (the
// kernel's schedstat, in ns), the same of the X server's process, the garbage collections of the
// QML engine so far (a JavaScript-owned sentinel object that each collection frees), and the
// frame's sync and render times, and whether an expose drew it. Bench code only: the software
// renderer draws on the main thread, where all this runs.

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QJSEngine>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace korvane::bench {

// Reads a task's schedstat: its time on a processor and its time waiting for one, in ns.
class SchedStat {
public:
    explicit SchedStat(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    SchedStat(const SchedStat&) = delete;
    SchedStat& operator=(const SchedStat&) = delete;
    ~SchedStat() {
        if (fd_ >= 0)
            ::close(fd_);
    }

    struct Times {
        std::int64_t runNs = 0;
        std::int64_t waitNs = 0;
    };
    Times read() const {
        char text[128] = {};
        Times times;
        if (fd_ < 0 || ::pread(fd_, text, sizeof text - 1, 0) <= 0)
            return times;
        long long run = 0;
        long long wait = 0;
        if (std::sscanf(text, "%lld %lld", &run, &wait) == 2)
            times = {run, wait};
        return times;
    }

private:
    int fd_;
};

class FrameTrace : public QObject {
public:
    using Clock = std::chrono::steady_clock;

    struct Frame {
        Clock::time_point at;
        SchedStat::Times main;
        SchedStat::Times server;
        int collections = 0;
        // The main thread's page faults that read a file (a page of the program or of a library
        // that the kernel had dropped).
        long majorFaults = 0;
        double syncMs = 0;
        double renderMs = 0;
        // From the frame before's swap to this frame's sync: the animation tick and what else
        // the loop ran, or its sleep.
        double beforeSyncMs = 0;
        // Whether the window drew it to answer the X server's expose of part of it, not an update
        // that a change asked for.
        bool onExpose = false;
    };

    // Traces `window`'s frames in `engine` from now on; `serverPid` is the X server's (0: none).
    FrameTrace(QQuickWindow& window, QJSEngine& engine, pid_t serverPid)
        : engine_(&engine),
          main_("/proc/thread-self/schedstat"),
          server_(serverPid > 0 ? "/proc/" + std::to_string(serverPid) + "/schedstat" : "") {
        connect(
            &window, &QQuickWindow::beforeSynchronizing, this,
            [this] { syncStart_ = Clock::now(); }, Qt::DirectConnection);
        connect(
            &window, &QQuickWindow::afterSynchronizing, this, [this] { syncEnd_ = Clock::now(); },
            Qt::DirectConnection);
        connect(
            &window, &QQuickWindow::beforeRendering, this, [this] { renderStart_ = Clock::now(); },
            Qt::DirectConnection);
        connect(
            &window, &QQuickWindow::afterRendering, this, [this] { renderEnd_ = Clock::now(); },
            Qt::DirectConnection);
        connect(
            &window, &QQuickWindow::frameSwapped, this, [this] { record(); }, Qt::DirectConnection);
        window.installEventFilter(this);
        plantSentinel();
    }

    const std::vector<Frame>& frames() const { return frames_; }
    // The garbage collections so far.
    int collections() const { return collections_; }
    void forget() { frames_.clear(); }

    static double msBetween(Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    }

protected:
    // The software renderer draws the window while it delivers the expose.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose)
            exposing_ = true;
        else if (event->type() == QEvent::UpdateRequest)
            exposing_ = false;
        return QObject::eventFilter(watched, event);
    }

private:
    // A JavaScript-owned object nothing refers to: the next collection frees it.
    void plantSentinel() {
        auto* sentinel = new QObject;
        connect(sentinel, &QObject::destroyed, this, [this] {
            ++collections_;
            plantSentinel();
        });
        engine_->newQObject(sentinel);
    }

    void record() {
        const auto now = Clock::now();
        Frame frame;
        frame.at = now;
        frame.main = main_.read();
        frame.server = server_.read();
        frame.collections = collections_;
        rusage usage{};
        if (::getrusage(RUSAGE_THREAD, &usage) == 0)
            frame.majorFaults = usage.ru_majflt;
        frame.syncMs = msBetween(syncStart_, syncEnd_);
        frame.renderMs = msBetween(renderStart_, renderEnd_);
        frame.beforeSyncMs = lastSwap_ ? msBetween(*lastSwap_, syncStart_) : 0;
        frame.onExpose = exposing_;
        exposing_ = false;
        lastSwap_ = now;
        frames_.push_back(frame);
    }

    QPointer<QJSEngine> engine_;
    SchedStat main_;
    SchedStat server_;
    std::vector<Frame> frames_;
    int collections_ = 0;
    Clock::time_point syncStart_, syncEnd_, renderStart_, renderEnd_;
    std::optional<Clock::time_point> lastSwap_;
    bool exposing_ = false;
};

}  // namespace korvane::bench
