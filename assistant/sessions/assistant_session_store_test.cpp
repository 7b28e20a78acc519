#include "assistant/sessions/assistant_session_store.h"

#include <gtest/gtest.h>

#include "assistant/diagrams/mermaid_diagram_cache.h"
#include "assistant/testing/session_store_fixture.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using SessionStoreTest = testing::SessionStoreFixture;

// The store writes its archive only on the queue its builder hands it: one made without it is a
// wiring fault, which stops the program with a line saying so rather than making a queue of its
// own that no one stops.
TEST(SessionStoreDeathTest, AStoreMadeWithoutAnArchiveQueueStopsTheProgramSayingSo) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::TempFolder temp;
    ManualScheduler mainQueue;
    EXPECT_DEATH(AssistantSessionStore(temp.path() / "Korvane", mainQueue),
                 "AssistantSessionStore was made without an archive queue");
}

TEST_F(SessionStoreTest, AFirstLaunchWithoutAFolderStartsEmptyTrustedAndWritesNothing) {
    auto store = open();
    EXPECT_TRUE(store->sessions.get().empty());
    EXPECT_TRUE(store->trusted());
    EXPECT_EQ(store->revision(), 0u);
    EXPECT_TRUE(store->flushOnQuit()) << "nothing changed, nothing to write";
    settle();
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_EQ(store->archiveWritesForTest(), 0u);
}

TEST_F(SessionStoreTest, ALiveSessionIsSavedInItsOwnFileAndFoldedIntoTheArchiveAtQuit) {
    const AssistantSessionRecord archived = record("2026-05-01T09:00:00Z");
    writeArchive({archived});
    auto store = open();

    AssistantSessionRecord live = record("2026-05-02T09:00:00Z");
    ASSERT_TRUE(store->upsert(live));
    EXPECT_EQ(readText(livePath(live.id)), encodeAssistantSession(live));
    EXPECT_NE(live.id.toString().find_first_of("ABCDEF"), std::string::npos);
    for (int change = 0; change < 20; ++change) {
        live.lines.push_back({AssistantSessionLine::Kind::you, "more", live.endedAt, std::nullopt});
        ASSERT_TRUE(store->upsert(live));
        EXPECT_EQ(readText(livePath(live.id)), encodeAssistantSession(live));
    }
    settle();
    EXPECT_EQ(archiveOnDisk(), std::vector{archived})
        << "the live session stays out of the archive";
    EXPECT_EQ(store->archiveWritesForTest(), 1u) << "only its first save marked the archive";

    // An archived session that a coordinator saves again moves to its own file.
    AssistantSessionRecord reopened = archived;
    reopened.answers.push_back({.text = "later", .model = "m", .date = archived.endedAt});
    ASSERT_TRUE(store->upsert(reopened));
    settle();
    EXPECT_TRUE(archiveOnDisk().empty());
    EXPECT_EQ(store->archiveEncodesOnMainThreadForTest(), 0u);

    EXPECT_TRUE(store->flushOnQuit());
    EXPECT_EQ(archiveOnDisk(), (std::vector{live, reopened}));
    EXPECT_EQ(entries(), std::vector<std::string>{"assistant-sessions.json"});
    EXPECT_TRUE(store->liveIDsForTest().empty());
}

TEST_F(SessionStoreTest, LiveFilesLeftByARunThatDidNotFlushAreMergedAtLaunch) {
    const AssistantSessionRecord same = record("2026-05-01T09:00:00Z");
    const AssistantSessionRecord older = record("2026-05-03T09:00:00Z", 2, 1);
    writeArchive({same, older});

    AssistantSessionRecord sameInLiveFile = same;
    sameInLiveFile.summary = "not newer";  // same end and as many lines and answers
    AssistantSessionRecord moreAnswers = older;
    moreAnswers.answers.push_back({.text = "late", .model = "m", .date = older.startedAt});
    moreAnswers.endedAt = older.endedAt - std::chrono::minutes(10);
    const AssistantSessionRecord onlyLive = record("2026-05-02T09:00:00Z");
    for (const AssistantSessionRecord& r : {sameInLiveFile, moreAnswers, onlyLive})
        writeFile(livePath(r.id), encodeAssistantSession(r));
    writeFile(folder / ".assistant-session-live-x.json.tmp-AbC123", "half");

    auto store = open();
    EXPECT_EQ(store->sessions.get(), (std::vector{moreAnswers, onlyLive, same}))
        << "newest start first";
    EXPECT_EQ(store->revision(), 0u);
    EXPECT_TRUE(store->trusted());
    EXPECT_EQ(archiveOnDisk(), (std::vector{moreAnswers, onlyLive, same}));
    EXPECT_EQ(entries(), std::vector<std::string>{"assistant-sessions.json"})
        << "every live file read is deleted after the launch write, stale temporaries too";
}

