#include "tools/reminders/reminders_service.h"

#include <gtest/gtest.h>

#include "tools/reminders/testing/reminders_service_harness.h"

namespace korvane {
namespace {

using testing::localTime;
using testing::RemindersServiceHarness;
using Authorization = platform::ReminderStoreAuthorization;

TEST(RemindersServiceTest, ActivationWiresOnceAndLoadsOnTheNextTurnWhenGranted) {
    RemindersServiceHarness harness;
    harness.storedDueAt(localTime(2026, 6, 11, 9, 0));
    harness.service->activate();
    const int observers = harness.events.observerCount();
    harness.service->activate();
    EXPECT_EQ(harness.events.observerCount(), observers) << "activated once";
    EXPECT_EQ(harness.store.fetches, 0);
    harness.queue.advanceBy(Duration::zero());
    EXPECT_EQ(harness.store.fetches, 1);
    EXPECT_TRUE(harness.service->hasLoaded.get());
    EXPECT_EQ(harness.service->reminders.get().size(), 1u);
    EXPECT_EQ(harness.service->lists.get().size(), 1u);

    RemindersServiceHarness undetermined;
    undetermined.store.setAuthorization(Authorization::notDetermined);
    undetermined.service = std::make_unique<RemindersService>(undetermined.environment());
    undetermined.service->activate();
    undetermined.queue.advanceBy(std::chrono::seconds(5));
    EXPECT_EQ(undetermined.store.fetches, 0) << "nothing loads before connect()";
}

TEST(RemindersServiceTest, ConnectAsksOnlyWhenNeverAskedAndLoadsOnceGranted) {
    RemindersServiceHarness harness;
    harness.store.setAuthorization(Authorization::notDetermined);
    harness.service = std::make_unique<RemindersService>(harness.environment());
    std::optional<ReminderAccessStanding> answer;
    harness.service->connect([&](ReminderAccessStanding standing) { answer = standing; });
    EXPECT_EQ(answer, ReminderAccessStanding::granted);
    EXPECT_EQ(harness.store.accessRequests, 1);
    EXPECT_TRUE(harness.service->hasLoaded.get());

    harness.store.setAuthorization(Authorization::denied);
    harness.load();
    harness.service->connect();
    EXPECT_EQ(harness.store.accessRequests, 1) << "a denied standing is read again, not asked";
    EXPECT_EQ(harness.service->standing.get(), ReminderAccessStanding::denied);
    harness.store.setAuthorization(Authorization::fullAccess);
    harness.service->connect();
    EXPECT_EQ(harness.store.accessRequests, 1);
    EXPECT_TRUE(harness.service->hasLoaded.get()) << "granted in the system settings meanwhile";
}

TEST(RemindersServiceTest, ABurstOfTriggersGivesOneReloadAfterTheLast) {
    RemindersServiceHarness harness;
    harness.service->activate();
    harness.queue.advanceBy(Duration::zero());
    const int before = harness.store.fetches;
    using platform::SystemEvent;
    const std::function<void()> triggers[] = {
        [&] { harness.store.notifyChange(); },
        [&] { harness.events.post(SystemEvent::screensDidWake); },
        [&] { harness.events.post(SystemEvent::screenUnlocked); },
        [&] { harness.clockChanges.change(); },
    };
    for (const auto& trigger : triggers) {
        trigger();
        harness.queue.advanceBy(std::chrono::milliseconds(100));
    }
    harness.queue.advanceBy(std::chrono::milliseconds(199));
    EXPECT_EQ(harness.store.fetches, before);
    harness.queue.advanceBy(std::chrono::milliseconds(1));
    EXPECT_EQ(harness.store.fetches, before + 1);

    // The next local midnight reloads too.
    harness.queue.advanceBy(std::chrono::hours(14));
    EXPECT_EQ(harness.store.fetches, before + 2);
}

TEST(RemindersServiceTest, LosingAccessEmptiesEverythingAndStopsTheWakeUp) {
    RemindersServiceHarness harness;
    harness.storedDueAt(localTime(2026, 6, 10, 9, 50));
    harness.storedDueAt(localTime(2026, 6, 10, 12, 0));
    harness.service->setShowsCompleted(true);
    harness.load();
    ASSERT_EQ(harness.service->alerting.get().size(), 1u);
    const std::size_t timers = harness.queue.pendingTimerCount();
    harness.store.setAuthorization(Authorization::denied);
    harness.load();
    EXPECT_EQ(harness.queue.pendingTimerCount(), timers - 1) << "the 12:00 wake-up is cancelled";
    EXPECT_TRUE(harness.service->lists.get().empty());
    EXPECT_TRUE(harness.service->reminders.get().empty());
    EXPECT_TRUE(harness.service->completed.get().empty());
    EXPECT_TRUE(harness.service->alerting.get().empty());
    EXPECT_FALSE(harness.service->hasLoaded.get());
}

TEST(RemindersServiceTest, CompletedRemindersLoadOnlyWhileWanted) {
    RemindersServiceHarness harness;
    harness.stored({.title = "done", .completed = true,
                    .completionDate = localTime(2026, 6, 9, 12, 0)});
    harness.stored({.title = "long ago", .completed = true,
                    .completionDate = localTime(2026, 5, 1, 12, 0)});
    harness.load();
    EXPECT_TRUE(harness.service->completed.get().empty());
    harness.service->setShowsCompleted(true);
    harness.queue.runPending();
    EXPECT_EQ(harness.service->completed.get().size(), 1u) << "the last 30 days only";
    const int asked = harness.store.completedFetches;
    harness.service->setShowsCompleted(true);
    EXPECT_EQ(harness.store.completedFetches, asked) << "the same value does nothing";

    harness.service->setShowsCompleted(false);
    EXPECT_TRUE(harness.service->completed.get().empty());
    harness.store.holdFetches = true;
    harness.service->setShowsCompleted(true);
    harness.service->setShowsCompleted(false);
    harness.store.releaseFetches();
    EXPECT_TRUE(harness.service->completed.get().empty()) << "a late answer is dropped";
}

TEST(RemindersServiceTest, CountsWhatIsDueTodayAndScheduledInTheVisibleLists) {
    RemindersServiceHarness harness(localTime(2026, 6, 10, 15, 0));
    harness.store.listEntries.push_back({"hidden", "Hidden", std::nullopt, std::nullopt, true});
    harness.storedDueAt(localTime(2026, 6, 10, 23, 59));
    harness.stored({.title = "today", .due = platform::ReminderStoreDate{.year = 2026, .month = 6, .day = 10}});
    harness.storedDueAt(localTime(2026, 6, 3, 9, 0));
    harness.stored({.title = "tomorrow", .due = platform::ReminderStoreDate{.year = 2026, .month = 6, .day = 11}});
    harness.storedDueAt(localTime(2026, 6, 11, 0, 1));
    harness.storedDueAt(localTime(2026, 6, 11, 0, 0));
    harness.stored({.title = "undated"});
    harness.storedDueAt(localTime(2026, 6, 10, 16, 0), "hidden one", "hidden");
    harness.settings.remindersHiddenListIDs.set({"hidden"});
    harness.load();
    EXPECT_EQ(harness.service->dueToday(), 4);
    EXPECT_EQ(harness.service->scheduledCount(), 6);
    EXPECT_EQ(harness.service->visibleReminders().size(), 7u);
    EXPECT_EQ(harness.service->visibleLists().size(), 1u);
    EXPECT_TRUE(harness.service->list("hidden")) << "a hidden list is still found";
}

}  // namespace
}  // namespace korvane
