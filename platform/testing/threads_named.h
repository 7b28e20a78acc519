#pragma once

// The ids of this process's threads that carry `name` (their /proc comm, at most 15 characters).
// A test that checks a thread is started only when its service first works compares two of these
// sets: a thread that ended just before may still be listed, a new one has an id not seen before.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <thread>

#include "core/testing/event_deadline.h"

namespace korvane::platform::testing {

inline std::set<int> threadsNamed(std::string_view name) {
    std::set<int> ids;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::string comm;
        std::getline(std::ifstream(task.path() / "comm"), comm);
        if (comm == name)
            ids.insert(std::stoi(task.path().filename().string()));
    }
    return ids;
}

// Whether `now` holds an id that `before` does not.
inline bool hasNewThread(const std::set<int>& before, const std::set<int>& now) {
    for (const int id : now)
        if (!before.count(id))
            return true;
    return false;
}

// Whether every thread in `ids` has left the process list. A joined thread may stay listed for a
// moment while the kernel finishes its exit, so this looks again until `within` has passed.
inline bool threadsEnd(const std::set<int>& ids, std::string_view name,
                       std::chrono::seconds within = korvane::testing::kEventDeadline) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    for (;;) {
        const std::set<int> now = threadsNamed(name);
        bool listed = false;
        for (const int id : ids)
            listed = listed || now.count(id) > 0;
        if (!listed)
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::yield();
    }
}

}  // namespace korvane::platform::testing
