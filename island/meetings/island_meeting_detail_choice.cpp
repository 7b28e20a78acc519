#include "island/meetings/island_meeting_detail_choice.h"

#include <algorithm>
#include <utility>
#include <variant>

namespace korvane {
namespace {

IslandMeetingDetailChoice sessionPanel(std::optional<IslandMeetingSessionTarget> target,
                                       const IslandMeetingsFacts& facts) {
    IslandMeetingDetailChoice choice;
    choice.kind = IslandMeetingDetailChoice::Kind::session;
    choice.target = std::move(target);
    choice.startedByItself = facts.startedByItself;
    return choice;
}

bool focusesRecordingInProgress(const IslandMeetingsNavigation& navigation) {
    const auto& focus = navigation.focus.get();
    return focus && std::holds_alternative<IslandMeetingFocus::Recording>(focus->value);
}

}  // namespace

IslandMeetingDetailChoice IslandMeetingDetailChoice::choose(
    const std::optional<IslandMeetingRow>& row, IslandMeetingsNavigation& navigation,
    const IslandMeetingsFacts& facts, const PlanOf& plan) {
    if (navigation.showsHistory.get())
        return sessionPanel(std::nullopt, facts);
    if (!row) {
        if (focusesRecordingInProgress(navigation))
            return sessionPanel(std::nullopt, facts);
        IslandMeetingDetailChoice empty;
        empty.canRecord = !facts.isRecording;
        return empty;
    }
    if (std::holds_alternative<IslandMeetingRow::Recording>(row->status))
        return sessionPanel(IslandMeetingSessionTarget::capture(), facts);
    if (const auto* recorded = std::get_if<IslandMeetingRow::Recorded>(&row->status)) {
        const std::vector<Uuid>& ids = recorded->sessions;
        const int count = static_cast<int>(ids.size());
        const int shown = navigation.shownRecordingIndex(ids);
        std::optional<IslandMeetingSessionTarget> target;
        if (shown >= 0 && shown < count)
            target = IslandMeetingSessionTarget::stored(ids[static_cast<std::size_t>(shown)]);
        IslandMeetingDetailChoice choice = sessionPanel(std::move(target), facts);
        if (count >= 2)
            choice.recordings = IslandMeetingRecordings{
                .index = shown, .count = count, .select = [&navigation, ids](int position) {
                    showIslandMeetingRecording(navigation, ids, position);
                }};
        return choice;
    }
    IslandMeetingDetailChoice choice;
    choice.row = row;
    if (std::holds_alternative<IslandMeetingRow::Missed>(row->status)) {
        choice.kind = Kind::missed;
        return choice;
    }
    choice.kind = Kind::coming;
    choice.canRecord = !facts.isRecording;
    if (const auto* event = std::get_if<CalendarEvent>(&row->source); event && plan)
        choice.plan = plan(*event);
    return choice;
}

void showIslandMeetingRecording(IslandMeetingsNavigation& navigation,
                                const std::vector<Uuid>& recordings, int position) {
    navigation.recordingIndex.set(position);
    const auto& focus = navigation.focus.get();
    if (!focus || position < 0 || position >= static_cast<int>(recordings.size()))
        return;
    const auto* focused = std::get_if<Uuid>(&focus->value);
    if (!focused || std::find(recordings.begin(), recordings.end(), *focused) == recordings.end())
        return;
    navigation.focus.set(IslandMeetingFocus{recordings[static_cast<std::size_t>(position)]});
}

}  // namespace korvane
