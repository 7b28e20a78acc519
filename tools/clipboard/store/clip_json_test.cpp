#include "tools/clipboard/store/clip_json.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

Clip bareClip() {
    Clip clip;
    clip.id = *Uuid::parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
    clip.kind = ClipKind::image;
    clip.firstCopiedAt = WallTime(std::chrono::seconds(1'800'000'000));
    clip.lastCopiedAt = WallTime(std::chrono::seconds(1'800'000'100));
    clip.byteCount = 42;
    clip.digest = "913e2cec540f72fbae8c1ce3c2e39321";
    return clip;
}

TEST(ClipJson, AClipWithoutOptionalFieldsLeavesTheirKeysOutAndReadsBackEqual) {
    const std::string text = encodeClipsFile({bareClip()});
    EXPECT_EQ(text,
              R"([{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","kind":"image",)"
              R"("firstCopiedAt":"2027-01-15T08:00:00Z","lastCopiedAt":"2027-01-15T08:01:40Z",)"
              R"("isPinned":false,"hasRichText":false,"byteCount":42,)"
              R"("digest":"913e2cec540f72fbae8c1ce3c2e39321"}])");
    const auto decoded = decodeClipsFile(text);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->clips, std::vector<Clip>{bareClip()});
    EXPECT_EQ(decoded->unreadable, 0u);
}

TEST(ClipJson, EveryFieldRoundTripsAndDatesLoseTheirFractions) {
    Clip clip = bareClip();
    clip.kind = ClipKind::files;
    clip.lastCopiedAt += std::chrono::milliseconds(750);
    clip.isPinned = true;
    clip.source = ClipSource{"org.xfce.mousepad", "Mousepad", false};
    clip.preview = "two files";
    clip.textLength = 9;
    clip.link = "https://example.org/";
    clip.files = std::vector<std::string>{"/tmp/a", "/tmp/b"};
    clip.colorHex = "#FF8000";
    clip.pixelWidth = 10;
    clip.pixelHeight = 20;
    clip.hasRichText = true;
    const auto decoded = decodeClipsFile(encodeClipsFile({clip}));
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->clips.size(), 1u);
    clip.lastCopiedAt -= std::chrono::milliseconds(750);
    EXPECT_EQ(decoded->clips.front(), clip);
}

TEST(ClipJson, AnUnreadableClipIsLeftOutAndCounted) {
    const std::string good = encodeClipsFile({bareClip()});
    const std::string body = good.substr(1, good.size() - 2);
    std::string badKind = body;
    badKind.replace(badKind.find("\"image\""), 7, "\"sound\"");
    std::string noBytes = body;
    noBytes.replace(noBytes.find("\"byteCount\":42,"), 15, "");
    const std::string text = "[" + badKind + "," + noBytes + "," + body + R"(,{"id":3},null,)" +
                             body.substr(0, body.size() - 1) +
                             R"(,"preview":null,"source":null,"extra":[1]})" + "]";
    const auto decoded = decodeClipsFile(text);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->clips, (std::vector<Clip>{bareClip(), bareClip()}));
    EXPECT_EQ(decoded->unreadable, 4u);
}

// No copy gives a preview of more than 8000 characters (2000, each a tab of four spaces): a
// longer one, from a damaged or hostile list, is cut to 2000 characters on both sides, so that
// it costs neither the start's time nor the next save's room. A preview of 60 MiB took seconds.
TEST(ClipJson, APreviewLongerThanAnyCopyGivesIsCutOnBothSides) {
    Clip widest = bareClip();
    widest.preview = std::string(8'000, ' ');
    Clip huge = bareClip();
    huge.preview = std::string(1 << 20, 'x');
    const auto decoded = decodeClipsFile(encodeClipsFile({widest, huge}));
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->clips.size(), 2u);
    EXPECT_EQ(decoded->clips[0].preview, widest.preview) << "as long as a copy's may be";
    EXPECT_EQ(decoded->clips[1].preview, std::string(2'000, 'x'));

    EXPECT_LT(encodeClipsFile({huge}).size(), 3'000u) << "written small";

    std::string accents;
    for (int i = 0; i < 1 << 19; ++i)
        accents += "\xC3\xA9";  // é
    const std::string stored = R"([{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","kind":"text",)"
                               R"("firstCopiedAt":"2027-01-15T08:00:00Z",)"
                               R"("lastCopiedAt":"2027-01-15T08:01:40Z","isPinned":false,)"
                               R"("preview":")" +
                               accents + R"(","hasRichText":false,"byteCount":42,"digest":"d"}])";
    const auto read = decodeClipsFile(stored);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->clips.size(), 1u);
    EXPECT_EQ(read->clips[0].preview, accents.substr(0, 4'000)) << "2000 whole characters";
}

TEST(ClipJson, TextThatIsNoArrayIsAnError) {
    EXPECT_FALSE(decodeClipsFile(R"({"clips":[]})"));
    EXPECT_FALSE(decodeClipsFile("[\xff]"));
    EXPECT_FALSE(decodeClipsFile(""));
}

}  // namespace
}  // namespace korvane
