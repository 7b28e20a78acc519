#include "settings/assistant/assistant_session_selection.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

namespace korvane {

AssistantSessionSelection AssistantSessionSelection::startingWith(Uuid id) {
    return {.ids = {id}, .anchor = id, .extended = {}, .isActive = true};
}

void AssistantSessionSelection::toggle(Uuid id) {
    isActive = true;
    if (!ids.erase(id))
        ids.insert(id);
    anchor = id;
    extended.clear();
}

namespace {

// The ids of a range in id order, each once.
std::vector<Uuid> selectionSortedIDs(std::vector<Uuid>::const_iterator first,
                                     std::vector<Uuid>::const_iterator last) {
    std::vector<Uuid> sorted(first, last);
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    return sorted;
}

}  // namespace

void AssistantSessionSelection::extend(Uuid to, const std::vector<Uuid>& visible) {
    const auto anchorAt =
        anchor ? std::find(visible.begin(), visible.end(), *anchor) : visible.end();
    const auto clickedAt = std::find(visible.begin(), visible.end(), to);
    if (anchorAt == visible.end() || clickedAt == visible.end()) {
        toggle(to);
        return;
    }
    isActive = true;
    const auto [first, last] = std::minmax(anchorAt, clickedAt);
    const std::vector<Uuid> range = selectionSortedIDs(first, last + 1);
    // Merged in id order and rebuilt from sorted runs, which costs time in proportion to the
    // sessions rather than a tree search per session. The previous range goes first, also ids
    // that a Ctrl-click selected inside it.
    std::vector<Uuid> kept;
    kept.reserve(ids.size());
    std::set_difference(ids.begin(), ids.end(), extended.begin(), extended.end(),
                        std::back_inserter(kept));
    std::vector<Uuid> merged;
    merged.reserve(kept.size() + range.size());
    std::set_union(kept.begin(), kept.end(), range.begin(), range.end(),
                   std::back_inserter(merged));
    ids = std::set<Uuid>(merged.begin(), merged.end());
    extended = std::set<Uuid>(range.begin(), range.end());
}

AssistantSessionSelection::Partition AssistantSessionSelection::partitionForDeletion(
    const std::vector<Uuid>& visible, const std::set<Uuid>& live) const {
    // The visible ids in id order with their places, walked beside the ticked ids (which a set
    // keeps in id order): one sort and two linear passes, however many sessions are ticked.
    std::vector<std::pair<Uuid, std::size_t>> byID;
    byID.reserve(visible.size());
    for (std::size_t place = 0; place < visible.size(); ++place)
        byID.emplace_back(visible[place], place);
    std::sort(byID.begin(), byID.end());
    std::vector<char> tickedAt(visible.size(), 0);
    // Ticked but not shown (hidden by a search, say), in id order, which is also the order of
    // their id texts.
    std::vector<Uuid> hidden;
    auto next = byID.begin();
    for (const Uuid& id : ids) {
        while (next != byID.end() && next->first < id)
            ++next;
        if (next == byID.end() || next->first != id) {
            hidden.push_back(id);
            continue;
        }
        // The first place of an id the list shows twice.
        tickedAt[next->second] = 1;
        while (next != byID.end() && next->first == id)
            ++next;
    }

    Partition partition;
    const auto place = [&](const Uuid& id) {
        (live.count(id) ? partition.kept : partition.toDelete).push_back(id);
    };
    for (std::size_t i = 0; i < visible.size(); ++i)
        if (tickedAt[i])
            place(visible[i]);
    for (const Uuid& id : hidden)
        place(id);
    return partition;
}

}  // namespace korvane
