#include "capture/screenshots/shelf/screenshot_record.h"

#include <gtest/gtest.h>

#include <chrono>
#include <unordered_set>

#include "capture/screenshots/screenshot_mode.h"
#include "capture/screenshots/shelf/screenshot_card.h"

namespace korvane {
namespace {

ScreenshotRecord recordAt(int secondsAfterEpoch, std::string name = "a.png") {
    return ScreenshotRecord{.id = Uuid::random(),
                            .date = WallTime{} + std::chrono::seconds(secondsAfterEpoch),
                            .fileName = std::move(name)};
}

TEST(ScreenshotShelf, AddingMovesAnExistingRecordToTheFrontAndPushesTheTwentyFirstOff) {
    ScreenshotShelf shelf;
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(shelf.add(recordAt(i)).empty());
    const ScreenshotRecord last = shelf.records.back();
    const ScreenshotRecord middle = shelf.records[7];

    ScreenshotRecord changed = middle;
    changed.revision = 3;
    EXPECT_TRUE(shelf.add(changed).empty());
    EXPECT_EQ(shelf.records.size(), 20u);
    EXPECT_EQ(shelf.records.front(), changed);

    const std::vector<ScreenshotRecord> pushed = shelf.add(recordAt(-5));
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(pushed.front(), last);
    EXPECT_EQ(shelf.records.size(), 20u);
    // The record added last is first even though its date is the oldest.
    EXPECT_EQ(shelf.records.front().date, WallTime{} - std::chrono::seconds(5));
}

TEST(ScreenshotShelf, BuiltFromRecordsKeepsTheTwentyNewestAndTiesInGivenOrder) {
    std::vector<ScreenshotRecord> given;
    for (int i = 0; i < 25; ++i)
        given.push_back(recordAt(i));
    const ScreenshotRecord tieFirst = recordAt(100, "first.png");
    const ScreenshotRecord tieSecond = recordAt(100, "second.png");
    given.insert(given.begin() + 3, tieFirst);
    given.push_back(tieSecond);

    const ScreenshotShelf shelf(given);
    ASSERT_EQ(shelf.records.size(), 20u);
    EXPECT_EQ(shelf.records[0], tieFirst);
    EXPECT_EQ(shelf.records[1], tieSecond);
    EXPECT_EQ(shelf.records[2].date, WallTime{} + std::chrono::seconds(24));
    EXPECT_EQ(shelf.records.back().date, WallTime{} + std::chrono::seconds(7));
}

TEST(ScreenshotShelf, ReplaceRemoveAndLookUpActOnTheRecordWithTheId) {
    ScreenshotShelf shelf;
    const ScreenshotRecord older = recordAt(1);
    const ScreenshotRecord newer = recordAt(2);
    shelf.add(older);
    shelf.add(newer);

    const ScreenshotShelf before = shelf;
    shelf.replace(recordAt(3));
    EXPECT_EQ(shelf, before);

    ScreenshotRecord saved = older;
    saved.savedPath = "/home/u/Desktop/a.png";
    shelf.replace(saved);
    EXPECT_EQ(shelf.records[1], saved);
    EXPECT_EQ(shelf.record(older.id), saved);

    EXPECT_EQ(shelf.remove(newer.id), newer);
    EXPECT_FALSE(shelf.remove(newer.id));
    EXPECT_FALSE(shelf.record(newer.id));
    EXPECT_EQ(shelf.records.size(), 1u);
}

TEST(ScreenshotRecord, SizeTextIsInPointsRoundedHalfAwayFromZero) {
    struct Case {
        std::int64_t width, height;
        double scale;
        const char* text;
    };
    const Case cases[] = {
        {2881, 1800, 2, "1441 \u00d7 900"},
        {2881, 1800, 0.5, "2881 \u00d7 1800"},
        {2880, 1800, 0, "2880 \u00d7 1800"},
        {1000, 333, 3, "333 \u00d7 111"},
    };
    for (const Case& c : cases) {
        const ScreenshotRecord record{
            .pixelWidth = c.width, .pixelHeight = c.height, .scale = c.scale};
        EXPECT_EQ(record.sizeText(), c.text) << c.width << " at " << c.scale;
    }
}

TEST(ScreenshotMode, RawTextsReadExactlyAndDelaysComeOnlyFromTheirSeconds) {
    for (const ScreenshotMode mode : kAllScreenshotModes)
        EXPECT_EQ(screenshotModeFromRawValue(rawValue(mode)), mode);
    EXPECT_FALSE(screenshotModeFromRawValue("Selection"));
    EXPECT_FALSE(screenshotModeFromRawValue(""));
    EXPECT_EQ(screenshotModeTitle(ScreenshotMode::selection), "Area");
    EXPECT_EQ(screenshotModeHelp(ScreenshotMode::text), "Drag across text to copy it");

    EXPECT_FALSE(screenshotDelayFromSeconds(4));
    EXPECT_FALSE(screenshotDelayFromSeconds(0));
    EXPECT_EQ(screenshotDelayFromSeconds(10), ScreenshotDelay::ten);
    EXPECT_EQ(delayLength(ScreenshotDelay::five), std::chrono::seconds(5));
}

TEST(ScreenshotCard, CentreCropKeepsTheTargetsShapeAndFallsBackToTheWholePicture) {
    struct Case {
        Size image, target;
        Rect crop;
    };
    const Case cases[] = {
        {{1000, 500}, {1, 1}, {250, 0, 500, 500}},
        {{500, 1000}, {2, 1}, {0, 375, 500, 250}},
        {{4000, 1000}, {200, 200}, {1500, 0, 1000, 1000}},
        {{1000, 500}, {0, 10}, {0, 0, 1000, 500}},
        {{0, 500}, {10, 10}, {0, 0, 0, 500}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(centerCropRect(c.image, c.target), c.crop)
            << c.image.width << "x" << c.image.height;
}

TEST(ScreenshotCard, KeysDifferInEveryFieldAndHashLikeTheirEquals) {
    const ScreenshotCardKey key{.id = Uuid::random(), .revision = 1, .width = 200, .height = 100};
    std::unordered_set<ScreenshotCardKey> keys{key};
    EXPECT_TRUE(keys.contains(ScreenshotCardKey(key)));
    ScreenshotCardKey other = key;
    other.revision = 2;
    EXPECT_NE(other, key);
    EXPECT_FALSE(keys.contains(other));
    other = key;
    other.fills = true;
    EXPECT_FALSE(keys.contains(other));
}

}  // namespace
}  // namespace korvane
