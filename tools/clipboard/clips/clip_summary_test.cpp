#include "tools/clipboard/clips/clip_summary.h"

#include <gtest/gtest.h>

#include "core/text/text_characters.h"

namespace korvane {
namespace {

Clip summaryClipOf(ClipKind kind) {
    Clip clip;
    clip.kind = kind;
    return clip;
}

TEST(ClipSummaryText, CutsTextAtTheLimitOnly) {
    Clip text = summaryClipOf(ClipKind::text);
    text.preview = std::string(400, 'a');
    EXPECT_EQ(clipSummaryText(text, 400), text.preview);
    text.preview = std::string(399, 'a') + "éb";
    const auto cut = clipSummaryText(text, 400);
    ASSERT_TRUE(cut);
    EXPECT_EQ(*cut, std::string(399, 'a') + "é…");
    EXPECT_EQ(characterCount(*cut), 401u);
    EXPECT_FALSE(clipSummaryText(summaryClipOf(ClipKind::text), 400));
}

TEST(ClipSummaryText, NamesEachKindsContent) {
    Clip image = summaryClipOf(ClipKind::image);
    image.pixelWidth = 640;
    EXPECT_FALSE(clipSummaryText(image, 400));
    image.pixelHeight = 480;
    EXPECT_EQ(clipSummaryText(image, 400), "640 × 480");

    Clip files = summaryClipOf(ClipKind::files);
    files.files = std::vector<std::string>{};
    EXPECT_EQ(clipSummaryText(files, 400), "");
    files.files = std::vector<std::string>{"/a", "/b"};
    EXPECT_EQ(clipSummaryText(files, 400), "/a\n/b");

    Clip colour = summaryClipOf(ClipKind::color);
    colour.colorHex = "#FF8000";
    EXPECT_EQ(clipSummaryText(colour, 400), "#FF8000  rgb(255 128 0)");
    colour.colorHex = "orange";
    EXPECT_EQ(clipSummaryText(colour, 400), "orange");
}

TEST(ClipRelativeAgeText, SaysNowUnderAMinuteAndInTheFuture) {
    const WallTime now = WallTime(std::chrono::seconds(1'800'000'000));
    const std::string present = clipRelativeAgeText(now, now, "en");
    EXPECT_FALSE(present.empty());
    EXPECT_EQ(clipRelativeAgeText(now - std::chrono::seconds(59), now, "en"), present);
    EXPECT_EQ(clipRelativeAgeText(now + std::chrono::hours(1), now, "en"), present);
    EXPECT_NE(clipRelativeAgeText(now - std::chrono::seconds(60), now, "en"), present);
    EXPECT_EQ(clipRelativeAgeText(now - std::chrono::hours(3), now, "en"), "3 hr. ago");
    EXPECT_EQ(clipRelativeAgeText(now - std::chrono::hours(25), now, "en"), "yesterday");
}

}  // namespace
}  // namespace korvane
