#include "island/views/meetings/session/notes/island_meeting_output_chooser_model.h"

#include <fmt/core.h>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/coordinator/assistant_workspace.h"
#include "core/format/plural_text.h"
#include "core/localized.h"
#include "island/meetings/session/island_meeting_session_write_ups.h"
#include "island/views/controls/choices/island_chip_rows.h"
#include "island/views/meetings/session/notes/island_meeting_notes_shape_picker_model.h"
#include "meetings/page/island_meetings_navigation.h"
#include "settings/app_settings.h"
#include "ui/text/qt_string.h"

namespace korvane {

IslandMeetingOutputChooserModel::IslandMeetingOutputChooserModel(
    AssistantCoordinator& coordinator, AppSettings& settings, IslandMeetingsNavigation& navigation,
    QObject* parent)
    : QObject(parent),
      coordinator_(coordinator),
      settings_(settings),
      navigation_(navigation),
      passCounts_(coordinator, settings),
      notesShape_(new IslandMeetingNotesShapePickerModel(coordinator, settings, this)) {
    passCounts_.onChange = [this] { emit rowsChanged(); };
    const auto changed = [this](const auto&) { emit rowsChanged(); };
    watches_.push_back(coordinator_.meetingSetup.subscribe(changed));
    watches_.push_back(coordinator_.answering.subscribe(changed));
    watches_.push_back(coordinator_.mode.subscribe(changed));
    watches_.push_back(coordinator_.captureModes.subscribe(changed));
    watches_.push_back(coordinator_.parkedCaptureModes.subscribe(changed));
    watches_.push_back(settings_.assistantMeetingOutput.subscribe(changed));
}

IslandMeetingOutputChooserModel::~IslandMeetingOutputChooserModel() = default;

QString IslandMeetingOutputChooserModel::title() const {
    return ui::qtString(localized("IslandMeetingOutputChooser", "Write Up the Meeting"));
}

QString IslandMeetingOutputChooserModel::closeHelp() const {
    return ui::qtString(localized("IslandMeetingOutputChooser", "Close"));
}

QString IslandMeetingOutputChooserModel::notesShapeTitle() const {
    return ui::qtString(localized("IslandMeetingOutputChooser", "Notes Shape"));
}

IslandMeetingNotesShapePickerModel* IslandMeetingOutputChooserModel::notesShape() const {
    return notesShape_;
}

QList<IslandWriteUpRow> IslandMeetingOutputChooserModel::rows() {
    const AssistantMeetingOutput chosen = effectiveMeetingSetup(coordinator_, settings_).output;
    QList<IslandWriteUpRow> rows;
    for (const AssistantMeetingOutput output : allAssistantMeetingOutputs) {
        const std::int64_t passes = passCounts_.passes(output);
        const bool marked = output == chosen;
        const std::string badge =
            passes >= 2 ? pluralText(localized("IslandMeetingOutputChooser",
                                               "{count, plural, one {# pass} other {# passes}}"),
                                     passes)
                        : std::string();
        rows.append(IslandWriteUpRow{
            .title = ui::qtString(korvane::title(output)),
            .line = ui::qtString(help(output)),
            .symbol =
                ui::qtString(std::string(marked ? "checkmark.circle.fill" : writeUpSymbol(output))),
            .marked = marked,
            .badge = ui::qtString(badge),
            .help = ui::qtString(writeUpHelp(output, passes)),
        });
    }
    return rows;
}

bool IslandMeetingOutputChooserModel::rowsEnabled() const {
    return canWriteUp(coordinator_);
}

bool IslandMeetingOutputChooserModel::showsNotesShape() const {
    return effectiveMeetingSetup(coordinator_, settings_).output == AssistantMeetingOutput::notes;
}

void IslandMeetingOutputChooserModel::choose(int index) {
    if (index < 0 || index >= static_cast<int>(allAssistantMeetingOutputs.size()))
        return;
    // A click that reaches a disabled row does nothing, as the row shows.
    if (!canWriteUp(coordinator_))
        return;
    const AssistantMeetingOutput output =
        allAssistantMeetingOutputs[static_cast<std::size_t>(index)];
    coordinator_.setMeetingOutput(output);
    if (output == AssistantMeetingOutput::notes)
        coordinator_.writeNotes(AssistantMode::meetingNotes, std::nullopt);
    else
        coordinator_.writeMeetingOutput(output,
                                        AssistantWorkspace::shown(AssistantMode::meetingNotes));
    navigation_.choosingOutput.set(false);
}

void IslandMeetingOutputChooserModel::close() {
    navigation_.choosingOutput.set(false);
}

}  // namespace korvane

#include "moc_island_meeting_output_chooser_model.cpp"
