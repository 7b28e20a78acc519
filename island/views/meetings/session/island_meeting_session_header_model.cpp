#include "island/views/meetings/session/island_meeting_session_header_model.h"

#include <QVariantMap>

#include "assistant/views/labels/assistant_label_palette.h"
#include "island/views/controls/choices/island_chip_rows.h"
#include "ui/text/qt_string.h"

namespace korvane {

IslandMeetingSessionHeaderModel::IslandMeetingSessionHeaderModel(
    IslandMeetingSessionHeaderInputs inputs, QObject* parent)
    : QObject(parent), header_(std::move(inputs)) {
    watches_.push_back(header_.view.subscribe([this](const auto&) { emit viewChanged(); }));
    for (Observable<bool>* flag : {&header_.renaming, &header_.nameFocused})
        watches_.push_back(flag->subscribe([this](bool) { emit renameChanged(); }));
    watches_.push_back(header_.name.subscribe([this](const auto&) { emit renameChanged(); }));
}

QList<IslandLabelChipRow> IslandMeetingSessionHeaderModel::labelChips() const {
    QList<IslandLabelChipRow> chips;
    for (const auto& chip : view().labelChips) {
        chips.append(
            IslandLabelChipRow{.name = ui::outsideQtString(chip.name),
                               .color = AssistantLabelPalette::colorAt(chip.paletteIndex, true)});
    }
    return chips;
}

QString IslandMeetingSessionHeaderModel::icon() const {
    return view().capturing ? QStringLiteral("waveform") : QStringLiteral("list.clipboard");
}

QString IslandMeetingSessionHeaderModel::stepperText() const {
    return view().stepper ? text(view().stepper->countText) : QString();
}

void IslandMeetingSessionHeaderModel::setName(const QString& name) {
    header_.name.set(name.toStdString());
}

}  // namespace korvane

#include "moc_island_meeting_session_header_model.cpp"
