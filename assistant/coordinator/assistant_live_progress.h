#pragma once

// AssistantLiveProgress: what a running answer shows before it is finished: what a streaming
// engine is doing now, the text received so far, and a note while the run is retried. Plain
// values, any thread.

#include <optional>
#include <string>

namespace korvane {

struct AssistantLiveProgress {
    std::optional<std::string> activity{};
    std::string text{};
    std::optional<std::string> retry{};

    bool operator==(const AssistantLiveProgress&) const = default;
};

}  // namespace korvane
