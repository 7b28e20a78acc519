#include "tools/clipboard/capture/clip_draft_reading.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/testing/event_deadline.h"
#include "platform/sim/media/picture_codec_sim.h"
#include "tools/clipboard/clips/clip_payload.h"
#include "tools/clipboard/clips/clip_text.h"

namespace korvane {
namespace {

using Rep = ClipPayload::Representation;
namespace types = clip_types;

Rep rep(std::string_view type, std::string data) {
    return {std::string(type), std::move(data)};
}

class ClipDraftReading : public ::testing::Test {
protected:
    std::optional<ClipDraft> draft(const ClipPayload& payload,
                                   std::optional<std::string> text = std::nullopt,
                                   std::optional<std::string> colorHex = std::nullopt) {
        return clipDraftFromPayload(payload, text, colorHex, codec);
    }

    platform::PictureCodecSim codec;
    const std::string png = platform::PictureCodecSim::picture({640, 480});
};

TEST(ClipDigest, IsTheFirstHalfOfTheSha256OverKindZeroAndContent) {
    EXPECT_EQ(clipDigest(ClipKind::text, "abc"), "913e2cec540f72fbae8c1ce3c2e39321");
    EXPECT_NE(clipDigest(ClipKind::link, "abc"), clipDigest(ClipKind::text, "abc"));
}

TEST(KeptPasteboardTypes, KeepsThePreferredPictureTextLinksFilesAndColours) {
    EXPECT_EQ(keptPasteboardTypes({"public.tiff", "public.png", "public.utf8-plain-text"}),
              (std::vector<std::string>{"public.png", "public.utf8-plain-text"}));
    EXPECT_EQ(keptPasteboardTypes({"public.tiff"}), (std::vector<std::string>{"public.tiff"}));
    EXPECT_EQ(keptPasteboardTypes({"com.apple.webarchive", "public.url", "public.url-name",
                                   "public.file-url", "com.apple.cocoa.pasteboard.color"}),
              (std::vector<std::string>{"public.url", "public.url-name", "public.file-url",
                                        "com.apple.cocoa.pasteboard.color"}));
}

TEST_F(ClipDraftReading, TextBeforeAPictureDecidesUnlessItIsBlank) {
    const ClipPayload payload{{{rep(types::kPlainText, "hello"), rep(types::kPng, png)}}};
    const auto text = draft(payload, "hello");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->kind, ClipKind::text);
    EXPECT_EQ(text->preview, "hello");

    const auto picture = draft(payload, " \n ");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->kind, ClipKind::image);
    EXPECT_EQ(picture->pixelWidth, 640);
    EXPECT_EQ(picture->pixelHeight, 480);
    EXPECT_EQ(picture->digest, clipDigest(ClipKind::image, png));

    EXPECT_FALSE(draft(ClipPayload{{{rep(types::kPlainText, "")}}}, ""));
    EXPECT_FALSE(draft(ClipPayload{}));
}

TEST_F(ClipDraftReading, APictureFirstDecidesEvenWithText) {
    const ClipPayload payload{{{rep(types::kPng, "not a picture"), rep(types::kPlainText, "x")}}};
    const auto picture = draft(payload, "x");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->kind, ClipKind::image);
    EXPECT_FALSE(picture->pixelWidth);
}

TEST_F(ClipDraftReading, FileUrlsOfAnyItemMakeAFilesClip) {
    const ClipPayload payload{{{rep(types::kPlainText, "a"), rep(types::kFileUrl, "file:///tmp/a")},
                               {rep(types::kFileUrl, "file:///tmp/b%20c")},
                               {rep(types::kFileUrl, "https://example.org/")}}};
    const auto files = draft(payload, "a");
    ASSERT_TRUE(files);
    EXPECT_EQ(files->kind, ClipKind::files);
    EXPECT_EQ(files->files, (std::vector<std::string>{"/tmp/a", "/tmp/b c"}));
    EXPECT_EQ(files->digest, clipDigest(ClipKind::files, "/tmp/a\n/tmp/b c"));
    EXPECT_FALSE(files->hasRichText);
}