TEST_F(SessionStoreTest, AnArchiveThatDoesNotDecodeIsSetAsideBeforeItIsReplaced) {
    const std::string damaged = R"([{"id":"not a session"}])";
    writeFile(archivePath(), damaged);
    auto store = open();
    EXPECT_TRUE(store->sessions.get().empty());
    EXPECT_FALSE(store->trusted());
    EXPECT_TRUE(logged("assistant archive did not decode — keeping its screenshots"));
    EXPECT_EQ(readText(archivePath()), damaged) << "nothing is written before a change";

    const AssistantSessionRecord next = record("2026-05-02T09:00:00Z");
    ASSERT_TRUE(store->upsert(next));
    settle();
    ASSERT_TRUE(store->flushOnQuit());
    const auto names = entries();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "assistant-sessions.json");
    EXPECT_TRUE(names[1].starts_with("assistant-sessions.json.corrupt-")) << names[1];
    EXPECT_EQ(readText(folder / names[1]), damaged);
    EXPECT_EQ(archiveOnDisk(), std::vector{next});
}

// One session whose calendar meeting names an unknown binding fails the whole archive; the store
// keeps that file aside whole rather than writing its own sessions over it.
TEST_F(SessionStoreTest, AnArchiveWithAnUnreadableCalendarMeetingIsSetAsideNotOverwritten) {
    AssistantSessionRecord withMeeting = record("2026-05-01T09:00:00Z");
    withMeeting.calendarEvent = CalendarEventSnapshot{.seriesID = "s",
                                                      .title = "Standup",
                                                      .start = withMeeting.startedAt,
                                                      .end = withMeeting.endedAt};
    std::string damaged = encodeAssistantSessionArchive({withMeeting});
    const std::string binding = R"("binding":"manual")";
    ASSERT_NE(damaged.find(binding), std::string::npos);
    damaged.replace(damaged.find(binding), binding.size(), R"("binding":"suggested")");
    writeFile(archivePath(), damaged);

    auto store = open();
    EXPECT_TRUE(store->sessions.get().empty());
    EXPECT_FALSE(store->trusted());
    const AssistantSessionRecord next = record("2026-05-02T09:00:00Z");
    ASSERT_TRUE(store->upsert(next));
    settle();
    ASSERT_TRUE(store->flushOnQuit());
    const auto names = entries();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_TRUE(names[1].starts_with("assistant-sessions.json.corrupt-")) << names[1];
    EXPECT_EQ(readText(folder / names[1]), damaged);
    EXPECT_EQ(archiveOnDisk(), std::vector{next});
}

TEST_F(SessionStoreTest,
       ALiveFileThatDoesNotDecodeIsSetAsideAfterTheLaunchWriteSoTheNextLaunchIsTrusted) {
    const Uuid kept = Uuid::random(), unused = Uuid::random();
    AssistantSessionRecord archived = record("2026-05-01T09:00:00Z");
    archived.lines.push_back(
        {AssistantSessionLine::Kind::screenshot, "", archived.startedAt, kept});
    writeArchive({archived});
    const AssistantSessionRecord decodable = record("2026-05-02T09:00:00Z");
    writeFile(livePath(decodable.id), encodeAssistantSession(decodable));
    std::string unknownKind = encodeAssistantSession(record("2026-05-03T09:00:00Z"));
    unknownKind.replace(unknownKind.find("\"them\""), 6, "\"host\"");
    writeFile(folder / "assistant-session-live-notes.txt", "just some text");
    writeFile(folder / "assistant-session-live-kind.json", unknownKind);
    placePicture(kept);
    placePicture(unused);

    {
        auto store = open();
        EXPECT_FALSE(store->trusted());
        EXPECT_TRUE(logged("a live session file did not decode — keeping its screenshots"));
        EXPECT_EQ(store->sessions.get(), (std::vector{decodable, archived}));
        EXPECT_EQ(picturesOnDisk(), (std::set{kept, unused}))
            << "an untrusted store sweeps nothing";
        EXPECT_TRUE(
            store->sessionsExpiring(AssistantSessionRetention::month, mainQueue.clock().now(), {})
                .empty());
    }
    std::vector<std::string> names;
    for (const std::string& name : entries())
        if (name.starts_with("assistant-session"))
            names.push_back(name);
    ASSERT_EQ(names.size(), 3u) << "the two set aside and the archive";
    EXPECT_TRUE(names[0].starts_with("assistant-session-unreadable-kind.json.corrupt-"))
        << names[0];
    EXPECT_TRUE(names[1].starts_with("assistant-session-unreadable-notes.txt.corrupt-"))
        << names[1];
    EXPECT_EQ(readText(folder / names[0]), unknownKind);
    EXPECT_EQ(readText(folder / names[1]), "just some text");

    auto again = open();
    EXPECT_TRUE(again->trusted());
    EXPECT_EQ(storedPictures(), std::set{kept});
    EXPECT_EQ(picturesOnDisk(), std::set{kept});
}

