#include "island/views/meetings/session/island_meeting_setup_tab_model.h"

#include "core/localized.h"

namespace korvane {

namespace {}

IslandMeetingSetupTabModel::IslandMeetingSetupTabModel(IslandMeetingSetupTabInputs inputs,
                                                       QObject* parent)
    : QObject(parent),
      tab_(std::move(inputs)),
      guestNames_(new AttendeeNames(
          [this] { return view().guests; },
          [this](std::vector<std::string> names) { tab_.setGuests(std::move(names)); }, this)) {
    watch_ = tab_.view.subscribe([this](const auto&) {
        emit viewChanged();
        guestNames_->changed();
    });
}

QString IslandMeetingSetupTabModel::badgeText() const {
    return text(followsDefaults() ? localized("IslandMeetingSetupTab", "My Defaults")
                                  : localized("IslandMeetingSetupTab", "This Meeting"));
}

QString IslandMeetingSetupTabModel::badgeTooltip() const {
    return text(followsDefaults()
                    ? localized("IslandMeetingSetupTab",
                                "This session hasn't been set up yet, so it follows your "
                                "defaults. Changing anything here makes the setup its own.")
                    : localized("IslandMeetingSetupTab",
                                "This setup belongs to this session alone. Your defaults for new "
                                "meetings are unchanged."));
}

QList<IslandChipRow> IslandMeetingSetupTabModel::outputs() const {
    QList<IslandChipRow> chips;
    for (const auto& chip : view().outputs) {
        chips.append(IslandChipRow{.title = text(chip.title),
                                   .symbol = text(chip.symbol),
                                   .help = text(chip.help),
                                   .marked = chip.marked});
    }
    return chips;
}

QStringList IslandMeetingSetupTabModel::guests() const {
    QStringList names;
    for (const auto& name : view().guests)
        names.append(text(name));
    return names;
}

QList<IslandSetupChoiceRow> IslandMeetingSetupTabModel::rows(
    const std::vector<IslandMeetingSetupTab::ChoiceRow>& rows) {
    QList<IslandSetupChoiceRow> shown;
    for (const auto& row : rows) {
        shown.append(IslandSetupChoiceRow{
            .key = text(row.key), .title = text(row.title), .marked = row.marked});
    }
    return shown;
}

void IslandMeetingSetupTabModel::setRole(const QString& role) {
    if (role != this->role())
        tab_.setRole(role.toStdString());
}

void IslandMeetingSetupTabModel::setBackground(const QString& background) {
    if (background != this->background())
        tab_.setBackground(background.toStdString());
}

void IslandMeetingSetupTabModel::setSeriesLabel(const QString& label) {
    tab_.setSeriesLabel(label.toStdString());
}

void IslandMeetingSetupTabModel::chooseOutput(int index) {
    const auto& chips = view().outputs;
    if (index >= 0 && index < static_cast<int>(chips.size()))
        tab_.chooseOutput(chips[static_cast<std::size_t>(index)].output);
}

}  // namespace korvane

#include "moc_island_meeting_setup_tab_model.cpp"
