#pragma once

// AssistantUtterance: one line of the assistant's live transcript: what you (the microphone) or
// they (the system audio) said, or a screenshot added to the conversation. Plain values.

#include <optional>
#include <string>

#include "capture/screenshots/assistant_screenshot.h"
#include "core/clock.h"

namespace korvane {

struct AssistantUtterance {
    enum class Speaker {
        you,   // the microphone
        them,  // the system audio
    };

    Speaker speaker = Speaker::you;
    std::string text;
    WallTime date;
    std::optional<AssistantScreenshot> screenshot;

    bool operator==(const AssistantUtterance&) const = default;
};

}  // namespace korvane
