#pragma once

// The meeting session panel's transcript and capture views in the view registry, over a meetings
// coordinator of their own with a sample meeting: the Transcript tab with its tools while
// listening, with spoken lines and the words being heard ("IslandMeetingTranscriptTab"), with a screenshot and the rows of
// pictures not at hand ("IslandMeetingTranscriptScreenshots"), and before anything was said
// ("IslandMeetingTranscriptEmpty"); and the capture control over the tab bar in each of its four
// forms ("IslandMeetingCaptureControl-recordingHere", "-recordingElsewhere", "-underAnotherMode",
// "-idle"); and the whole panel recording a meeting that started by itself, on its Transcript tab
// ("IslandMeetingSessionView").

#include "app/view_registry/view_registry.h"

namespace korvane::app {

void registerIslandMeetingCaptureViews(ViewRegistry& registry);

}  // namespace korvane::app
