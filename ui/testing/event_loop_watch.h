#pragma once

// EventLoopWatch: while held, checks that the main thread's event loop keeps answering, and ends
// the test process with a message when a call posted to it is not run within the event deadline.
// A test of input that must never hold the program (a field taking a 40 MB paste) then fails
// within a minute, where the hang itself (minutes in Qt's text layout) would hold the whole run
// until its time limit. The calls are posted one after another, each once the last has run; the
// watch's end runs the last one. Test code only; made and dropped on the main thread, which runs
// a Qt application.

#include <QCoreApplication>
#include <QMetaObject>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "core/testing/event_deadline.h"
#include "platform/testing/event_wait.h"

namespace korvane::testing {

class EventLoopWatch {
public:
    explicit EventLoopWatch(std::string what)
        : state_(std::make_shared<State>()),
          watcher_([state = state_, what = std::move(what)] { watch(*state, state, what); }) {}
    ~EventLoopWatch() {
        platform::testing::processEventsUntil([this] {
            std::lock_guard lock(state_->mutex);
            return state_->answered == state_->posted;
        });
        {
            std::lock_guard lock(state_->mutex);
            state_->stopped = true;
        }
        state_->changed.notify_all();
        watcher_.join();
    }
    EventLoopWatch(const EventLoopWatch&) = delete;
    EventLoopWatch& operator=(const EventLoopWatch&) = delete;

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        std::uint64_t posted = 0;
        std::uint64_t answered = 0;
        bool stopped = false;
    };

    static void watch(State& state, const std::shared_ptr<State>& shared, const std::string& what) {
        std::unique_lock lock(state.mutex);
        while (!state.stopped) {
            const std::uint64_t call = ++state.posted;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [shared, call] {
                    std::lock_guard answer(shared->mutex);
                    shared->answered = call;
                    shared->changed.notify_all();
                },
                Qt::QueuedConnection);
            if (!state.changed.wait_for(lock, kEventDeadline,
                                        [&] { return state.stopped || state.answered == call; })) {
                std::fprintf(stderr, "%s held the main thread past the event deadline\n",
                             what.c_str());
                std::fflush(stderr);
                std::abort();
            }
            // A pause between calls, so that the loop is not kept busy with them.
            state.changed.wait_for(lock, std::chrono::milliseconds(10),
                                   [&] { return state.stopped; });
        }
    }

    std::shared_ptr<State> state_;
    std::thread watcher_;
};

}  // namespace korvane::testing
