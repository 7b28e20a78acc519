#pragma once

// EmojiService: the island's emoji picker: search, choice and insertion, with the keyboard taken
// (an X11 keyboard grab) while its page is open. The island starts its observation, hands the
// keyboard over as pages change, resets it and shows its reports as messages. The emoji
// subsystem provides the implementation; callers take the service by reference, so tests use the
// sim in testing/.
//
// Main thread.

#include <functional>

namespace korvane {

// The outcome of an emoji action that the island turns into a message (or a fold).
enum class EmojiReport { inserted, copied, copiedWithoutAccessibility, dismissed };

class EmojiService {
public:
    virtual ~EmojiService() = default;

    // Installed by the island.
    std::function<void(EmojiReport)> report;

    // Once: from then on, activating another application, sleep, the screens sleeping or the
    // session going inactive stop typing.
    virtual void startObserving() = 0;
    // Takes the keyboard unless another tool holds it.
    virtual void startTyping() = 0;
    // Releases the keyboard when the emoji page holds it.
    virtual void stopTyping() = 0;
    // Stops typing and clears a non-empty query and selection.
    virtual void reset() = 0;
};

}  // namespace korvane
