#pragma once

// IslandChatItem: one row of the chat page's conversation: a line the user put into the chat (a
// typed question or a picture) or an answer of the engine. The conversation lists them by date,
// a line before an answer of the same instant, and otherwise in the order the chat holds them.
// Its entries, where the reader's steps stop, are the rows that begin an exchange: the first
// row and every row after an answer. Plain values, any thread.

#include <cstddef>
#include <variant>
#include <vector>

#include "assistant/coordinator/assistant_answer.h"
#include "assistant/coordinator/assistant_utterance.h"

namespace korvane {

struct IslandChatItem {
    std::variant<AssistantUtterance, AssistantAnswer> payload;

    bool isReply() const { return std::holds_alternative<AssistantAnswer>(payload); }
    const Uuid& id() const;

    // The utterances, then the answers, sorted stably by date, a line first at equal dates.
    static std::vector<IslandChatItem> items(const std::vector<AssistantUtterance>& utterances,
                                             const std::vector<AssistantAnswer>& answers);
    // The ids of the rows that begin an exchange, in order.
    static std::vector<Uuid> entries(const std::vector<IslandChatItem>& items);
};

// Index 0, then i + 1 for every reply at an index i below the last; empty for no rows.
std::vector<std::size_t> islandChatEntryStarts(const std::vector<bool>& isReply);

}  // namespace korvane
