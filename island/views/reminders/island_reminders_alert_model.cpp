#include "island/views/reminders/island_reminders_alert_model.h"

#include "island/island_model.h"
#include "island/layout/arrangement/island_content_layout.h"
#include "island/views/reminders/island_reminder_due_card_model.h"

namespace korvane {

IslandRemindersAlertModel::IslandRemindersAlertModel(IslandModel& model,
                                                     IslandReminderDueCardModel& card,
                                                     QObject* parent)
    : QObject(parent), model_(model), card_(card) {
    connect(&card_, &IslandReminderDueCardModel::changed, this,
            &IslandRemindersAlertModel::changed);
}

bool IslandRemindersAlertModel::shown() const {
    return card_.count() > 0 && anchor_.has_value();
}

double IslandRemindersAlertModel::cardHeight() const {
    return card_.height();
}

void IslandRemindersAlertModel::setAnchor(double x, double y, double width, double height) {
    const QRectF anchor(x, y, width, height);
    if (anchor_ == anchor)
        return;
    anchor_ = anchor;
    ++anchorRevision_;
    emit changed();
}

IslandPopOutPlace IslandRemindersAlertModel::placeCard(double originX, double originY, double width,
                                                       double height) const {
    // The Reminders button stands in the band, with the tools row right beside it: the card
    // leaves the row whole rather than covering half of it. The area is the open island, its
    // content column against the edge (the meeting row, when it shows, on the far side).
    const IslandMetrics& metrics = model_.metrics.get();
    const IslandContentLayout content = IslandContentLayout::make(metrics, model_.tab.get());
    Rect tools = content.tools;
    if (metrics.edge == IslandEdge::bottom)
        tools.y += height - content.size.height;
    return IslandPopOutPlace::of(anchor_, {originX, originY}, {width, height},
                                 {kCardWidth, cardHeight()}, metrics.edge, tools);
}

}  // namespace korvane

#include "moc_island_reminders_alert_model.cpp"
