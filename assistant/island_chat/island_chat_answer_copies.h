#pragma once

// IslandChatAnswerCopies: the copy buttons of the chat page's answer rows. Copying puts an
// answer's text on the clipboard as plain text and shows the row as copied for 1.5 seconds; each
// press ends its own look, so after two quick presses the look ends 1.5 seconds after the first
// and is ended once more after the second. The look belongs to the answer's id, so it survives
// the conversation's redraws. Main thread; the pasteboard and the timers outlive it.

#include <functional>
#include <set>
#include <string_view>
#include <vector>

#include "core/time/clock.h"
#include "core/observable.h"
#include "core/uuid.h"

namespace korvane {

class Scheduler;
namespace platform {
class Pasteboard;
}

class IslandChatAnswerCopies {
public:
    static constexpr Duration kCopiedFor = std::chrono::milliseconds(1500);

    IslandChatAnswerCopies(platform::Pasteboard& pasteboard, Scheduler& timers)
        : pasteboard_(pasteboard), timers_(timers) {}

    void copy(const Uuid& answer, std::string_view text);
    bool copied(const Uuid& answer) const { return copied_.contains(answer); }

    // Told the id of a row whose look changed.
    std::function<void(const Uuid&)> onChange;

private:
    void set(const Uuid& answer, bool copied);

    platform::Pasteboard& pasteboard_;
    Scheduler& timers_;
    std::set<Uuid> copied_;
    std::vector<Subscription> resets_;
};

}  // namespace korvane
