#include <gtest/gtest.h>

#include "assistant/sessions/assistant_session_expiry.h"
#include "assistant/sessions/assistant_session_store.h"
#include "assistant/testing/session_store_fixture.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using R = AssistantSessionRetention;
using SessionRetentionTest = testing::SessionStoreFixture;

constexpr auto kDay = std::chrono::hours(24);

AssistantSessionRecord usedAt(WallTime lastUse) {
    return {.id = Uuid::random(), .startedAt = lastUse - 1h, .endedAt = lastUse};
}

TEST(AssistantSessionExpiryTest, ASessionExpiresWhenItsLastUseIsOlderThanTheRetention) {
    const WallTime now = *parseIso8601("2026-06-01T12:00:00Z");
    AssistantSessionRecord edited = usedAt(now - 31 * kDay);
    edited.answers.push_back({.text = "a", .date = now - 31 * kDay, .editedAt = now - 10 * kDay});
    AssistantSessionRecord answeredLate = usedAt(now - 40 * kDay);
    answeredLate.answers.push_back({.text = "a", .date = now - 29 * kDay});
    AssistantSessionRecord spokeLate = usedAt(now - 40 * kDay);
    spokeLate.lines.push_back({AssistantSessionLine::Kind::you, "x", now, std::nullopt});
    const AssistantSessionRecord atCutOff = usedAt(now - 2'592'000s);
    const AssistantSessionRecord pastCutOff = usedAt(now - 2'592'001s);
    const AssistantSessionRecord heldOpen = usedAt(now - 400 * kDay);
    const AssistantSessionRecord yearOld = usedAt(now - 364 * kDay);
    const std::vector records{edited,     answeredLate, spokeLate, atCutOff,
                              pastCutOff, heldOpen,     yearOld};

    EXPECT_EQ(
        expiredAssistantSessionIDs(records, now, assistantSessionMaxAge(R::month), {heldOpen.id}),
        (std::vector{spokeLate.id, pastCutOff.id, yearOld.id}))
        << "an edit counts, lines do not, the cut-off itself is kept";
    EXPECT_EQ(
        expiredAssistantSessionIDs(records, now, assistantSessionMaxAge(R::year), {heldOpen.id}),
        std::vector<Uuid>{});
    EXPECT_EQ(expiredAssistantSessionIDs(records, now, assistantSessionMaxAge(R::quarter), {}),
              (std::vector{heldOpen.id, yearOld.id}));
    EXPECT_EQ(expiredAssistantSessionIDs(records, now, assistantSessionMaxAge(R::forever), {}),
              std::vector<Uuid>{});
    EXPECT_EQ(assistantSessionMaxAge(R::year), std::optional<Duration>(31'536'000s));
}

TEST_F(SessionRetentionTest, ApplyingARetentionRemovesWritesSweepsAndLogs) {
    const WallTime now = mainQueue.now();
    const Uuid picture = Uuid::random();
    AssistantSessionRecord old = usedAt(now - 60 * kDay);
    old.lines.push_back({AssistantSessionLine::Kind::screenshot, "", old.startedAt, picture});
    old.labels = std::vector<std::string>{"Old"};
    const AssistantSessionRecord recent = usedAt(now - 2 * kDay);
    writeArchive({recent, old});
    placePicture(picture);
    auto store = open();
    const AssistantSessionRecord oldLive = usedAt(now - 90 * kDay);
    ASSERT_TRUE(store->upsert(oldLive));
    settle();
    const auto writes = store->archiveWritesForTest();
    const auto revision = store->revision();

    // An upserted session goes first, whatever its start.
    EXPECT_EQ(store->sessionsExpiring(R::month, now, {}), (std::vector{oldLive.id, old.id}));
    EXPECT_EQ(store->sessionsExpiring(R::month, now, {old.id}), std::vector{oldLive.id});
    EXPECT_EQ(store->sessions.get().size(), 3u) << "a preview removes nothing";

    EXPECT_EQ(store->applyRetention(R::month, now, {}), (std::vector{oldLive.id, old.id}));
    EXPECT_EQ(store->sessions.get(), std::vector{recent});
    EXPECT_EQ(store->revision(), revision + 1);
    EXPECT_TRUE(store->labelsByMode.get().empty());
    EXPECT_EQ(archiveOnDisk(), std::vector{recent});
    EXPECT_FALSE(std::filesystem::exists(livePath(oldLive.id)));
    EXPECT_TRUE(store->liveIDsForTest().empty());
    EXPECT_TRUE(picturesOnDisk().empty()) << "the removed session's picture goes too";
    EXPECT_TRUE(logged("retention removed 2 session(s) older than month"));

    logs.clear();
    EXPECT_TRUE(store->applyRetention(R::month, now, {}).empty());
    settle();
    EXPECT_EQ(store->archiveWritesForTest(), writes + 1) << "nothing expired, nothing written";
    EXPECT_TRUE(logs.messages().empty());
}

