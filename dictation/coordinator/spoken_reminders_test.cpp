// Spoken reminders: added and confirmed, and the reminder keys act only on a reminder.

#include "dictation/coordinator/spoken_reminders.h"

#include <gtest/gtest.h>

#include "core/uuid.h"
#include "dictation/coordinator/recording_coordinator.h"
#include "dictation/coordinator/testing/coordinator_fixture.h"
#include "settings/shortcuts/default_shortcuts.h"

namespace korvane {
namespace {

class SpokenRemindersTest : public testing::CoordinatorFixture {};

TEST_F(SpokenRemindersTest, ASpokenReminderIsAddedAndConfirmed) {
    struct Row {
        const char* name;
        std::string transcript;
        std::optional<std::string> storeRefuses;
        bool islandTakesReceipt;
        std::optional<std::string> added;  // the title stored
        std::optional<std::string> status;
        std::optional<std::string> hudMessage;
        std::vector<std::string> calls;
    };
    const std::vector<Row> rows = {
        {"confirmed on the HUD",
         "  remind me to call Anne tomorrow \n",
         std::nullopt,
         false,
         "Call Ann",
         std::nullopt,
         "Reminder set for tomorrow",
         {"showReminderReceipt Call Ann"}},
        {"receipt in the island",
         "call Anne tomorrow",
         std::nullopt,
         true,
         "Call Ann",
         std::nullopt,
         std::nullopt,
         {"showReminderReceipt Call Ann"}},
        {"store refused it",
         "call Anne",
         "The reminders folder is read-only.",
         false,
         std::nullopt,
         "The reminders folder is read-only.",
         "The reminders folder is read-only.",
         {}},
        {"nothing said", " \t ", std::nullopt, false, std::nullopt, "No speech detected.",
         std::nullopt, {}},
    };
    vocabulary_.rules.set({VocabularyRule{Uuid::random(), "Anne", "Ann"}});
    setReminderAccess(ReminderAccessStanding::granted);
    coordinator_->start();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        remindersHarness_.store.items.clear();
        remindersHarness_.store.writeFailure = row.storeRefuses;
        islandTakesReceipts_ = row.islandTakesReceipt;
        calls_.clear();
        coordinator_->statusMessage.set(std::nullopt);

        coordinator_->hotKeys().onReminderToggle();
        queue().runPending();
        ASSERT_EQ(coordinator_->state.get(), State::recording);
        EXPECT_TRUE(indicator_.style.get().reminding);
        transcriber_->liveResult = row.transcript;
        audio_.inputEngine()->deliverFloat(std::vector<float>(8000, 0.25f));
        queue().runPending();
        coordinator_->hotKeys().onReminderToggle();
        queue().runPending();

        if (row.added) {
            ASSERT_EQ(remindersHarness_.store.items.size(), 1u);
            EXPECT_EQ(remindersHarness_.store.items[0].title, *row.added);
        } else {
            EXPECT_TRUE(remindersHarness_.store.items.empty());
        }
        EXPECT_EQ(coordinator_->statusMessage.get(), row.status);
        EXPECT_EQ(calls_, row.calls);
        EXPECT_EQ(hudPanel_.visible, row.hudMessage.has_value());
        if (row.hudMessage) {
            EXPECT_EQ(hudPanel_.mode(), RecordingHUDMode::message(*row.hudMessage));
        }
        EXPECT_EQ(indicator_.phase.get().kind, DictationIndicator::Phase::Kind::idle);
        EXPECT_EQ(coordinator_->state.get(), State::idle);
        EXPECT_TRUE(insertion_.inserted.empty()) << "a reminder is not typed";
        queue().advanceBy(RecordingCoordinator::kStatusDuration);
        EXPECT_FALSE(hudPanel_.visible) << "the message goes after its time";
    }
    EXPECT_TRUE(history_.records.get().empty());
}

TEST_F(SpokenRemindersTest, TheReminderKeysActOnlyOnAReminderAndFollowTheAccess) {
    settings_.reminderShortcut.set(DefaultShortcuts::editSelection());
    setReminderAccess(ReminderAccessStanding::notDetermined);
    coordinator_->start();
    HotKeyManager& keys = coordinator_->hotKeys();
    EXPECT_FALSE(keys.reminder.isEnabled()) << "reminders not connected";
    setReminderAccess(ReminderAccessStanding::granted);
    EXPECT_TRUE(keys.reminder.isEnabled());

    keys.onToggle();  // a dictation records
    queue().runPending();
    ASSERT_EQ(coordinator_->state.get(), State::recording);
    keys.onReminderToggle();
    keys.onReminderHoldBegin();
    keys.onReminderHoldEnd();
    queue().runPending();
    EXPECT_EQ(coordinator_->state.get(), State::recording) << "not a reminder's recording";
    keys.onToggle();
    queue().runPending();
    EXPECT_EQ(insertion_.inserted.size(), 1u);
    EXPECT_TRUE(remindersHarness_.store.items.empty());

    keys.onReminderHoldBegin();
    queue().runPending();
    keys.onReminderHoldEnd();
    queue().runPending();
    EXPECT_EQ(remindersHarness_.store.items.size(), 1u);

    setReminderAccess(ReminderAccessStanding::denied);
    EXPECT_FALSE(keys.reminder.isEnabled());
}

}  // namespace
}  // namespace korvane
