#pragma once

// AssistantLabelTarget: what a label edit applies to: one saved session, several selected saved
// sessions edited together, or the live conversation of the assistant coordinator, saved or not.
// Hosts compare targets to tell whether the picker they show already edits one. A plain value.

#include <vector>

#include "core/uuid.h"

namespace korvane {

struct AssistantLabelTarget {
    enum class Kind { session, sessions, liveConversation };

    static AssistantLabelTarget session(Uuid id) { return {Kind::session, {id}}; }
    static AssistantLabelTarget sessions(std::vector<Uuid> ids) {
        return {Kind::sessions, std::move(ids)};
    }
    static AssistantLabelTarget liveConversation() { return {Kind::liveConversation, {}}; }

    Kind kind = Kind::liveConversation;
    // One id for `session`; the selection in its host's order for `sessions`; none for the live
    // conversation. Equal targets have equal ids in the same order.
    std::vector<Uuid> ids;

    bool operator==(const AssistantLabelTarget&) const = default;
};

}  // namespace korvane
