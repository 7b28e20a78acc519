// The reminder store's contract, over the sim and over the vdir adapter on real folders: access
// is asked for before anything is read and connecting makes a first list, a saved reminder reads
// back as it was saved, completion moves it between the two fetches, removal is final, and a
// write reaches the observers.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "platform/files/reminder_store.h"
#include "platform/linux/files/calendars/reminder_store_vdir.h"
#include "platform/sim/files/reminder_store_sim.h"
#include "platform/testing/port_contract.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform {
namespace reminder_store_contract {

using namespace std::chrono_literals;

struct SimBackend {
    static constexpr const char* kName = "Sim";
    ReminderStore& port() { return store; }
    void answer() {}
    void settle() {}
    void addList(const std::string& id) { store.listEntries.push_back({id, id, {}, {}, true}); }

    ReminderStoreSim store;
};

struct VdirBackend {
    static constexpr const char* kName = "Vdir";
    VdirBackend()
        : store(queue, VdirReminderStoreOptions{.root = folder.path() / "reminders",
                                                .consentFile = folder.path() / "consent"}) {}
    ReminderStore& port() { return store; }
    // Lets the worker's answers reach the main queue.
    void answer() {
        store.waitForWorkerForTest(korvane::testing::kEventDeadline);
        queue.runPending();
    }
    // Lets the kernel's change events reach the main queue, then lets the burst go quiet.
    void settle() {
        answer();
        for (int i = 0; i < 50 && queue.pendingTimerCount() == 0; ++i) {
            std::this_thread::sleep_for(10ms);
            queue.runPending();
        }
        queue.advanceBy(1s);
    }
    void addList(const std::string& id) {
        std::filesystem::create_directories(folder.path() / "reminders" / id);
        std::ofstream(folder.path() / "reminders" / id / "displayname") << id << "\n";
    }

