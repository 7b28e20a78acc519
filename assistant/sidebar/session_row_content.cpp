#include "assistant/sidebar/session_row_content.h"

#include <fmt/core.h>

#include "assistant/sessions/assistant_session_record.h"
#include "core/localized.h"

namespace korvane {
namespace {

// The first two visible labels show as chips; the rest are counted.
constexpr std::size_t kShownLabelCount = 2;

// The session's labels, less the one its display title (`title`, from `source`) already names.
std::vector<std::string> sessionRowLabelsBesideTitle(const AssistantSessionRecord& record,
                                                     const std::string& title,
                                                     AssistantSessionRecord::TitleSource source) {
    std::vector<std::string> labels = record.labels.value_or(std::vector<std::string>{});
    if (source == AssistantSessionRecord::TitleSource::label)
        std::erase(labels, title);
    return labels;
}

}  // namespace

std::vector<std::string> sessionRowVisibleLabels(const AssistantSessionRecord& record) {
    const auto [title, source] = record.displayTitle();
    return sessionRowLabelsBesideTitle(record, title, source);
}

std::optional<std::string> sessionRowStatusSubtitle(const AssistantSessionRecord& record,
                                                    const SessionRowState& state) {
    const AssistantMode mode = record.effectiveMode();
    if (mode == AssistantMode::chat)
        return std::nullopt;
    if (state.isRecording)
        return mode == AssistantMode::meetingNotes
                   ? localized("SessionRow", "Recording — named when the meeting ends")
                   : localized("SessionRow", "Recording — named when the session ends");
    if (state.isSummarizing)
        return localized("SessionRow", "Summarizing…");
    return std::nullopt;
}

std::string sessionRowHelpText(const SessionRowState& state) {
    if (state.isSelecting)
        return state.isSelected ? localized("SessionRow", "Selected — click to unselect")
                                : localized("SessionRow", "Click to select this session");
    if (state.isRecording)
        return state.isActive
                   ? localized("SessionRow", "This conversation is open and recording")
                   : localized("SessionRow",
                               "This conversation is still recording — click to go back to it");
    if (state.isActive)
        return localized("SessionRow", "This conversation is open in the panel");
    return localized("SessionRow", "Open this session");
}

std::optional<SessionRowSuggestion> sessionRowFilingSuggestion(
    const AssistantSessionRecord& record) {
    // A session filed under a meeting never shows a meeting proposal; the series proposal waits
    // until a pending meeting proposal is accepted or dismissed.
    if (!record.calendarEvent && record.suggestedCalendarEvent)
        return SessionRowSuggestion{
            .kind = SessionRowSuggestion::Kind::meeting,
            .symbol = "calendar.badge.exclamationmark",
            .text = record.suggestedCalendarEvent->title,
            .acceptHelp = localized("SessionRow", "File this session under this meeting")};
    if (record.suggestedLabel)
        return SessionRowSuggestion{
            .kind = SessionRowSuggestion::Kind::series,
            .symbol = "sparkles",
            .text = *record.suggestedLabel,
            .acceptHelp = localized("SessionRow", "File this session under this series")};
    return std::nullopt;
}

SessionRowContent sessionRowContent(const AssistantSessionRecord& record, std::string_view term,
                                    const SessionRowState& state) {
    SessionRowContent content;
    // The title is worked out once and read by the badge and the labels too.
    auto [title, source] = record.displayTitle();
    std::vector<std::string> labels = sessionRowLabelsBesideTitle(record, title, source);
    content.title = std::move(title);
    content.titleIsUntitled = source == AssistantSessionRecord::TitleSource::untitled;
    if (record.calendarEvent && source != AssistantSessionRecord::TitleSource::calendarEvent)
        content.calendarBadge = record.calendarEvent->title;
    if (record.effectiveMode() == AssistantMode::meetingNotes && record.meetingSetup &&
        !record.meetingSetup->guests.empty())
        content.guestCount = record.meetingSetup->guests.size();

    if (labels.size() > kShownLabelCount)
        content.moreLabels = fmt::format("+{}", labels.size() - kShownLabelCount);
    labels.resize(std::min(labels.size(), kShownLabelCount));
    content.shownLabels = std::move(labels);

    if (!state.isRenaming)
        content.snippet = AssistantSearchSnippet::find(record, term);
    if (content.snippet) {
        content.detail = SessionRowContent::Detail::snippet;
    } else if (record.summary && !record.summary->empty()) {
        content.detail = SessionRowContent::Detail::summary;
        content.detailText = *record.summary;
    } else if (auto status = sessionRowStatusSubtitle(record, state)) {
        content.detail = SessionRowContent::Detail::status;
        content.detailText = std::move(*status);
    }

    content.helpText = sessionRowHelpText(state);
    content.hasMenu = !state.isSelecting && state.showsContextMenu;
    content.canUnlinkMeeting = record.calendarEvent.has_value();
    content.deleteEnabled = !state.isRecording;
    if (!state.isRenaming && !state.isSelecting)
        content.suggestion = sessionRowFilingSuggestion(record);
    return content;
}

}  // namespace korvane
