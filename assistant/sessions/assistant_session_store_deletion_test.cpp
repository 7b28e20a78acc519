#include <gtest/gtest.h>

#include "assistant/diagrams/mermaid_diagram_cache.h"
#include "assistant/sessions/assistant_session_json.h"
#include "assistant/sessions/assistant_session_store.h"
#include "assistant/testing/session_store_fixture.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kDiagram = "graph TD\n  A-->B";

struct SessionDeletionTest : testing::SessionStoreFixture {
    // A session with a picture on disk, labelled.
    AssistantSessionRecord pictured(const char* started, std::string label = "Weekly") {
        AssistantSessionRecord r = record(started);
        const Uuid picture = Uuid::random();
        r.lines.push_back({AssistantSessionLine::Kind::screenshot, "", r.startedAt, picture});
        r.labels = std::vector<std::string>{std::move(label)};
        placePicture(picture);
        return r;
    }
    static Uuid pictureOf(const AssistantSessionRecord& r) { return *r.lines.back().screenshotID; }

    // A cached rendering of kDiagram, a day old on the store's clock, for a session that shows it.
    fs::path diagramFor(AssistantSessionRecord& r) {
        r.answers[0].text = std::string("```mermaid\n") + kDiagram + "\n```\n";
        const fs::path path = folder / "assistant-diagrams" /
                              (MermaidDiagramCache::sourceKey(kDiagram) + "-dark.plist");
        writeFile(path, "plist");
        fs::last_write_time(path, std::chrono::file_clock::from_sys(mainQueue.now() - 24h));
        return path;
    }

    static std::vector<Uuid> idsOf(const std::vector<AssistantSessionRecord>& records) {
        std::vector<Uuid> ids;
        for (const auto& r : records) ids.push_back(r.id);
        return ids;
    }
    std::size_t weeklyCount(const AssistantSessionStore& store) {
        for (const AssistantLabelUsage& usage : store.labels(AssistantMode::liveAnswers))
            if (usage.name == "Weekly") return usage.count;
        return 0;
    }
};

TEST_F(SessionDeletionTest, AGroupDeletionIsUndoneWithinTheWindowWithItsFilesUntouched) {
    AssistantSessionRecord a = pictured("2026-05-05T09:00:00Z"), b = record("2026-05-04T09:00:00Z"),
                           c = pictured("2026-05-03T09:00:00Z"),
                           d = pictured("2026-05-02T09:00:00Z"), e = record("2026-05-01T09:00:00Z");
    const fs::path diagram = diagramFor(c);
    writeArchive({a, b, c, d, e});
    auto store = open();
    ASSERT_EQ(weeklyCount(*store), 3u);
    const std::size_t writesBefore = store->archiveWritesForTest();

    const auto removed = store->deleteSessions({d.id, a.id, c.id, Uuid::random()});
    EXPECT_EQ(removed, (std::vector{a, c, d})) << "in list order";
    EXPECT_EQ(store->undoableDeletion.get(),
              std::optional(AssistantSessionStore::PendingDeletion{{a, c, d}}));
    EXPECT_EQ(store->sessions.get(), (std::vector{b, e}));
    EXPECT_EQ(weeklyCount(*store), 0u);
    EXPECT_EQ(archiveOnDisk(), (std::vector{b, e})) << "written before the call returned";
    EXPECT_EQ(store->archiveWritesForTest(), writesBefore + 1);
    EXPECT_EQ(picturesOnDisk(), (std::set{pictureOf(a), pictureOf(c), pictureOf(d)}))
        << "nothing is swept while the deletion can be undone";
    EXPECT_TRUE(fs::exists(diagram));

    mainQueue.advanceBy(AssistantSessionStore::kUndoWindow - 1ms);
    store->undoDeletion();
    EXPECT_FALSE(store->undoableDeletion.get());
    EXPECT_EQ(store->sessions.get(), (std::vector{a, b, c, d, e})) << "newest start first";
    EXPECT_EQ(weeklyCount(*store), 3u);
    EXPECT_EQ(archiveOnDisk(), (std::vector{a, b, c, d, e}));
    EXPECT_EQ(mainQueue.pendingTimerCount(), 0u) << "the window's timer is cancelled";
    mainQueue.advanceBy(1min);
    EXPECT_EQ(picturesOnDisk(), (std::set{pictureOf(a), pictureOf(c), pictureOf(d)}));
    EXPECT_TRUE(fs::exists(diagram));
    EXPECT_EQ(store->sessions.get().size(), 5u);
}

