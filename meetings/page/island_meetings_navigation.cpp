#include "meetings/page/island_meetings_navigation.h"

#include <algorithm>

namespace korvane {
namespace {

bool navigationFollowsRecording(const std::optional<IslandMeetingFocus>& focus) {
    return focus && std::holds_alternative<IslandMeetingFocus::Recording>(focus->value);
}

}  // namespace

IslandMeetingsNavigation::IslandMeetingsNavigation(MeetingDayCalendar dayCalendar, WallTime now)
    : calendar(std::move(dayCalendar)), day(calendar.startOfDay(now)) {
    // Whatever changes the history mode, the next session panel opens its target again.
    historyWatch_ = showsHistory.subscribe([this](bool) { forgetOpenedTarget(); });
}

void IslandMeetingsNavigation::forgetOpenedTarget() {
    openedSessionTarget.reset();
    openedTarget.set(std::nullopt);
}

void IslandMeetingsNavigation::setShowsHistory(bool shows) {
    showsHistory.set(shows);
}

void IslandMeetingsNavigation::show(const IslandMeetingFocus& target, const SessionDates& sessions,
                                    WallTime now) {
    forgetOpenedTarget();
    WallTime shown = now;
    if (const auto* event = std::get_if<IslandMeetingFocus::Event>(&target.value)) {
        shown = event->occurrenceStart;
    } else if (const auto* session = std::get_if<Uuid>(&target.value)) {
        if (sessions) {
            if (const std::optional<WallTime> date = sessions(*session))
                shown = *date;
        }
    }
    day.set(calendar.startOfDay(shown));
    selection.set(std::nullopt);
    focus.set(target);
    recordingIndex.set(0);
    setShowsHistory(false);
    choosingOutput.set(false);
    labelPickerTarget.set(std::nullopt);
}

void IslandMeetingsNavigation::showDay(WallTime date) {
    forgetOpenedTarget();
    const WallTime shown = calendar.startOfDay(date);
    if (shown == day.get() && !selection.get() && !focus.get())
        return;
    day.set(shown);
    selection.set(std::nullopt);
    focus.set(std::nullopt);
    recordingIndex.set(0);
}

void IslandMeetingsNavigation::showToday(WallTime now) {
    showDay(now);
    setShowsHistory(false);
}

void IslandMeetingsNavigation::moveDay(int days) {
    if (const std::optional<WallTime> moved = calendar.addingDays(day.get(), days))
        showDay(*moved);
}

void IslandMeetingsNavigation::select(const std::string& rowID) {
    forgetOpenedTarget();
    if (selection.get() == rowID && !focus.get())
        return;
    selection.set(rowID);
    focus.set(std::nullopt);
    recordingIndex.set(0);
}

void IslandMeetingsNavigation::focusRecording(WallTime now) {
    if (showsHistory.get() || navigationFollowsRecording(focus.get()))
        return;
    show(IslandMeetingFocus{IslandMeetingFocus::Recording{}}, {}, now);
}

void IslandMeetingsNavigation::recordingEnded(std::optional<Uuid> session) {
    if (!session || !navigationFollowsRecording(focus.get()))
        return;
    focus.set(IslandMeetingFocus{*session});
}

std::optional<std::string> IslandMeetingsNavigation::selectedRowID(
    const std::vector<IslandMeetingRow>& rows) const {
    if (const std::optional<std::string>& chosen = selection.get()) {
        const bool listed = std::any_of(rows.begin(), rows.end(), [&](const IslandMeetingRow& row) {
            return row.id == *chosen;
        });
        if (listed)
            return chosen;
    }
    if (const std::optional<IslandMeetingFocus>& pointed = focus.get()) {
        if (std::optional<std::string> id = IslandMeetingAgenda::rowID(*pointed, rows))
            return id;
        if (navigationFollowsRecording(pointed))
            return std::nullopt;
    }
    return IslandMeetingAgenda::defaultRowID(rows);
}

int IslandMeetingsNavigation::shownRecordingIndex(const std::vector<Uuid>& recordings) const {
    if (const std::optional<IslandMeetingFocus>& pointed = focus.get()) {
        if (const auto* session = std::get_if<Uuid>(&pointed->value)) {
            const auto found = std::find(recordings.begin(), recordings.end(), *session);
            if (found != recordings.end())
                return static_cast<int>(found - recordings.begin());
        }
    }
    const int last = std::max(static_cast<int>(recordings.size()) - 1, 0);
    return std::clamp(recordingIndex.get(), 0, last);
}

void IslandMeetingsNavigation::resetSessionPanel() {
    editor.finish();
    browsedThread.set(std::nullopt);
    followUp.set(std::string());
    choosingOutput.set(false);
    labelPickerTarget.set(std::nullopt);
}

bool IslandMeetingsNavigation::handleEscape() {
    if (labelPickerTarget.get()) {
        labelPickerTarget.set(std::nullopt);
        return true;
    }
    if (editor.isEditing()) {
        editor.finish();
        return true;
    }
    if (choosingOutput.get()) {
        choosingOutput.set(false);
        return true;
    }
    if (sessionSelection.get().isActive) {
        sessionSelection.set(AssistantSessionSelection{});
        return true;
    }
    if (showsHistory.get()) {
        setShowsHistory(false);
        return true;
    }
    return onEscape ? onEscape() : false;
}

}  // namespace korvane
