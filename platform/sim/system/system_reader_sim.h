#pragma once

// SystemReaderSim: a system reader for tests and previews. Each reading is the next one the test
// queued, or (once they are used up) the last one again with its time moved on by two seconds,
// so a monitor always sees the machine go on. It counts readings and sensor releases. Safe from
// any thread (tests read it from their own while the monitor's queue calls it).

#include <deque>
#include <mutex>

#include "platform/system/system_reader.h"

namespace korvane::platform {

class SystemReaderSim final : public SystemReader {
public:
    void queue(SystemReading reading) {
        std::lock_guard lock(mutex_);
        queued_.push_back(std::move(reading));
    }

    SystemReading read() override {
        std::lock_guard lock(mutex_);
        ++reads_;
        if (!queued_.empty()) {
            last_ = std::move(queued_.front());
            queued_.pop_front();
        } else {
            last_.time += 2;
        }
        return last_;
    }
    void releaseSensors() override {
        std::lock_guard lock(mutex_);
        ++releases_;
    }

    int reads() const {
        std::lock_guard lock(mutex_);
        return reads_;
    }
    int releases() const {
        std::lock_guard lock(mutex_);
        return releases_;
    }

private:
    mutable std::mutex mutex_;
    std::deque<SystemReading> queued_;
    SystemReading last_;
    int reads_ = 0;
    int releases_ = 0;
};

}  // namespace korvane::platform
