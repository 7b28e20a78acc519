#include "assistant/island_chat/island_chat_item.h"

#include <algorithm>
#include <tuple>

namespace korvane {

const Uuid& IslandChatItem::id() const {
    return std::visit([](const auto& row) -> const Uuid& { return row.id; }, payload);
}

std::vector<IslandChatItem> IslandChatItem::items(const std::vector<AssistantUtterance>& utterances,
                                                  const std::vector<AssistantAnswer>& answers) {
    struct Keyed {
        WallTime date;
        int rank;
        IslandChatItem item;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(utterances.size() + answers.size());
    for (const AssistantUtterance& utterance : utterances)
        keyed.push_back({utterance.date, 0, {utterance}});
    for (const AssistantAnswer& answer : answers)
        keyed.push_back({answer.date, 1, {answer}});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return std::tie(a.date, a.rank) < std::tie(b.date, b.rank);
    });
    std::vector<IslandChatItem> sorted;
    sorted.reserve(keyed.size());
    for (Keyed& entry : keyed)
        sorted.push_back(std::move(entry.item));
    return sorted;
}

std::vector<std::size_t> islandChatEntryStarts(const std::vector<bool>& isReply) {
    if (isReply.empty())
        return {};
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i + 1 < isReply.size(); ++i)
        if (isReply[i])
            starts.push_back(i + 1);
    return starts;
}

std::vector<Uuid> IslandChatItem::entries(const std::vector<IslandChatItem>& items) {
    std::vector<bool> replies;
    replies.reserve(items.size());
    for (const IslandChatItem& item : items)
        replies.push_back(item.isReply());
    std::vector<Uuid> ids;
    for (const std::size_t index : islandChatEntryStarts(replies))
        ids.push_back(items[index].id());
    return ids;
}

}  // namespace korvane