TEST_F(SessionRetentionTest, AFailedWriteSkipsTheSweepAndTheLogButTheSessionsStayRemoved) {
    const WallTime now = mainQueue.now();
    const Uuid picture = Uuid::random();
    AssistantSessionRecord old = usedAt(now - 60 * kDay);
    old.lines.push_back({AssistantSessionLine::Kind::screenshot, "", old.startedAt, picture});
    writeArchive({old});
    placePicture(picture);
    auto store = open();
    blockArchive();
    EXPECT_EQ(store->applyRetention(R::month, now, {}), std::vector{old.id});
    EXPECT_TRUE(store->sessions.get().empty());
    EXPECT_EQ(picturesOnDisk(), std::set{picture}) << "nothing is swept after a failed write";
    EXPECT_FALSE(logged("retention removed"));
}

TEST_F(SessionRetentionTest, RetentionRunsAtStartOnEachChangeOfTheSettingAndHourly) {
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    settings.assistantSessionRetention.set(R::forever);
    const WallTime now = mainQueue.now();
    const AssistantSessionRecord ancient = usedAt(now - 400 * kDay);
    const AssistantSessionRecord twoMonths = usedAt(now - 60 * kDay);
    const AssistantSessionRecord almostAMonth = usedAt(now - 30 * kDay + 30min);
    const AssistantSessionRecord held = usedAt(now - 500 * kDay);
    writeArchive({almostAMonth, twoMonths, ancient, held});
    auto store = open(&settings, [&] { return std::set{held.id}; });

    store->startRetention();
    EXPECT_EQ(store->sessions.get().size(), 4u) << "forever removes nothing";
    settings.assistantSessionRetention.set(R::year);
    EXPECT_EQ(store->sessions.get(), (std::vector{almostAMonth, twoMonths, held}));
    settings.assistantSessionRetention.set(R::month);
    EXPECT_EQ(store->sessions.get(), (std::vector{almostAMonth, held}));
    settings.assistantSessionRetention.set(R::year);
    EXPECT_EQ(store->sessions.get().size(), 2u) << "a longer retention restores nothing";

    settings.assistantSessionRetention.set(R::month);
    store->startRetention();  // no second timer or subscription
    mainQueue.advanceBy(59min);
    EXPECT_EQ(store->sessions.get().size(), 2u);
    mainQueue.advanceBy(1min);
    EXPECT_EQ(store->sessions.get(), std::vector{held}) << "the hourly pass removes what expired";
    EXPECT_EQ(mainQueue.pendingTimerCount(), 1u);
}

TEST_F(SessionRetentionTest, AnUntrustedStoreRemovesAndPreviewsNothing) {
    const WallTime now = mainQueue.now();
    writeArchive({usedAt(now - 400 * kDay)});
    writeFile(folder / "assistant-session-live-broken.json", "{");
    auto store = open();
    ASSERT_FALSE(store->trusted());
    EXPECT_TRUE(store->sessionsExpiring(R::month, now, {}).empty());
    EXPECT_TRUE(store->applyRetention(R::month, now, {}).empty());
    EXPECT_EQ(store->sessions.get().size(), 1u);
}

}  // namespace
}  // namespace korvane