TEST_F(ClipDraftReading, AUrlOrAColourRepresentationDecides) {
    const auto link =
        draft(ClipPayload{{{rep(types::kUrl, " mailto:a@b.org\n"), rep(types::kHtml, "<a>")}}});
    ASSERT_TRUE(link);
    EXPECT_EQ(link->kind, ClipKind::link);
    EXPECT_EQ(link->link, "mailto:a@b.org");
    EXPECT_TRUE(link->hasRichText);

    const ClipPayload colour{{{rep(types::kColor, "bytes")}}};
    EXPECT_FALSE(draft(colour));
    const auto withHex = draft(colour, std::nullopt, "#FF8000");
    ASSERT_TRUE(withHex);
    EXPECT_EQ(withHex->kind, ClipKind::color);
    EXPECT_EQ(withHex->digest, clipDigest(ClipKind::color, "#FF8000"));
}

TEST(ClipDraftFromText, TellsLinksColoursAndText) {
    struct Case {
        const char* text;
        ClipKind kind;
    };
    const Case cases[] = {
        {"https://example.org/a b", ClipKind::text},
        {"HTTPS://EXAMPLE.ORG/", ClipKind::link},
        {"  https://example.org/path?q=1\n", ClipKind::link},
        {"example.org", ClipKind::text},
        {"ftp://example.org/", ClipKind::text},
        {"someone@example.org", ClipKind::text},
        {"#ff8000", ClipKind::color},
        {"plain words", ClipKind::text},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clipDraftFromText(c.text, false).kind, c.kind) << c.text;

    const auto hex = clipDraftFromText("#ff8000", true);
    EXPECT_EQ(hex.colorHex, "#FF8000");
    EXPECT_FALSE(hex.textLength);
    EXPECT_TRUE(hex.hasRichText);
    EXPECT_EQ(hex.digest, clipDraftFromText("rgb(255 128 0)", false).digest);
    EXPECT_EQ(clipDraftFromText("#FFF", false).digest, clipDraftFromText("#ffffff", false).digest);
}

TEST(ClipDraftFromText, PreviewKeeps2000CharactersAndLengthCountsAll) {
    const std::string long3000(3000, 'x');
    const auto draft = clipDraftFromText(long3000, false);
    EXPECT_EQ(draft.preview->size(), 2000u);
    EXPECT_EQ(draft.textLength, 3000);
    EXPECT_EQ(clipDraftFromText("\ta\tb ", false).preview, "a    b");
    // Untrimmed length, trimmed preview; characters, not bytes.
    EXPECT_EQ(clipDraftFromText(" é ", false).textLength, 3);
}

TEST(ClipText, HtmlBecomesTextWithLineBreaks) {
    EXPECT_EQ(plainTextFromHtml("one<BR/>two"), "one\ntwo");
    EXPECT_EQ(plainTextFromHtml("<p>a &amp;lt; b</p><li>c&nbsp;&quot;d&quot;&#39;</li>"),
              "a &lt; b\nc \"d\"'\n");
}

// Read in one pass, a bomb takes a small part of a second (BM_PlainTextFromHtmlBomb of
// bench/tools/clipboard_history_bench.cpp); a pass per "<" or per entity would take many minutes
// over these, so a bound of a minute tells the two apart on any machine, however busy.
TEST(ClipText, HtmlBombsTakeOnePass) {
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(plainTextFromHtml(std::string(1'000'000, '<')), std::string(1'000'000, '<'));
    std::string entities;
    for (int i = 0; i < 100'000; ++i)
        entities += "&amp;";
    EXPECT_EQ(plainTextFromHtml(entities), std::string(100'000, '&'));
    EXPECT_EQ(plainTextFromHtml("a<>b<br x=1>c</H6>d<i>e"), "a<>b\nc\nde");
    EXPECT_LT(std::chrono::steady_clock::now() - started, korvane::testing::kEventDeadline);
}

TEST(ClipText, LinkDisplayPartsSplitHostAndPath) {
    EXPECT_EQ(linkDisplayParts("https://www.example.org/"),
              (std::pair<std::string, std::optional<std::string>>{"example.org", std::nullopt}));
    EXPECT_EQ(linkDisplayParts("https://example.org/a%20b?q=1#top"),
              (std::pair<std::string, std::optional<std::string>>{"example.org", "/a b?q=1"}));
    EXPECT_EQ(linkDisplayParts("not a link"),
              (std::pair<std::string, std::optional<std::string>>{"not a link", std::nullopt}));
}

}  // namespace
}  // namespace korvane