TEST_F(SessionStoreTest, ChangesDuringAWriteShareOneFollowUpWrite) {
    AssistantSessionRecord first = record("2026-05-01T09:00:00Z");
    AssistantSessionRecord second = record("2026-05-02T09:00:00Z");
    writeArchive({second, first});
    auto store = open();
    const CalendarEventSnapshot standup{.seriesID = "s", .title = "Standup"};
    {
        testing::QueueGate gate(queue);
        store->setCalendarEvent(standup, first.id);
        EXPECT_TRUE(store->archiveWriteInFlightForTest());
        store->setCalendarEvent(standup, second.id);
        store->setCalendarEvent(std::nullopt, first.id);
        mainQueue.runPending();
        EXPECT_EQ(store->archiveWritesForTest(), 0u);
    }
    settle();
    EXPECT_EQ(store->archiveWritesForTest(), 2u) << "one write and one follow-up";
    EXPECT_EQ(store->archiveWrittenForTest(), store->archiveGenerationForTest());
    second.calendarEvent = standup;
    EXPECT_EQ(archiveOnDisk(), (std::vector{second, first}));
    EXPECT_EQ(store->revision(), 3u);
}

TEST_F(SessionStoreTest, AFailedWriteIsNotRetriedByItselfButByTheNextChange) {
    AssistantSessionRecord session = record("2026-05-01T09:00:00Z");
    writeArchive({session});
    auto store = open();
    blockArchive();
    const CalendarEventSnapshot standup{.seriesID = "s", .title = "Standup"};
    store->setCalendarEvent(standup, session.id);
    settle();
    EXPECT_EQ(store->archiveWritesForTest(), 1u);
    EXPECT_TRUE(logged("assistant archive write failed — live files stay the only copy: "));
    mainQueue.advanceBy(std::chrono::hours(2));
    settle();
    EXPECT_EQ(store->archiveWritesForTest(), 1u);
    EXPECT_LT(store->archiveWrittenForTest(), store->archiveGenerationForTest());

    unblockArchive();
    store->setCalendarEvent(std::nullopt, session.id);
    settle();
    EXPECT_EQ(store->archiveWritesForTest(), 2u);
    EXPECT_EQ(archiveOnDisk(), std::vector{session});
}

TEST_F(SessionStoreTest, AQuitFlushThatCannotWriteKeepsTheLiveFilesForTheNextLaunch) {
    auto store = open();
    const AssistantSessionRecord live = record("2026-05-02T09:00:00Z");
    ASSERT_TRUE(store->upsert(live));
    settle();
    blockArchive();
    EXPECT_FALSE(store->flushOnQuit());
    EXPECT_EQ(store->liveIDsForTest(), std::set{live.id});
    EXPECT_TRUE(fs::exists(livePath(live.id)));
    store.reset();

    unblockArchive();
    auto next = open();
    EXPECT_EQ(next->sessions.get(), std::vector{live});
    EXPECT_EQ(archiveOnDisk(), std::vector{live});
    EXPECT_FALSE(fs::exists(livePath(live.id)));
}

TEST_F(SessionStoreTest, AnArchiveOverFortyMebibytesIsLoggedWithItsSize) {
    const struct {
        std::uintmax_t size;
        bool logs;
    } cases[] = {{41'943'040, false}, {41'943'041, true}};
    const AssistantSessionRecord session = record("2026-05-01T09:00:00Z");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        std::string text = encodeAssistantSessionArchive({session});
        text.resize(c.size, ' ');
        writeFile(archivePath(), text);
        logs.clear();
        auto store = open();
        EXPECT_EQ(store->sessions.get().size(), 1u);
        EXPECT_EQ(logged("assistant archive is 40 MB across 1 sessions"), c.logs);
    }
}

