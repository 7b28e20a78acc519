#pragma once

// ShortcutTargets: where the results of dictation's own shortcuts go when they live outside the
// service layer: the card a translated selection is shown in, the island's receipt of a spoken
// reminder, and the island's reminders page that a reminder shortcut without access opens. The
// program installs them once those surfaces exist; an empty function leaves its step out (the
// translation goes to the clipboard, the reminder is confirmed in the HUD, no page opens). The
// other features' shortcuts never come here: the program's shortcut router answers them.
//
// Main thread: every function is called there.

#include <functional>

namespace korvane {

struct ReminderItem;
struct TranslationResult;

struct ShortcutTargets {
    // Shows a translated selection in the floating translation card.
    std::function<void(const TranslationResult&)> showTranslationResult;
    // Offers an added reminder to the island as a receipt notice; true when the island shows it.
    std::function<bool(const ReminderItem&)> showReminderReceipt;
    // Opens the island on its reminders page, when the island runs.
    std::function<void()> showRemindersPage;
};

}  // namespace korvane
