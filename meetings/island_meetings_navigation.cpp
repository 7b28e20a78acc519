#include "meetings/island_meetings_navigation.h"

namespace korvane {

namespace {

bool isRecording(const std::optional<IslandMeetingFocus>& focus) {
    return focus && std::holds_alternative<IslandMeetingFocus::Recording>(focus->value);
}

}  // namespace

void IslandMeetingsNavigation::show(const IslandMeetingFocus& target, WallTime now) {
    const auto* event = std::get_if<IslandMeetingFocus::Event>(&target.value);
    day.set(event ? event->occurrenceStart : now);
    selection.set(target);
    focus.set(target);
    recordingIndex.set(0);
}

void IslandMeetingsNavigation::returnToToday(WallTime now) {
    day.set(now);
    selection.set(std::nullopt);
    focus.set(std::nullopt);
    recordingIndex.set(0);
    if (showsHistory.get()) {
        showsHistory.set(false);
        openedTarget.set(std::nullopt);
    }
}

void IslandMeetingsNavigation::captureStarted(WallTime now) {
    if (showsHistory.get() || isRecording(focus.get()))
        return;
    show(IslandMeetingFocus{IslandMeetingFocus::Recording{}}, now);
}

void IslandMeetingsNavigation::captureEnded(std::optional<Uuid> session) {
    if (!session || !isRecording(focus.get()))
        return;
    selection.set(IslandMeetingFocus{*session});
    focus.set(IslandMeetingFocus{*session});
}

void IslandMeetingsNavigation::resetPanel() {
    editor.finish();
    browsedThread.set(std::nullopt);
    followUp.set(std::string());
    choosingOutput.set(false);
}

}  // namespace korvane
