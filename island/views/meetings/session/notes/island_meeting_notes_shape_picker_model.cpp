#include "island/views/meetings/session/notes/island_meeting_notes_shape_picker_model.h"

#include "assistant/coordinator/assistant_coordinator.h"
#include "island/meetings/session/island_meeting_session_write_ups.h"
#include "island/views/controls/choices/island_chip_rows.h"
#include "settings/app_settings.h"
#include "ui/text/qt_string.h"

namespace korvane {

IslandMeetingNotesShapePickerModel::IslandMeetingNotesShapePickerModel(
    AssistantCoordinator& coordinator, AppSettings& settings, QObject* parent)
    : QObject(parent), coordinator_(coordinator), settings_(settings) {
    const auto changed = [this](const auto&) { emit chipsChanged(); };
    watches_.push_back(coordinator_.meetingSetup.subscribe(changed));
    watches_.push_back(settings_.assistantNotesFormat.subscribe(changed));
}

IslandMeetingNotesShapePickerModel::~IslandMeetingNotesShapePickerModel() = default;

QList<IslandChipRow> IslandMeetingNotesShapePickerModel::chips() const {
    const AssistantNotesFormat chosen = effectiveMeetingSetup(coordinator_, settings_).notesFormat;
    QList<IslandChipRow> chips;
    for (const AssistantNotesFormat format : allAssistantNotesFormats) {
        chips.append(IslandChipRow{.title = ui::qtString(title(format)),
                                   .symbol = ui::qtString(std::string(notesShapeSymbol(format))),
                                   .marked = format == chosen});
    }
    return chips;
}

void IslandMeetingNotesShapePickerModel::choose(int index) {
    if (index < 0 || index >= static_cast<int>(allAssistantNotesFormats.size()))
        return;
    coordinator_.setNotesFormat(allAssistantNotesFormats[static_cast<std::size_t>(index)]);
}

}  // namespace korvane

#include "moc_island_meeting_notes_shape_picker_model.cpp"
