#pragma once

// FrameTrace: what the main thread and the X server did up to each frame a Qt Quick window drew,
// so a late frame tells whether the program worked through the gap or was not running. At each
// frameSwapped it reads the main thread's processor time and its wait for a processor (the
// kernel's schedstat, in ns), the same of the X server's process and of Qt's pool threads (the
// raster engine hands parts of large fills to QThreadPool::globalInstance() and the main thread
// waits for them) and of the QML engine's thread (which loads the types a view makes: a view made
// before they are loaded waits for them), the garbage collections of the QML engine so far (a
// JavaScript-owned sentinel object that each collection frees), the frame's sync and render times,
// how long the main thread slept in the render (waiting for the X server's reply to the backing
// store's sync, or for the pool threads) and the flush to the window that followed, and whether an
// expose drew it. Bench code only: the software renderer draws on the main thread, where all this
// runs.

#include <dirent.h>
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
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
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

// The summed schedstat of this process's threads of one name (their comm), those that have ended
// included: Qt's pool threads end after 30 s idle and new ones start.
class ThreadsSchedStat {
public:
    explicit ThreadsSchedStat(std::string name) : name_(std::move(name)) {}

    SchedStat::Times read() {
        findNewThreads();
        SchedStat::Times sum;
        for (auto& [id, thread] : threads_) {
            const SchedStat::Times now = thread.stat->read();
            // An ended thread reads nothing: its last times stay.
            if (now.runNs >= thread.last.runNs && now.runNs > 0)
                thread.last = now;
            sum.runNs += thread.last.runNs;
            sum.waitNs += thread.last.waitNs;
        }
        return sum;
    }
    int threads() const { return static_cast<int>(threads_.size()); }

private:
    struct Thread {
        std::unique_ptr<SchedStat> stat;
        SchedStat::Times last;
    };

    void findNewThreads() {
        DIR* tasks = ::opendir("/proc/self/task");
        if (!tasks)
            return;
        while (const dirent* entry = ::readdir(tasks)) {
            if (entry->d_name[0] == '.')
                continue;
            const int id = std::atoi(entry->d_name);
            if (threads_.count(id) || others_.count(id))
                continue;
            const std::string task = std::string("/proc/self/task/") + entry->d_name;
            char comm[32] = {};
            const int fd = ::open((task + "/comm").c_str(), O_RDONLY | O_CLOEXEC);
            const ssize_t length = fd >= 0 ? ::read(fd, comm, sizeof comm - 1) : 0;
            if (fd >= 0)
                ::close(fd);
            if (length > 0 && comm[length - 1] == '\n')
                comm[length - 1] = 0;
            if (name_ == comm)
                threads_[id] = {std::make_unique<SchedStat>(task + "/schedstat"), {}};
            else
                others_.insert(id);
        }
        ::closedir(tasks);
    }

    std::string name_;
    std::map<int, Thread> threads_;
    std::set<int> others_;
};

class FrameTrace : public QObject {
public:
    using Clock = std::chrono::steady_clock;

    struct Frame {
        Clock::time_point at;
        SchedStat::Times main;
        SchedStat::Times server;
        SchedStat::Times pool;    // Qt's pool threads, summed
        SchedStat::Times loader;  // the QML engine's thread, which loads the types of views
        int collections = 0;
        // The main thread's page faults that read a file (a page of the program or of a library
        // that the kernel had dropped).
        long majorFaults = 0;
        double syncMs = 0;
        double renderMs = 0;
        // Of the render, the main thread's sleep: neither on a processor nor waiting for one.
        double renderBlockedMs = 0;
        // From the render's end to the frame on screen: the backing store's flush to the window.
        double flushMs = 0;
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
            &window, &QQuickWindow::beforeRendering, this,
            [this] {
                renderStart_ = Clock::now();
                mainAtRenderStart_ = main_.read();
            },
            Qt::DirectConnection);
        connect(
            &window, &QQuickWindow::afterRendering, this,
            [this] {
                renderEnd_ = Clock::now();
                mainAtRenderEnd_ = main_.read();
            },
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
        frame.pool = pool_.read();
        frame.loader = loader_.read();
        frame.collections = collections_;
        rusage usage{};
        if (::getrusage(RUSAGE_THREAD, &usage) == 0)
            frame.majorFaults = usage.ru_majflt;
        frame.syncMs = msBetween(syncStart_, syncEnd_);
        frame.renderMs = msBetween(renderStart_, renderEnd_);
        const auto onProcessorOrReady = (mainAtRenderEnd_.runNs - mainAtRenderStart_.runNs) +
                                        (mainAtRenderEnd_.waitNs - mainAtRenderStart_.waitNs);
        frame.renderBlockedMs =
            std::max(0.0, frame.renderMs - static_cast<double>(onProcessorOrReady) / 1e6);
        frame.flushMs = msBetween(renderEnd_, now);
        frame.beforeSyncMs = lastSwap_ ? msBetween(*lastSwap_, syncStart_) : 0;
        frame.onExpose = exposing_;
        exposing_ = false;
        lastSwap_ = now;
        frames_.push_back(frame);
    }

    QPointer<QJSEngine> engine_;
    SchedStat main_;
    SchedStat server_;
    ThreadsSchedStat pool_{"Thread (pooled)"};
    ThreadsSchedStat loader_{"QQmlThread"};
    SchedStat::Times mainAtRenderStart_, mainAtRenderEnd_;
    std::vector<Frame> frames_;
    int collections_ = 0;
    Clock::time_point syncStart_, syncEnd_, renderStart_, renderEnd_;
    std::optional<Clock::time_point> lastSwap_;
    bool exposing_ = false;
};

}  // namespace korvane::bench
