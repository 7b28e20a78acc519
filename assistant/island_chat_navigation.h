#pragma once

// IslandChatNavigation: where the island's chat page stands: the list of earlier chats or the
// composer, whether the reading view follows the newest answer, and the stepper that moves the
// reading view from question to question. The ask bar keeps one for the chat page it shows; the
// page publishes which steps are possible and listens for step requests. Main thread.

#include <optional>

#include "core/observable.h"

namespace korvane {

struct IslandChatSteps {
    // Which ways the reading view can move now.
    struct Available {
        bool scrolls = false;
        bool previous = false;
        bool next = false;
        bool operator==(const Available&) const = default;
    };
    enum class Direction { previous, next };
};

struct IslandChatReading {
    // The reading view keeps the newest answer in sight.
    Observable<bool> followsLatest{true};
};

struct IslandChatStepper {
    Observable<IslandChatSteps::Available> available;
    // Each request is announced, even when it repeats the last one; none before the first.
    Observable<std::optional<IslandChatSteps::Direction>> requests;

    void request(IslandChatSteps::Direction direction) { requests.assign(direction); }
};

struct IslandChatNavigation {
    // The list of earlier chats shows instead of the composer.
    Observable<bool> showsHistory{false};
    IslandChatReading reading;
    IslandChatStepper stepper;
};

}  // namespace korvane
