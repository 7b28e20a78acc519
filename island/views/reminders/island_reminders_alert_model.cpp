#include "island/views/reminders/island_reminders_alert_model.h"

#include "island/island_model.h"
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

IslandPopOutPlace IslandRemindersAlertModel::placeCard(double originX, double originY,
                                                       double width, double height) const {
    return IslandPopOutPlace::of(anchor_, {originX, originY}, {width, height},
                                 {kCardWidth, cardHeight()}, model_.metrics.get().edge);
}

}  // namespace korvane

#include "moc_island_reminders_alert_model.cpp"
