#include "island/views/meetings/session/notes/island_meeting_follow_up_bar_model.h"

#include <QVariantMap>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/coordinator/assistant_workspace.h"
#include "core/localized.h"
#include "core/text/text_characters.h"
#include "island/views/controls/choices/island_chip_rows.h"
#include "meetings/page/island_meetings_navigation.h"
#include "ui/text/qt_string.h"

namespace korvane {

IslandMeetingFollowUpBarModel::IslandMeetingFollowUpBarModel(AssistantCoordinator& coordinator,
                                                             IslandMeetingsNavigation& navigation,
                                                             QObject* parent)
    : QObject(parent), coordinator_(coordinator), navigation_(navigation) {
    const auto changed = [this](const auto&) { emit barChanged(); };
    watches_.push_back(coordinator_.answering.subscribe(changed));
    watches_.push_back(coordinator_.mode.subscribe(changed));
    watches_.push_back(coordinator_.meetingSetup.subscribe(changed));
    watches_.push_back(navigation_.followUp.subscribe(changed));
}

IslandMeetingFollowUpBarModel::~IslandMeetingFollowUpBarModel() = default;

void IslandMeetingFollowUpBarModel::setAnswer(std::optional<AssistantAnswer> answer) {
    if (answer == answer_)
        return;
    answer_ = std::move(answer);
    emit barChanged();
}

bool IslandMeetingFollowUpBarModel::busy() const {
    return coordinator_.answering.get().contains(coordinator_.mode.get());
}

std::vector<AssistantRefinement> IslandMeetingFollowUpBarModel::offered() const {
    if (!answer_)
        return {};
    const AssistantNotesFormat format =
        coordinator_.notesFormat(AssistantWorkspace::shown(AssistantMode::meetingNotes));
    return assistantRefinementChoices(
        true, format, answer_->meetingOutput.value_or(AssistantMeetingOutput::notes));
}

QList<IslandChipRow> IslandMeetingFollowUpBarModel::refinements() const {
    QList<IslandChipRow> chips;
    for (const AssistantRefinement refinement : offered()) {
        chips.append(IslandChipRow{.title = ui::qtString(title(refinement)),
                                   .help = ui::qtString(help(refinement))});
    }
    return chips;
}

QString IslandMeetingFollowUpBarModel::followUp() const {
    return ui::qtString(navigation_.followUp.get());
}

void IslandMeetingFollowUpBarModel::setFollowUp(const QString& text) {
    navigation_.followUp.set(text.toStdString());
}

bool IslandMeetingFollowUpBarModel::canSend() const {
    return answer_ && !busy() &&
           !trimmed(navigation_.followUp.get(), CharacterClass::WhiteSpace).empty();
}

QString IslandMeetingFollowUpBarModel::placeholder() const {
    return ui::qtString(localized("IslandMeetingFollowUpBar", "Ask about this meeting…"));
}

QString IslandMeetingFollowUpBarModel::sendHelp() const {
    return ui::qtString(localized("IslandMeetingFollowUpBar", "Ask About This Answer"));
}

QString IslandMeetingFollowUpBarModel::sendLabel() const {
    return ui::qtString(localized("IslandMeetingFollowUpBar", "Ask"));
}

void IslandMeetingFollowUpBarModel::refine(int index) {
    const std::vector<AssistantRefinement> choices = offered();
    if (busy() || !answer_ || index < 0 || index >= static_cast<int>(choices.size()))
        return;
    coordinator_.refine(*answer_, choices[static_cast<std::size_t>(index)]);
}

void IslandMeetingFollowUpBarModel::send() {
    if (!canSend())
        return;
    // The coordinator trims the question itself.
    coordinator_.askFollowUp(navigation_.followUp.get(), answer_);
    navigation_.followUp.set(std::string());
}

}  // namespace korvane

#include "moc_island_meeting_follow_up_bar_model.cpp"
