#pragma once

// The meeting session panel's views for the screenshots and the view smoke test: the write-up
// chooser, the follow-up bar and the Notes tab (threads, editing, progress, empty), over a
// meetings coordinator of their own.

namespace korvane::app {

class ViewRegistry;

void registerIslandMeetingNotesViews(ViewRegistry& registry);

}  // namespace korvane::app
