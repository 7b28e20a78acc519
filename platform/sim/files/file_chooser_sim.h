#pragma once

// FileChooserSim: a FileChooser in memory: it keeps each request with its answer callback, and
// the test answers the oldest one as the user would (picked paths, or cancel). Main thread.

#include <deque>
#include <utility>

#include "platform/files/file_chooser.h"

namespace korvane::platform {

class FileChooserSim final : public FileChooser {
public:
    void choose(const FileChooserRequest& request,
                std::function<void(std::vector<std::filesystem::path>)> done) override {
        requests.push_back(request);
        pending_.push_back(std::move(done));
    }

    // Whether a chooser is still open.
    bool isOpen() const { return !pending_.empty(); }
    // The user confirms the oldest open chooser with these paths (none: cancels it).
    void answer(std::vector<std::filesystem::path> chosen) {
        auto done = std::move(pending_.front());
        pending_.pop_front();
        done(std::move(chosen));
    }

    // Every request made, in order.
    std::vector<FileChooserRequest> requests;

private:
    std::deque<std::function<void(std::vector<std::filesystem::path>)>> pending_;
};

}  // namespace korvane::platform
