#include "island/meetings/session/island_meeting_write_up_pass_counts.h"

#include "assistant/coordinator/assistant_coordinator.h"
#include "settings/app_settings.h"

namespace korvane {

IslandMeetingWriteUpPassCounts::IslandMeetingWriteUpPassCounts(AssistantCoordinator& coordinator,
                                                               AppSettings& settings)
    : coordinator_(coordinator) {
    const auto forgetAll = [this](const auto&) { forget(); };
    watches_.push_back(coordinator.utterances.subscribe(forgetAll));
    watches_.push_back(coordinator.meetingSetup.subscribe(forgetAll));
    watches_.push_back(settings.assistantMeetingEngineID.subscribe(forgetAll));
    watches_.push_back(settings.remoteModels.subscribe(forgetAll));
    watches_.push_back(settings.assistantMeetingLanguage.subscribe(forgetAll));
    watches_.push_back(settings.assistantNotesFormat.subscribe(forgetAll));
    watches_.push_back(settings.assistantMeetingAttendees.subscribe(forgetAll));
    watches_.push_back(settings.assistantMeetingRole.subscribe(forgetAll));
    watches_.push_back(settings.assistantMeetingContext.subscribe(forgetAll));
}

std::int64_t IslandMeetingWriteUpPassCounts::passes(AssistantMeetingOutput output) {
    std::optional<std::int64_t>& slot = counted_[static_cast<std::size_t>(output)];
    if (!slot) {
        slot = coordinator_.passCount(output);
        ++countsMade_;
    }
    return *slot;
}

void IslandMeetingWriteUpPassCounts::forget() {
    counted_.fill(std::nullopt);
    if (onChange)
        onChange();
}

}  // namespace korvane
