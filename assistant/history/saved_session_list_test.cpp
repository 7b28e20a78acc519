#include "assistant/history/saved_session_list.h"

#include <gtest/gtest.h>

#include "assistant/sessions/assistant_session_store.h"
#include "assistant/testing/session_store_fixture.h"

namespace korvane {
namespace {

namespace list = saved_session_list;
using SavedSessionListTest = testing::SessionStoreFixture;

TEST(SavedSessionListPages, PagesCoverTheMatchesAndAnAskedPageIsClampedToTheLast) {
    EXPECT_EQ(list::pageCount(0, 25), 1u) << "no match is still one page";
    EXPECT_EQ(list::pageCount(25, 25), 1u);
    EXPECT_EQ(list::pageCount(26, 25), 2u);
    EXPECT_EQ(list::pageRange(0, 26, 25), (list::PageRange{0, 0, 25}));
    EXPECT_EQ(list::pageRange(1, 26, 25), (list::PageRange{1, 25, 26}));
    EXPECT_EQ(list::pageRange(7, 26, 25), (list::PageRange{1, 25, 26}))
        << "a page past the end shows the last one";
    EXPECT_EQ(list::pageRange(3, 0, 25), (list::PageRange{0, 0, 0}));
}

TEST(SavedSessionListPages, TheQueryIsTrimmedOfSpacesAndLineBreaksOnly) {
    EXPECT_EQ(list::trimmedQuery("  \n pricing \t"), "pricing");
    EXPECT_EQ(list::trimmedQuery("   "), "");
    EXPECT_EQ(list::trimmedQuery(" a b "), "a b");
}

TEST(SavedSessionListPages, TheFootnoteFollowsTheRetention) {
    EXPECT_STREQ(list::footnote(AssistantSessionRetention::forever),
                 "Sessions are kept until you delete them. A session runs from one Clean to the "
                 "next in the assistant panel.");
    for (auto retention : {AssistantSessionRetention::month, AssistantSessionRetention::quarter,
                           AssistantSessionRetention::year})
        EXPECT_STREQ(list::footnote(retention),
                     "Sessions are kept for as long as chosen above. A session runs from one Clean "
                     "to the next in the assistant panel.");
}

TEST_F(SavedSessionListTest, TheTrashTellsTheCoordinatorsFirstAndSparesARecordingSession) {
    const AssistantSessionRecord shown = record("2026-05-02T09:00:00Z");
    const AssistantSessionRecord recording = record("2026-05-01T09:00:00Z");
    writeArchive({shown, recording});
    auto store = open();
    std::vector<std::pair<Uuid, std::size_t>> told;  // the id, and the sessions saved then
    const list::DeletionHooks hooks{
        .recordingSessionIDs = [&] { return std::set{recording.id}; },
        .sessionDeleted = [&](Uuid id) { told.emplace_back(id, store->sessions.get().size()); },
    };

    EXPECT_FALSE(list::deleteSession(*store, recording.id, hooks));
    EXPECT_TRUE(told.empty()) << "a recording session is not even told";
    EXPECT_TRUE(list::deleteSession(*store, shown.id, hooks));
    EXPECT_EQ(told, (std::vector<std::pair<Uuid, std::size_t>>{{shown.id, 2}}))
        << "told before the store removed it";
    EXPECT_EQ(store->sessions.get(), std::vector{recording});
    EXPECT_EQ(archiveOnDisk(), std::vector{recording}) << "no undo: the archive is rewritten";
}

TEST_F(SavedSessionListTest, ClearAllKeepsTheSessionACaptureIsWritingAndItsLiveFile) {
    const AssistantSessionRecord archived = record("2026-05-01T09:00:00Z");
    writeArchive({archived});
    auto store = open();
    const AssistantSessionRecord capturing = record("2026-05-03T09:00:00Z");
    const AssistantSessionRecord finished = record("2026-05-02T09:00:00Z");
    ASSERT_TRUE(store->upsert(finished));
    ASSERT_TRUE(store->upsert(capturing));
    ASSERT_TRUE(std::filesystem::exists(livePath(capturing.id)));
    std::set<Uuid> told;
    const list::DeletionHooks hooks{
        .recordingSessionIDs = [&] { return std::set{capturing.id}; },
        .sessionDeleted = [&](Uuid id) { told.insert(id); },
    };

    EXPECT_EQ(list::deleteAll(*store, hooks), 1u);
    EXPECT_EQ(told, (std::set{archived.id, finished.id}));
    EXPECT_EQ(store->sessions.get(), std::vector{capturing});
    EXPECT_TRUE(std::filesystem::exists(livePath(capturing.id)))
        << "the live file of the capture stays";
    EXPECT_FALSE(std::filesystem::exists(livePath(finished.id)));
    EXPECT_EQ(store->liveIDsForTest(), std::set{capturing.id});

    // Later changes of the capture still reach its own file.
    AssistantSessionRecord more = capturing;
    more.lines.push_back(
        {AssistantSessionLine::Kind::you, "still here", more.startedAt, std::nullopt});
    ASSERT_TRUE(store->upsert(more));
    EXPECT_TRUE(std::filesystem::exists(livePath(capturing.id)));

    EXPECT_EQ(list::deleteAll(*store, {}), 0u) << "without hooks nothing is spared";
    EXPECT_TRUE(store->sessions.get().empty());
    EXPECT_FALSE(std::filesystem::exists(livePath(capturing.id)));
}

}  // namespace
}  // namespace korvane
