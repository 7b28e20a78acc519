#pragma once

// IslandChatNavigation: where the island's chat page stands: the list of earlier chats or the
// conversation, the reading (which chat was read, where, and whether the reader followed the
// newest message), and the stepper that moves the conversation from question to question. The
// ask bar keeps one for its whole life, so the page reopens where the reader left it; the
// conversation publishes which steps are possible and listens for step requests. Main thread.

#include <optional>

#include "assistant/island_chat/island_chat_steps.h"
#include "core/observable.h"
#include "core/uuid.h"

namespace korvane {

// A plain value: writing it (on every scrolled frame) tells nobody.
struct IslandChatReading {
    // The chat's active session when the reading was taken.
    std::optional<Uuid> session;
    // The conversation's vertical content offset when last seen.
    double offset = 0;
    // The reader was at the latest message (or pinned to it).
    bool followsLatest = true;
    bool operator==(const IslandChatReading&) const = default;

    // The offset to reopen `activeSession` at: only a reading taken in that same session away
    // from the latest message has one.
    std::optional<double> savedOffset(const std::optional<Uuid>& activeSession) const {
        if (followsLatest || !session || !activeSession || *session != *activeSession)
            return std::nullopt;
        return offset;
    }
};

struct IslandChatStepper {
    // Assigned only when one of its values changes.
    Observable<IslandChatSteps::Available> available;
    // Each request is announced, even when it repeats the last one; none before the first. It
    // keeps no request for later listeners to act on.
    Observable<std::optional<IslandChatSteps::Direction>> requests;

    void request(IslandChatSteps::Direction direction) { requests.assign(direction); }
    // Sends `direction` only while it is available (the header's buttons and the step keys).
    bool requestIfAvailable(IslandChatSteps::Direction direction) {
        const IslandChatSteps::Available& now = available.get();
        if (!(direction == IslandChatSteps::Direction::previous ? now.previous : now.next))
            return false;
        request(direction);
        return true;
    }
};

struct IslandChatNavigation {
    // The list of earlier chats shows instead of the conversation.
    Observable<bool> showsHistory{false};
    IslandChatReading reading;
    IslandChatStepper stepper;
};

}  // namespace korvane
