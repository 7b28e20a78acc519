#pragma once

// AssistantUtterance: one entry of a conversation's transcript: a final line that you (the
// microphone) or they (the system audio) said, or a picture added to the conversation. A picture
// of a reopened session starts as a placeholder naming the stored picture and gets its image
// when it is loaded. Plain values, any thread.

#include <optional>
#include <string>

#include "capture/screenshots/assistant/assistant_screenshot.h"
#include "core/time/clock.h"
#include "core/uuid.h"

namespace korvane {

struct AssistantSessionLine;

struct AssistantUtterance {
    enum class Speaker {
        you,   // the microphone, and every picture
        them,  // the system audio
    };

    Uuid id = Uuid::random();
    Speaker speaker = Speaker::you;
    std::string text;  // empty for a picture
    WallTime date;
    std::optional<AssistantScreenshot> screenshot;
    bool isScreenshotPlaceholder = false;
    // The stored picture a placeholder loads; kept after it has loaded.
    std::optional<Uuid> restoredScreenshotID;

    // A final spoken line of one side.
    static AssistantUtterance spoken(Speaker speaker, std::string text, WallTime date);
    // A picture added now, from the ask bar or a screen capture.
    static AssistantUtterance picture(AssistantScreenshot screenshot, WallTime now);
    // A saved line rebuilt with a new id: a spoken line, or a placeholder of its stored picture.
    static AssistantUtterance restored(const AssistantSessionLine& line);

    bool isPicture() const { return screenshot.has_value() || isScreenshotPlaceholder; }

    // Pictures compare by their id, as picture records do everywhere else.
    friend bool operator==(const AssistantUtterance& a, const AssistantUtterance& b);
};

}  // namespace korvane
