#pragma once

// The meeting session panel's views for the screenshots and the view smoke test: the write-up
// chooser and the follow-up bar, over a meetings coordinator of their own.

namespace korvane::app {

class ViewRegistry;

void registerIslandMeetingSessionViews(ViewRegistry& registry);

}  // namespace korvane::app
