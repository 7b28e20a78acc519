#pragma once

// The pictures of the Meetings page's list column, each over a preview world of its own: a day
// with a meeting of every status beside a recording in progress ("IslandMeetingsListColumn"),
// the calendar not connected ("IslandMeetingsListColumn-notConnected"), a connected day without
// meetings ("IslandMeetingsListColumn-noMeetings") and the Meeting History with saved meeting
// sessions ("IslandMeetingsListColumn-history").

#include "app/view_registry/view_registry.h"

namespace korvane::app {

void registerIslandMeetingsListViews(ViewRegistry& registry);

}  // namespace korvane::app