TEST_F(SessionDeletionTest, TheWindowClosesAfterTenSecondsAndSweepsWhatOnlyTheDeletedUsed) {
    AssistantSessionRecord gone = pictured("2026-05-02T09:00:00Z");
    AssistantSessionRecord kept = pictured("2026-05-01T09:00:00Z");
    kept.lines.insert(kept.lines.begin(), {AssistantSessionLine::Kind::screenshot, "",
                                           kept.startedAt, pictureOf(gone)});  // shown by both
    const fs::path diagram = diagramFor(gone);
    writeArchive({gone, kept});
    auto store = open();

    store->deleteSessions({gone.id});
    mainQueue.advanceBy(AssistantSessionStore::kUndoWindow - 1ms);
    ASSERT_TRUE(store->undoableDeletion.get());
    EXPECT_TRUE(fs::exists(diagram));
    mainQueue.advanceBy(1ms);
    EXPECT_FALSE(store->undoableDeletion.get());
    EXPECT_EQ(picturesOnDisk(), (std::set{pictureOf(gone), pictureOf(kept)}))
        << "the picture the kept session also shows stays";
    EXPECT_EQ(storedPictures(), (std::set{pictureOf(gone), pictureOf(kept)}));
    EXPECT_FALSE(fs::exists(diagram));

    const std::uint64_t revision = store->revision();
    store->undoDeletion();
    EXPECT_EQ(store->sessions.get(), std::vector{kept});
    EXPECT_EQ(store->revision(), revision);
    EXPECT_EQ(archiveOnDisk(), std::vector{kept});
}

TEST_F(SessionDeletionTest, ASecondGroupSettlesTheFirstAndAnOldTimerNeverClosesTheNewWindow) {
    AssistantSessionRecord first = pictured("2026-05-03T09:00:00Z"),
                           second = pictured("2026-05-02T09:00:00Z"),
                           other = record("2026-05-01T09:00:00Z");
    writeArchive({first, second, other});
    auto store = open();

    store->deleteSessions({first.id});
    mainQueue.advanceBy(6s);
    store->deleteSessions({second.id});
    EXPECT_EQ(picturesOnDisk(), std::set{pictureOf(second)}) << "the first group became final";
    mainQueue.advanceBy(5s);  // past the first window's end
    EXPECT_EQ(store->undoableDeletion.get(),
              std::optional(AssistantSessionStore::PendingDeletion{{second}}));

    store->undoDeletion();
    EXPECT_EQ(store->sessions.get(), (std::vector{second, other}));
    EXPECT_EQ(archiveOnDisk(), (std::vector{second, other}));
    EXPECT_EQ(picturesOnDisk(), std::set{pictureOf(second)});
}

TEST_F(SessionDeletionTest, AGroupOfUnknownIdsChangesNothingButSettlesAnOpenWindow) {
    AssistantSessionRecord pending = pictured("2026-05-02T09:00:00Z");
    const AssistantSessionRecord other = record("2026-05-01T09:00:00Z");
    writeArchive({pending, other});
    auto store = open();
    store->deleteSessions({pending.id});
    const std::uint64_t revision = store->revision();
    const std::size_t writes = store->archiveWritesForTest();

    for (const std::vector<Uuid>& ids : {std::vector{Uuid::random()}, std::vector<Uuid>{}}) {
        EXPECT_TRUE(store->deleteSessions(ids).empty());
        EXPECT_EQ(store->sessions.get(), std::vector{other});
        EXPECT_EQ(store->revision(), revision);
        EXPECT_EQ(store->archiveWritesForTest(), writes);
        EXPECT_FALSE(store->undoableDeletion.get());
        EXPECT_TRUE(picturesOnDisk().empty()) << "the settled deletion was swept";
    }
    EXPECT_EQ(mainQueue.pendingTimerCount(), 0u);
}

