#pragma once

// The ids of this process's threads that carry `name` (their /proc comm, at most 15 characters).
// A test that checks a thread is started only when its service first works compares two of these
// sets: a thread that ended just before may still be listed, a new one has an id not seen before.

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>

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

}  // namespace korvane::platform::testing
