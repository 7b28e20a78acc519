#include "island/meetings/session/island_meeting_session_write_ups.h"

#include <fmt/core.h>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/coordinator/assistant_live_progress.h"
#include "core/format/plural_text.h"
#include "core/localized.h"
#include "settings/app_settings_assistant.h"

namespace korvane {
namespace {

constexpr const char* kIslandMeetingWriteUpsContext = "IslandMeetingOutputChooser";

}  // namespace

bool canWriteUp(const AssistantCoordinator& coordinator) {
    if (coordinator.answering.get().contains(coordinator.mode.get()))
        return false;
    if (coordinator.isCapturing())
        return true;
    return !coordinator.utterances.get().empty();
}

std::string writeUpHelp(AssistantMeetingOutput output, std::int64_t passes) {
    if (passes < 2)
        return request(output);
    return messageText(localized("IslandMeetingOutputChooser",
                                 "{request} — read in {count, plural, one {# pass} other "
                                 "{# passes}}, because it's longer than this model's context. A "
                                 "model with a larger window does it in one."),
                       {{"request", request(output)}, {"count", passes}});
}

std::string_view writeUpSymbol(AssistantMeetingOutput output) {
    switch (output) {
        case AssistantMeetingOutput::notes:
            return "list.clipboard";
        case AssistantMeetingOutput::minutes:
            return "doc.text";
        case AssistantMeetingOutput::transcript:
            return "text.quote";
        case AssistantMeetingOutput::chapters:
            return "list.bullet.indent";
    }
    return "list.clipboard";
}

std::string_view notesShapeSymbol(AssistantNotesFormat format) {
    switch (format) {
        case AssistantNotesFormat::automatic:
            return "wand.and.stars";
        case AssistantNotesFormat::meeting:
            return "person.3";
        case AssistantNotesFormat::lecture:
            return "graduationcap";
        case AssistantNotesFormat::oneOnOne:
            return "person.2";
        case AssistantNotesFormat::interview:
            return "briefcase";
        case AssistantNotesFormat::salesCall:
            return "chart.line.uptrend.xyaxis";
    }
    return "wand.and.stars";
}

AssistantMeetingSetup effectiveMeetingSetup(const AssistantCoordinator& coordinator,
                                            const AppSettings& settings) {
    if (const auto& own = coordinator.meetingSetup.get())
        return *own;
    return defaultMeetingSetup(settings);
}

std::string answerProgressLine(const std::optional<AssistantLiveProgress>& progress) {
    if (progress && progress->retry)
        return *progress->retry;
    if (progress && progress->activity)
        return *progress->activity;
    return localized("IslandAnswerProgress", "Thinking…");
}

}  // namespace korvane