TEST_F(SessionDeletionTest, ALiveSessionLosesItsFileAtOnceAndComesBackArchived) {
    const AssistantSessionRecord archived = record("2026-05-01T09:00:00Z");
    writeArchive({archived});
    auto store = open();
    const AssistantSessionRecord live = record("2026-05-02T09:00:00Z");
    ASSERT_TRUE(store->upsert(live));
    settle();
    ASSERT_TRUE(fs::exists(livePath(live.id)));

    store->deleteSessions({live.id});
    EXPECT_FALSE(fs::exists(livePath(live.id)));
    EXPECT_TRUE(store->liveIDsForTest().empty());
    EXPECT_EQ(archiveOnDisk(), std::vector{archived});

    store->undoDeletion();
    EXPECT_EQ(archiveOnDisk(), (std::vector{live, archived}));
    EXPECT_FALSE(fs::exists(livePath(live.id)));
    EXPECT_TRUE(store->liveIDsForTest().empty());
    EXPECT_TRUE(store->flushOnQuit());
    EXPECT_EQ(entries(), std::vector<std::string>{"assistant-sessions.json"});
}

TEST_F(SessionDeletionTest, ASessionSavedAgainDuringTheWindowKeepsItsNewerCopy) {
    AssistantSessionRecord session = record("2026-05-02T09:00:00Z");
    const AssistantSessionRecord other = record("2026-05-01T09:00:00Z");
    writeArchive({session, other});
    auto store = open();
    store->deleteSessions({session.id, other.id});

    session.answers.push_back({.text = "later", .model = "m", .date = session.endedAt});
    ASSERT_TRUE(store->upsert(session));
    store->undoDeletion();
    EXPECT_EQ(store->sessions.get(), (std::vector{session, other}));
    EXPECT_TRUE(store->flushOnQuit());
    EXPECT_EQ(archiveOnDisk(), (std::vector{session, other}));
}

TEST_F(SessionDeletionTest, DeletingOneSessionIsFinalAndLeavesAnOpenWindowOpen) {
    AssistantSessionRecord pending = pictured("2026-05-03T09:00:00Z");
    AssistantSessionRecord single = pictured("2026-05-02T09:00:00Z");
    const AssistantSessionRecord other = record("2026-05-01T09:00:00Z");
    writeArchive({pending, single, other});
    auto store = open();
    store->deleteSessions({pending.id});

    const std::uint64_t revision = store->revision();
    store->deleteSession(single.id);
    EXPECT_EQ(store->revision(), revision + 1);
    EXPECT_EQ(store->sessions.get(), std::vector{other});
    EXPECT_EQ(archiveOnDisk(), std::vector{other});
    EXPECT_EQ(picturesOnDisk(), std::set{pictureOf(pending)})
        << "its own picture goes at once, the pending one's stays";
    EXPECT_EQ(store->undoableDeletion.get(),
              std::optional(AssistantSessionStore::PendingDeletion{{pending}}));

    mainQueue.advanceBy(AssistantSessionStore::kUndoWindow);
    EXPECT_FALSE(store->undoableDeletion.get()) << "its timer still runs";
    EXPECT_TRUE(picturesOnDisk().empty());
}

