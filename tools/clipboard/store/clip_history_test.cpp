#include "tools/clipboard/store/clip_history.h"

#include <gtest/gtest.h>

#include "tools/clipboard/clip_filter.h"

namespace korvane {
namespace {

const WallTime kEpoch = WallTime(std::chrono::seconds(1'800'000'000));

WallTime timeAfter(int secondsAfter) {
    return kEpoch + std::chrono::seconds(secondsAfter);
}

Clip clipAt(int secondsAfter, std::int64_t bytes = 10, bool pinned = false,
            ClipKind kind = ClipKind::text) {
    Clip clip;
    clip.id = Uuid::random();
    clip.kind = kind;
    clip.firstCopiedAt = clip.lastCopiedAt = timeAfter(secondsAfter);
    clip.isPinned = pinned;
    clip.byteCount = bytes;
    clip.digest = clip.id.toString();
    return clip;
}

ClipDraft draftOf(std::string digest, std::string preview = "text") {
    ClipDraft draft;
    draft.kind = ClipKind::text;
    draft.preview = std::move(preview);
    draft.digest = std::move(digest);
    return draft;
}

std::vector<Uuid> idsOf(const ClipHistory& history) {
    std::vector<Uuid> ids;
    for (const Clip& clip : history.clips)
        ids.push_back(clip.id);
    return ids;
}

TEST(ClipKindTitle, FilesIsSingularBelowTwo) {
    EXPECT_EQ(clipKindTitle(ClipKind::files, 0), "File");
    EXPECT_EQ(clipKindTitle(ClipKind::files, 1), "File");
    EXPECT_EQ(clipKindTitle(ClipKind::files, 2), "Files");
    EXPECT_EQ(clipKindTitle(ClipKind::color, 5), "Color");
}

TEST(ClipHistoryRecord, AddsMergesAndLeavesTheFrontClipUnchanged) {
    ClipHistory history;
    const ClipSource mousepad{"org.xfce.mousepad", "Mousepad", false};
    const auto a = history.record(draftOf("a"), mousepad, 1, timeAfter(0));
    const auto b = history.record(draftOf("b"), std::nullopt, 2, timeAfter(1));
    EXPECT_EQ(a.kind, ClipHistory::Recorded::Kind::added);
    EXPECT_EQ(b.kind, ClipHistory::Recorded::Kind::added);

    // The same content again at the front changes nothing, not even the date.
    EXPECT_EQ(history.record(draftOf("b"), mousepad, 2, timeAfter(2)),
              (ClipHistory::Recorded{ClipHistory::Recorded::Kind::unchanged, b.id}));
    EXPECT_EQ(history.clips.front().lastCopiedAt, timeAfter(1));

    history.setPinned(true, a.id);
    const auto again = history.record(draftOf("a", "new preview"), std::nullopt, 7, timeAfter(3));
    EXPECT_EQ(again, (ClipHistory::Recorded{ClipHistory::Recorded::Kind::merged, a.id}));
    EXPECT_EQ(idsOf(history), (std::vector<Uuid>{a.id, b.id}));
    const Clip& merged = history.clips.front();
    EXPECT_EQ(merged.firstCopiedAt, timeAfter(0));
    EXPECT_EQ(merged.lastCopiedAt, timeAfter(3));
    EXPECT_TRUE(merged.isPinned);
    EXPECT_EQ(merged.preview, "new preview");
    EXPECT_EQ(merged.byteCount, 7);
    // No source given: the old one stays.
    EXPECT_EQ(merged.source, mousepad);
}

TEST(ClipHistory, MoveToFrontStampsTheClipAndKeepsTheOthersInOrder) {
    ClipHistory history{{clipAt(3), clipAt(2), clipAt(1)}};
    const auto before = idsOf(history);
    history.moveToFront(Uuid::random(), timeAfter(9));
    EXPECT_EQ(idsOf(history), before);

    history.moveToFront(before[2], timeAfter(9));
    EXPECT_EQ(idsOf(history), (std::vector<Uuid>{before[2], before[0], before[1]}));
    EXPECT_EQ(history.clips.front().lastCopiedAt, timeAfter(9));
}

TEST(ClipHistory, RemoveUnpinnedKeepsPinnedClips) {
    ClipHistory onlyPinned{{clipAt(1, 1, true), clipAt(0, 1, true)}};
    const auto before = onlyPinned;
    EXPECT_TRUE(onlyPinned.removeUnpinned().empty());
    EXPECT_EQ(onlyPinned, before);

    ClipHistory mixed{{clipAt(2), clipAt(1, 1, true), clipAt(0)}};
    const auto removed = mixed.removeUnpinned();
    EXPECT_EQ(removed.size(), 2u);
    ASSERT_EQ(mixed.clips.size(), 1u);
    EXPECT_TRUE(mixed.clips.front().isPinned);
}

TEST(ClipHistory, SortNewestFirstKeepsTiesInOrder) {
    ClipHistory history{{clipAt(1), clipAt(5), clipAt(1), clipAt(3)}};
    const auto ids = idsOf(history);
    history.sortNewestFirst();
    EXPECT_EQ(idsOf(history), (std::vector<Uuid>{ids[1], ids[3], ids[0], ids[2]}));
}

TEST(ClipHistoryPrune, EmptyHistoryExpiresNothing) {
    EXPECT_TRUE(ClipHistory{}.expiredIds(timeAfter(0), seconds(60), 500, 1 << 30).empty());
}

TEST(ClipHistoryPrune, TheOldestOf501UnpinnedClipsGoes) {
    ClipHistory history;
    for (int i = 0; i < 501; ++i)
        history.clips.push_back(clipAt(1000 - i));
    const auto expired = history.expiredIds(timeAfter(2000), std::nullopt, 500, 1'073'741'824);
    EXPECT_EQ(expired, (std::set<Uuid>{history.clips.back().id}));
}

TEST(ClipHistoryPrune, AgeSparesPinnedClipsAndNoAgeKeepsEverything) {
    const Clip oldPinned = clipAt(0, 10, true);
    const Clip oldUnpinned = clipAt(1);
    const Clip fresh = clipAt(100'000);
    const ClipHistory history{{fresh, oldUnpinned, oldPinned}};
    EXPECT_EQ(history.expiredIds(timeAfter(100'001), seconds(86400), 500, 1 << 30),
              (std::set<Uuid>{oldUnpinned.id}));
    EXPECT_TRUE(history.expiredIds(timeAfter(100'000'000), std::nullopt, 500, 1 << 30).empty());
}

TEST(ClipHistoryPrune, PinnedBytesPushUnpinnedClipsOut) {
    const Clip bigPinned = clipAt(0, 900, true);
    const Clip older = clipAt(1, 100);
    const Clip newer = clipAt(2, 100);
    const ClipHistory history{{newer, older, bigPinned}};
    // 1100 bytes against 1000: the oldest unpinned clip goes first.
    EXPECT_EQ(history.expiredIds(timeAfter(3), std::nullopt, 500, 1000),
              (std::set<Uuid>{older.id}));
    // Pinned bytes alone above the limit: every unpinned clip goes, the pinned one stays.
    EXPECT_EQ(history.expiredIds(timeAfter(3), std::nullopt, 500, 800),
              (std::set<Uuid>{older.id, newer.id}));
}

TEST(ClipFilter, KeepsItsKindsInListOrder) {
    const Clip pinnedImage = clipAt(3, 1, true, ClipKind::image);
    const Clip link = clipAt(2, 1, false, ClipKind::link);
    const Clip pinnedText = clipAt(1, 1, true, ClipKind::text);
    const std::vector<Clip> clips{pinnedImage, link, pinnedText};
    EXPECT_EQ(applyClipFilter(ClipFilter::all, clips), clips);
    EXPECT_EQ(applyClipFilter(ClipFilter::pinned, clips),
              (std::vector<Clip>{pinnedImage, pinnedText}));
    EXPECT_EQ(applyClipFilter(ClipFilter::links, clips), (std::vector<Clip>{link}));
    EXPECT_TRUE(applyClipFilter(ClipFilter::colors, clips).empty());
    EXPECT_FALSE(clipFilterSymbolName(ClipFilter::all));
    EXPECT_EQ(clipFilterSymbolName(ClipFilter::colors), "paintpalette");
    EXPECT_EQ(clipFilterTitle(ClipFilter::images), "Images");
}

}  // namespace
}  // namespace korvane
