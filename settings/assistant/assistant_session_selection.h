#pragma once

// AssistantSessionSelection: the several saved sessions picked at once in a list of sessions, by
// Ctrl-click (toggle) and Shift-click ranges (extend), to be deleted together. A plain value: the
// view around the list holds its own copy and resets it to the empty, inactive value itself; no
// operation here ever turns selection mode off. Any thread, like any value.

#include <optional>
#include <set>
#include <vector>

#include "core/uuid.h"

namespace korvane {

struct AssistantSessionSelection {
    // The selected sessions.
    std::set<Uuid> ids;
    // Where the next Shift-click range starts: the session last Ctrl-clicked, or the one the
    // selection started with.
    std::optional<Uuid> anchor;
    // What the last Shift-click range added, taken back by the next one.
    std::set<Uuid> extended;
    // The user is selecting; every operation here sets it.
    bool isActive = false;

    // What the selected sessions come to when deleted: the sessions to delete and those kept
    // because they are still being recorded.
    struct Partition {
        std::vector<Uuid> toDelete;
        std::vector<Uuid> kept;
        bool operator==(const Partition&) const = default;
    };

    // A selection started from one row: that row, anchored on it.
    static AssistantSessionSelection startingWith(Uuid id);

    // Ctrl-click: selects or deselects the session, which becomes the anchor either way; the next
    // range takes nothing back.
    void toggle(Uuid id);
    // Shift-click, given the sessions the list shows in its order: takes back the last range and
    // selects every shown session from the anchor to this one; the anchor stays. Without an anchor,
    // or with the anchor or this session not shown, it is a Ctrl-click.
    void extend(Uuid to, const std::vector<Uuid>& visible);
    // The selected sessions in list order, then those not shown (hidden by a search, say) in the
    // order of their id texts, split by whether they are live. Hidden sessions are deleted too.
    Partition partitionForDeletion(const std::vector<Uuid>& visible,
                                   const std::set<Uuid>& live) const;

    bool operator==(const AssistantSessionSelection&) const = default;
};

}  // namespace korvane
