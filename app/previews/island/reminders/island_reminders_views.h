#pragma once

// The reminders surfaces in the view registry, each over a reminders service of its own on a
// store sim, at a fixed Wednesday morning in Berlin:
// - "IslandRemindersPage-<state>": the page before access is asked for, refused and while the
//   first load runs; each scope full and empty; a row being renamed, with its quick times open,
//   its check circle just clicked; the field with a phrase and its when chip; a refused addition;
//   the undo bar after each kind of change ("undo-<kind>"); a narrow page whose open row wraps its
//   quick-time chips ("quickTimes-narrow").
// - "IslandRemindersWindow-<state>": the Reminders window over the open island's page, fading in
//   and whole.
// - "IslandRemindersTab-<count>": the band's Reminders tab with nothing, 3 and more than 99 due,
//   and on its page ("onPage"), with the Reminders window over the page as the program shows it.
// - "IslandReminderDueCard-<n>": the due card for 1, 2, 3 and 5 alerting reminders.
// - "IslandRemindersAlertCard-<edge>": the alert card beside the band button at the top and the
//   bottom edge.
// - "IslandReminderReceiptCard-<kind>": the receipt of an added, a completed and a snoozed one.
// - "IslandRemindersWidget-<state>-<size>": the Home widget small and medium, connected with
//   reminders, with none, and before access.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

void registerIslandRemindersViews(ViewRegistry& registry);

}  // namespace korvane::app
