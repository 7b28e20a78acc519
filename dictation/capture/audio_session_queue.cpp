#include "dictation/capture/audio_session_queue.h"

#include <atomic>

namespace korvane {

void AudioSessionQueue::enqueue(Operation operation, std::function<void()> finished) {
    std::weak_ptr<bool> alive = alive_;
    mainQueue_.post(
        [this, alive, entry = Entry{std::move(operation), std::move(finished)}]() mutable {
            if (!alive.lock())
                return;
            waiting_.push_back(std::move(entry));
            if (!running_)
                runNext();
        });
}

void AudioSessionQueue::runNext() {
    if (waiting_.empty())
        return;
    running_ = true;
    Entry entry = std::move(waiting_.front());
    waiting_.pop_front();
    std::weak_ptr<bool> alive = alive_;
    auto finished = std::make_shared<std::function<void()>>(std::move(entry.finished));
    auto called = std::make_shared<std::atomic<bool>>(false);
    entry.operation([this, &queue = mainQueue_, alive, finished, called] {
        if (called->exchange(true))
            return;  // a second call of `done` finishes nothing more
        queue.post([this, alive, finished] {
            if (!alive.lock())
                return;
            running_ = false;
            if (*finished)
                (*finished)();
            runNext();
        });
    });
}

}  // namespace korvane
