#include "assistant/island_chat/island_chat_answer_copies.h"

#include "core/scheduling/scheduler.h"
#include "platform/input/pasteboard.h"

namespace korvane {

void IslandChatAnswerCopies::copy(const Uuid& answer, std::string_view text) {
    pasteboard_.writeText(text);
    set(answer, true);
    // Each press ends its own look; none cancels an earlier one.
    resets_.push_back(timers_.after(kCopiedFor, [this, answer] { set(answer, false); }));
}

void IslandChatAnswerCopies::set(const Uuid& answer, bool copied) {
    const bool changed = copied ? copied_.insert(answer).second : copied_.erase(answer) > 0;
    if (changed && onChange)
        onChange(answer);
}

}  // namespace korvane