TEST_F(SessionDeletionTest, DeletingAnUnknownSessionStillMovesTheRevisionAndRewritesTheArchive) {
    const AssistantSessionRecord kept = record("2026-05-01T09:00:00Z");
    writeArchive({kept});
    auto store = open();
    store->deleteSession(Uuid::random());
    EXPECT_EQ(store->revision(), 1u);
    EXPECT_EQ(store->archiveWritesForTest(), 1u);
    EXPECT_EQ(store->sessions.get(), std::vector<AssistantSessionRecord>{kept});
    EXPECT_EQ(readText(archivePath()), encodeAssistantSessionArchive({kept}));
}

TEST_F(SessionDeletionTest, DeletingEverythingDropsThePendingSessionsAndEveryFile) {
    AssistantSessionRecord pending = pictured("2026-05-03T09:00:00Z");
    AssistantSessionRecord archived = pictured("2026-05-02T09:00:00Z");
    const fs::path diagram = diagramFor(archived);
    writeArchive({pending, archived});
    auto store = open();
    const AssistantSessionRecord live = record("2026-05-04T09:00:00Z");
    ASSERT_TRUE(store->upsert(live));
    store->deleteSessions({pending.id});

    store->deleteAll();
    EXPECT_TRUE(store->sessions.get().empty());
    EXPECT_FALSE(store->undoableDeletion.get());
    EXPECT_TRUE(store->labelsByMode.get().empty());
    EXPECT_EQ(readText(archivePath()), "[]");
    EXPECT_EQ(entries(), (std::vector<std::string>{"assistant-diagrams", "assistant-screenshots",
                                                   "assistant-sessions.json"}));
    EXPECT_TRUE(picturesOnDisk().empty());
    EXPECT_FALSE(fs::exists(diagram));

    store->undoDeletion();
    EXPECT_TRUE(store->sessions.get().empty());
    EXPECT_EQ(mainQueue.pendingTimerCount(), 0u);
}

TEST_F(SessionDeletionTest, AnUntrustedStoreDeletesSessionsButNoPictureOrDiagram) {
    AssistantSessionRecord a = pictured("2026-05-02T09:00:00Z");
    AssistantSessionRecord b = pictured("2026-05-01T09:00:00Z");
    const fs::path diagram = diagramFor(b);
    writeArchive({a, b});
    writeFile(folder / "assistant-session-live-broken.json", "{");
    auto store = open();
    ASSERT_FALSE(store->trusted());

    store->deleteSessions({a.id});
    mainQueue.advanceBy(AssistantSessionStore::kUndoWindow);
    store->deleteSession(b.id);
    store->deleteAll();
    EXPECT_TRUE(store->sessions.get().empty());
    EXPECT_EQ(readText(archivePath()), "[]");
    EXPECT_EQ(picturesOnDisk(), (std::set{pictureOf(a), pictureOf(b)}));
    EXPECT_TRUE(fs::exists(diagram));
}

TEST_F(SessionDeletionTest, TheWindowFollowsTheClockThatCountsSleepAndEndsWithTheStore) {
    ManualScheduler sleepingClock;
    continuousTimers = &sleepingClock;
    AssistantSessionRecord session = pictured("2026-05-01T09:00:00Z");
    writeArchive({session});
    auto store = open();

    store->deleteSessions({session.id});
    mainQueue.advanceBy(1h);  // the steady clock stood still while the computer slept
    EXPECT_TRUE(store->undoableDeletion.get());
    sleepingClock.advanceBy(AssistantSessionStore::kUndoWindow);
    EXPECT_FALSE(store->undoableDeletion.get());
    EXPECT_TRUE(picturesOnDisk().empty());

    AssistantSessionRecord next = record("2026-05-02T09:00:00Z");
    ASSERT_TRUE(store->upsert(next));
    store->deleteSessions({next.id});
    ASSERT_EQ(sleepingClock.pendingTimerCount(), 1u);
    store.reset();
    EXPECT_EQ(sleepingClock.pendingTimerCount(), 0u) << "a store that is gone is not settled";
    sleepingClock.advanceBy(AssistantSessionStore::kUndoWindow);
}

}  // namespace
}  // namespace korvane