TEST_F(SessionStoreTest, AnAttachedMeetingGivesWayOnlyToAStrongerOrManualBinding) {
    using B = CalendarBinding;
    const struct {
        B attached, replacement;
        bool replaced;
    } cases[] = {
        {B::matched, B::matched, false}, {B::matched, B::started, true},
        {B::matched, B::manual, true},   {B::started, B::matched, false},
        {B::started, B::started, false}, {B::started, B::manual, true},
        {B::manual, B::matched, false},  {B::manual, B::started, false},
        {B::manual, B::manual, true},
    };
    AssistantSessionRecord session = record("2026-05-01T09:00:00Z");
    writeArchive({session});
    auto store = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.attached) * 10 + static_cast<int>(c.replacement));
        store->setCalendarEvent(std::nullopt, session.id);
        store->setCalendarEvent(CalendarEventSnapshot{.title = "old", .binding = c.attached},
                                session.id);
        const auto revision = store->revision();
        const CalendarEventSnapshot next{.title = "new", .binding = c.replacement};
        store->setCalendarEvent(next, session.id);
        EXPECT_EQ(store->session(session.id)->calendarEvent->title, c.replaced ? "new" : "old");
        EXPECT_EQ(store->revision(), revision + (c.replaced ? 1 : 0));
    }
    const auto revision = store->revision();
    store->setCalendarEvent(CalendarEventSnapshot{}, Uuid::random());
    EXPECT_EQ(store->revision(), revision) << "an unknown id changes nothing";
    store->setCalendarEvent(std::nullopt, session.id);
    EXPECT_EQ(store->session(session.id)->calendarEvent, std::nullopt);
    settle();
    EXPECT_EQ(archiveOnDisk(), std::vector{session});
}

TEST_F(SessionStoreTest, LaunchSweepsDiagramsThatNoAnswerRefersToOrThatAreOld) {
    AssistantSessionRecord session = record("2026-05-01T09:00:00Z");
    session.answers[0].text = "See:\n```Mermaid\ngraph TD\n  A-->B\n```\n";
    // The diagram of the answer as first written; an unclosed fence shows as code, so it keeps
    // no drawing.
    session.answers[0].originalText = "~~~mermaid\nsequenceDiagram\n~~~\n```mermaid\npie\n";
    writeArchive({session});
    const fs::path diagrams = folder / "assistant-diagrams";
    const std::string graph = MermaidDiagramCache::sourceKey("graph TD\n  A-->B");
    const std::string sequence = MermaidDiagramCache::sourceKey("sequenceDiagram");
    const std::string gone = MermaidDiagramCache::sourceKey("pie");
    for (const std::string& name :
         {graph + "-dark.plist", sequence + "-light.plist", gone + "-dark.plist",
          graph + "-old.plist", std::string("notes.txt")})
        writeFile(diagrams / name, "x");
    // Dates on the store's clock: a day ago, and the one entry a month and a day ago.
    const auto daysAgo = [&](int days) {
        return std::chrono::file_clock::from_sys(mainQueue.now() - std::chrono::hours(24 * days));
    };
    for (const auto& entry : fs::directory_iterator(diagrams))
        fs::last_write_time(entry.path(), daysAgo(1));
    fs::last_write_time(diagrams / (graph + "-old.plist"), daysAgo(31));

    auto store = open();
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(diagrams))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected{graph + "-dark.plist", sequence + "-light.plist",
                                      "notes.txt"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
}

TEST_F(SessionStoreTest, UpsertKeepsTheStoresOwnFieldsAndRespectsSessionHistory) {
    AssistantSessionRecord stored = record("2026-05-01T09:00:00Z");
    stored.title = "Renamed";
    stored.labels = std::vector<std::string>{"Acme"};
    writeArchive({stored});
    auto store = open();
    EXPECT_EQ(store->labelsByMode.get().at(AssistantMode::liveAnswers),
              (std::vector<AssistantLabelUsage>{{"Acme", 1}}));

    AssistantSessionRecord running = stored;
    running.title.reset();
    running.labels = std::vector<std::string>{"Other"};
    running.lines.push_back({AssistantSessionLine::Kind::you, "new", stored.endedAt, std::nullopt});
    ASSERT_TRUE(store->upsert(running));
    EXPECT_EQ(store->session(stored.id)->title, "Renamed");
    EXPECT_EQ(store->session(stored.id)->labels, stored.labels);
    EXPECT_EQ(store->session(stored.id)->lines, running.lines);

    AssistantSessionRecord fresh = record("2026-05-02T09:00:00Z");
    fresh.labels = std::vector<std::string>{" Beta ", "beta", "C", "D", "E"};
    ASSERT_TRUE(store->upsert(fresh));
    EXPECT_EQ(store->session(fresh.id)->labels, (std::vector<std::string>{"Beta", "C", "D"}));
    EXPECT_EQ(store->sessions.get().front().id, fresh.id);
}

}  // namespace
}  // namespace korvane
