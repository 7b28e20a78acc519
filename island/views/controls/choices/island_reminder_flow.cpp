#include "island/views/controls/choices/island_reminder_flow.h"

#include <optional>

namespace korvane {

IslandReminderFlow::IslandReminderFlow(QQuickItem* parent) : FlowLayoutItem(parent) {}

void IslandReminderFlow::setSpacing(qreal spacing) {
    if (spacing == spacing_)
        return;
    spacing_ = spacing;
    changed();
}

void IslandReminderFlow::setOfferedWidth(qreal width) {
    if (width == offeredWidth_)
        return;
    offeredWidth_ = width;
    changed();
}

void IslandReminderFlow::changed() {
    emit layoutChanged();
    polish();
}

void IslandReminderFlow::updatePolish() {
    const Children children = placedChildren();
    const IslandFlowSize measured = reminderFlowSizeThatFits(
        children.sizes, spacing_,
        offeredWidth_ >= 0 ? std::optional<double>(offeredWidth_) : std::nullopt);
    setImplicitSize(measured.width, measured.height);
    place(children.items, islandFlowPlacements(children.sizes, spacing_, width()));
}

}  // namespace korvane

#include "moc_island_reminder_flow.cpp"
