#include "assistant/history/session_retention_choice.h"

#include <gtest/gtest.h>

#include "assistant/sessions/assistant_session_store.h"
#include "assistant/testing/session_store_fixture.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using R = AssistantSessionRetention;

constexpr auto kChoiceDay = std::chrono::hours(24);

struct SessionRetentionChoiceTest : testing::SessionStoreFixture {
    AssistantSessionRecord usedDaysAgo(int days) {
        const WallTime lastUse = mainQueue.now() - days * kChoiceDay;
        return {.id = Uuid::random(), .startedAt = lastUse - 1h, .endedAt = lastUse};
    }
    // The store with its retention running, as the program starts it.
    std::unique_ptr<AssistantSessionStore> openRunning() {
        auto store = open(&settings, [this] { return inUse; });
        store->startRetention();
        return store;
    }

    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    std::set<Uuid> inUse;
};

TEST_F(SessionRetentionChoiceTest, AShorterLimitThatWouldDeleteAsksAndOnlyTheAnswerDeletes) {
    settings.assistantSessionRetention.set(R::forever);
    const AssistantSessionRecord old = usedDaysAgo(120);
    const AssistantSessionRecord recent = usedDaysAgo(3);
    writeArchive({recent, old});
    auto store = openRunning();
    SessionRetentionChoice choice(
        settings, *store, [this] { return inUse; }, mainQueue);

    choice.choose(R::quarter);
    EXPECT_EQ(choice.pending(), R::quarter);
    EXPECT_EQ(choice.current(), R::forever) << "the picker keeps showing the stored value";
    EXPECT_EQ(store->sessions.get().size(), 2u);

    choice.dismiss();
    EXPECT_FALSE(choice.pending());
    EXPECT_EQ(settings.assistantSessionRetention.get(), R::forever);
    EXPECT_EQ(store->sessions.get().size(), 2u) << "Cancel deletes nothing";

    choice.choose(R::quarter);
    choice.applyPending();
    EXPECT_FALSE(choice.pending());
    EXPECT_EQ(settings.assistantSessionRetention.get(), R::quarter);
    EXPECT_EQ(store->sessions.get(), std::vector{recent}) << "the retention run deleted it";
}

TEST_F(SessionRetentionChoiceTest, ChoicesThatDeleteNothingAreWrittenAtOnce) {
    struct Case {
        const char* what;
        R stored;
        R chosen;
        bool heldOpen;
    };
    const Case cases[] = {
        {"forever never asks", R::month, R::forever, false},
        {"a longer limit", R::month, R::year, false},
        {"the only old session is held open", R::forever, R::month, true},
        {"the stored value again", R::year, R::year, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings.assistantSessionRetention.set(c.stored);
        const AssistantSessionRecord old = usedDaysAgo(c.stored == R::forever ? 400 : 20);
        writeArchive({old});
        inUse = c.heldOpen ? std::set{old.id} : std::set<Uuid>{};
        auto store = openRunning();
        SessionRetentionChoice choice(
            settings, *store, [this] { return inUse; }, mainQueue);

        choice.choose(c.chosen);
        EXPECT_FALSE(choice.pending());
        EXPECT_EQ(settings.assistantSessionRetention.get(), c.chosen);
        EXPECT_EQ(store->sessions.get(), std::vector{old}) << "nothing was removed";
    }
}

TEST_F(SessionRetentionChoiceTest, AStoreThatCouldNotReadItsArchiveAsksBeforeAnyShorterLimit) {
    settings.assistantSessionRetention.set(R::year);
    writeArchive({usedDaysAgo(200)});
    writeFile(folder / "assistant-session-live-broken.json", "{");
    auto store = openRunning();
    ASSERT_FALSE(store->trusted());
    SessionRetentionChoice choice(settings, *store, {}, mainQueue);

    choice.choose(R::month);
    EXPECT_EQ(choice.pending(), R::month) << "it cannot tell, so it asks";
    EXPECT_EQ(settings.assistantSessionRetention.get(), R::year);
    choice.dismiss();

    choice.choose(R::forever);
    EXPECT_FALSE(choice.pending()) << "a longer limit deletes nothing, ever";
    EXPECT_EQ(settings.assistantSessionRetention.get(), R::forever);
}

TEST_F(SessionRetentionChoiceTest, ApplyingWithNothingPendingChangesNothing) {
    settings.assistantSessionRetention.set(R::year);
    auto store = openRunning();
    SessionRetentionChoice choice(settings, *store, {}, mainQueue);
    choice.applyPending();
    EXPECT_EQ(settings.assistantSessionRetention.get(), R::year);
}

}  // namespace
}  // namespace korvane
