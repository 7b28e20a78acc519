#pragma once

// IslandMeetingSessionLookup: how the Meetings page's views find a saved session by id, without
// holding the store: null when the store has none. The record lives as long as the store does not
// change. Main thread.

#include <functional>

#include "core/uuid.h"

namespace korvane {

struct AssistantSessionRecord;

using IslandMeetingSessionLookup = std::function<const AssistantSessionRecord*(const Uuid&)>;

}  // namespace korvane