    testing::TempFolder folder;
    ManualScheduler queue;
    VdirReminderStore store;
};

template <class Backend>
class ReminderStoreContractTest : public testing::PortContractTest<Backend> {
protected:
    void connect() {
        bool answered = false;
        this->port().requestAccess([&](std::optional<std::string> error) {
            EXPECT_FALSE(error) << *error;
            answered = true;
        });
        EXPECT_TRUE(answered);
    }
    std::vector<ReminderStoreItem> incomplete() {
        std::optional<std::vector<ReminderStoreItem>> found;
        this->port().fetchIncomplete([&](std::vector<ReminderStoreItem> items) { found = items; });
        this->backend().answer();
        EXPECT_TRUE(found) << "the fetch answers";
        return found.value_or(std::vector<ReminderStoreItem>{});
    }
    std::vector<ReminderStoreItem> completedSince(WallTime since) {
        std::optional<std::vector<ReminderStoreItem>> found;
        this->port().fetchCompleted(since,
                                    [&](std::vector<ReminderStoreItem> items) { found = items; });
        this->backend().answer();
        EXPECT_TRUE(found) << "the fetch answers";
        return found.value_or(std::vector<ReminderStoreItem>{});
    }
};

using Backends = ::testing::Types<SimBackend, VdirBackend>;
TYPED_TEST_SUITE(ReminderStoreContractTest, Backends, testing::BackendNames);

const WallTime kContractMoment = WallTime(std::chrono::seconds(1'781'085'600));

ReminderStoreItem contractReminder(const std::string& list) {
    ReminderStoreItem item;
    item.listID = list;
    item.title = "Call Ann, about the rent; today";
    item.notes = "Line one\nLine two";
    item.due = ReminderStoreDate{.year = 2026, .month = 6, .day = 11, .hour = 17,
                                 .timeZone = "Europe/Berlin"};
    item.alarms = {{.kind = ReminderStoreAlarm::Kind::absolute, .date = kContractMoment}};
    item.rules = {{.frequency = ReminderStoreRule::Frequency::weekly, .daysOfWeek = {2, 3, 4, 5, 6}}};
    item.priority = 1;
    return item;
}

// What the store writes back that the program did not give (the texts it keeps).
ReminderStoreItem withoutOriginals(ReminderStoreItem item) {
    for (auto& alarm : item.alarms)
        alarm.original.clear();
    for (auto& rule : item.rules)
        rule.original.clear();
    return item;
}

TYPED_TEST(ReminderStoreContractTest, NothingIsReadUntilAccessIsGrantedAndAFirstListIsMade) {
    EXPECT_EQ(this->port().authorization(), ReminderStoreAuthorization::notDetermined);
    EXPECT_TRUE(this->port().lists().empty());
    EXPECT_FALSE(this->port().defaultListID());
    EXPECT_TRUE(this->incomplete().empty());
    this->connect();
    EXPECT_EQ(this->port().authorization(), ReminderStoreAuthorization::fullAccess);
    const auto lists = this->port().lists();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].title, "Reminders");
    EXPECT_TRUE(lists[0].allowsModifications);
    EXPECT_EQ(this->port().defaultListID(), lists[0].id);
    EXPECT_TRUE(std::filesystem::path(this->port().folder()).is_absolute());

    this->connect();
    EXPECT_EQ(this->port().lists().size(), 1u) << "a second connect makes no second list";
}

TYPED_TEST(ReminderStoreContractTest, ASavedReminderReadsBackAsSaved) {
    this->backend().addList("work");
    this->connect();
    auto saved = this->port().save(contractReminder("work"));
    ASSERT_TRUE(saved) << saved.error().message;
    EXPECT_FALSE(saved->id.empty());
    EXPECT_EQ(saved->listID, "work");
    ReminderStoreItem expected = contractReminder("work");
    expected.id = saved->id;
    EXPECT_EQ(withoutOriginals(*saved), expected);
    EXPECT_EQ(this->port().item(saved->id), *saved);
    EXPECT_EQ(this->incomplete(), std::vector<ReminderStoreItem>{*saved});

    ReminderStoreItem changed = *saved;
    changed.title = "Call Ann";
    changed.due = ReminderStoreDate{.year = 2026, .month = 6, .day = 12};
    changed.alarms.clear();
    auto resaved = this->port().save(changed);
    ASSERT_TRUE(resaved);
    EXPECT_EQ(resaved->id, saved->id);
    EXPECT_EQ(resaved->title, "Call Ann");
    EXPECT_EQ(resaved->due, changed.due);
    EXPECT_TRUE(resaved->alarms.empty());
    EXPECT_EQ(resaved->rules.size(), 1u) << "the rule stays as it was";
}

TYPED_TEST(ReminderStoreContractTest, CompletionMovesAReminderBetweenTheFetches) {
    this->backend().addList("work");
    this->connect();
    ReminderStoreItem done = contractReminder("work");
    done.completed = true;
    done.completionDate = kContractMoment;
    auto saved = this->port().save(done);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(this->incomplete().empty());
    EXPECT_EQ(this->completedSince(kContractMoment - 1h).size(), 1u);
    EXPECT_TRUE(this->completedSince(kContractMoment + 1s).empty());

    ReminderStoreItem reopened = *saved;
    reopened.completed = false;
    reopened.completionDate.reset();
    ASSERT_TRUE(this->port().save(reopened));
    EXPECT_EQ(this->incomplete().size(), 1u);
}

TYPED_TEST(ReminderStoreContractTest, ARemovedReminderIsGoneForGood) {
    this->backend().addList("work");
    this->connect();
    auto saved = this->port().save(contractReminder("work"));
    ASSERT_TRUE(saved);
    EXPECT_TRUE(this->port().remove(saved->id));
    EXPECT_FALSE(this->port().item(saved->id));
    EXPECT_FALSE(this->port().remove(saved->id));
    EXPECT_FALSE(this->port().save(*saved)) << "a save of a reminder that is gone";
    EXPECT_FALSE(this->port().save(contractReminder("nowhere"))) << "a list that is not there";
}

TYPED_TEST(ReminderStoreContractTest, AWriteReachesEachObserver) {
    this->backend().addList("work");
    this->connect();
    int heard = 0;
    auto watching = this->port().observeChanges([&] { ++heard; });
    ASSERT_TRUE(this->port().save(contractReminder("work")));
    this->backend().settle();
    EXPECT_GE(heard, 1);
    watching.reset();
    const int before = heard;
    ASSERT_TRUE(this->port().save(contractReminder("work")));
    this->backend().settle();
    EXPECT_EQ(heard, before);
}

}  // namespace reminder_store_contract
}  // namespace korvane::platform
