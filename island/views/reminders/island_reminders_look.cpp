#include "island/views/reminders/island_reminders_look.h"

#include "island/reminders/island_reminder_tints.h"
#include "island/views/reminders/island_reminder_colors.h"

namespace korvane {

IslandRemindersLook::IslandRemindersLook(QObject* parent)
    : QObject(parent),
      accent_(reminderQColor(kReminderAccent)),
      scheduledTint_(reminderQColor(kReminderScheduledTint)),
      overdue_(reminderQColor(kReminderOverdue)),
      overdueHeading_(reminderQColor(kReminderOverdueHeading)),
      priorityMark_(reminderQColor(kReminderPriorityMark)) {}

}  // namespace korvane

#include "moc_island_reminders_look.cpp"
