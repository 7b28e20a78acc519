#include "settings/assistant_session_selection.h"

#include <algorithm>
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

void AssistantSessionSelection::extend(Uuid to, const std::vector<Uuid>& visible) {
    const auto anchorAt =
        anchor ? std::find(visible.begin(), visible.end(), *anchor) : visible.end();
    const auto clickedAt = std::find(visible.begin(), visible.end(), to);
    if (anchorAt == visible.end() || clickedAt == visible.end()) {
        toggle(to);
        return;
    }
    isActive = true;
    // Also ids that a Ctrl-click selected inside the previous range.
    for (const Uuid& id : extended)
        ids.erase(id);
    const auto [first, last] = std::minmax(anchorAt, clickedAt);
    extended = std::set<Uuid>(first, last + 1);
    ids.insert(first, last + 1);
}

AssistantSessionSelection::Partition AssistantSessionSelection::partitionForDeletion(
    const std::vector<Uuid>& visible, const std::set<Uuid>& live) const {
    std::vector<Uuid> ordered;
    std::set<Uuid> shown;
    for (const Uuid& id : visible)
        if (ids.count(id) && shown.insert(id).second)
            ordered.push_back(id);
    std::vector<std::pair<std::string, Uuid>> hidden;
    for (const Uuid& id : ids)
        if (!shown.count(id))
            hidden.emplace_back(id.toString(), id);
    std::sort(hidden.begin(), hidden.end());
    for (const auto& [text, id] : hidden)
        ordered.push_back(id);

    Partition partition;
    for (const Uuid& id : ordered)
        (live.count(id) ? partition.kept : partition.toDelete).push_back(id);
    return partition;
}

}  // namespace korvane
