#pragma once

// LogCapture: while it lives, the process's log lines go to memory instead of the journal, so a
// test can read what was logged; the previous sink comes back when it is destroyed. Lines may be
// written from any thread. Test code only.

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/logger.h"

namespace korvane::testing {

class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string subsystem, category, message;
    };

    // Keeps every line, or with `category` only the lines of that category.
    explicit LogCapture(std::optional<std::string> category = std::nullopt)
        : sink_(std::make_shared<Sink>(std::move(category))), previous_(setLogSink(sink_)) {}
    ~LogCapture() { setLogSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> lines() const {
        std::lock_guard lock(sink_->mutex);
        return sink_->lines;
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> result;
        for (auto& line : lines())
            result.push_back(std::move(line.message));
        return result;
    }
    void clear() {
        std::lock_guard lock(sink_->mutex);
        sink_->lines.clear();
    }

private:
    struct Sink final : LogSink {
        explicit Sink(std::optional<std::string> category) : category(std::move(category)) {}
        void write(LogLevel level, std::string_view subsystem, std::string_view lineCategory,
                   std::string_view message) override {
            if (category && lineCategory != *category)
                return;
            std::lock_guard lock(mutex);
            lines.push_back({level, std::string(subsystem), std::string(lineCategory),
                             std::string(message)});
        }
        const std::optional<std::string> category;
        mutable std::mutex mutex;
        std::vector<Line> lines;
    };

    std::shared_ptr<Sink> sink_;
    std::shared_ptr<LogSink> previous_;
};

}  // namespace korvane::testing
