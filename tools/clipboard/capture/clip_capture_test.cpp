#include "tools/clipboard/capture/clip_capture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/sim/input/clipboard_reader_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/sim/media/picture_codec_sim.h"
#include "platform/testing/pasted_clipboards.h"
#include "tools/clipboard/capture/clip_draft_reading.h"
#include "tools/clipboard/clips/clip_mime_types.h"
#include "tools/clipboard/clips/clip_rtf_text.h"

namespace korvane {
namespace {

using platform::PasteboardRepresentation;
using Rep = ClipPayload::Representation;
namespace types = clip_types;

std::string utf16le(std::string_view ascii) {
    std::string out;
    for (const char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

class ClipCaptureTest : public ::testing::Test {
protected:
    std::optional<CapturedClip> capture(std::vector<PasteboardRepresentation> contents) {
        clipboard.writeFromOtherApp(std::move(contents));
        auto reading = readClipboard(clipboard, reader, clipboard.changeCount());
        if (!reading)
            return std::nullopt;
        return makeCapturedClip(std::move(*reading), codec);
    }

    platform::PasteboardSim clipboard;
    platform::ClipboardReaderSim reader{clipboard};
    platform::PictureCodecSim codec;
};

TEST_F(ClipCaptureTest, MarkedCopiesAreNeverRead) {
    EXPECT_FALSE(capture({{"text/plain", "hunter2"}, {"org.nspasteboard.ConcealedType", ""}}));
    EXPECT_FALSE(capture({{"text/plain", "hunter2"}, {"x-kde-passwordManagerHint", "secret"}}));
    EXPECT_TRUE(capture({{"text/plain", "note"}, {"x-kde-passwordManagerHint", "public"}}));
}

TEST_F(ClipCaptureTest, AMovedOnChangeCountReadsNothing) {
    clipboard.writeFromOtherApp({{"text/plain", "first"}});
    const auto settled = clipboard.changeCount();
    clipboard.writeFromOtherApp({{"text/plain", "second"}});
    EXPECT_FALSE(readClipboard(clipboard, reader, settled));
    clipboard.writeFromOtherApp({{"application/x-unknown", "x"}});
    EXPECT_FALSE(readClipboard(clipboard, reader, clipboard.changeCount()));
}

// The history records each awkward clipboard as what it holds, or not at all: nothing copied and
// a kind of text no one reads make no clip, and 40 MB of text is one text clip.
TEST_F(ClipCaptureTest, EveryAwkwardClipboardIsRecordedAsWhatItHolds) {
    using platform::testing::PastedClipboard;
    const struct {
        PastedClipboard kind;
        std::optional<ClipKind> recorded;
    } cases[] = {
        {PastedClipboard::empty, std::nullopt},
        {PastedClipboard::pictureOnly, ClipKind::image},
        {PastedClipboard::fileListOnly, ClipKind::files},
        {PastedClipboard::fortyMegabytesOfText, ClipKind::text},
        {PastedClipboard::unknownType, std::nullopt},
    };
    for (const auto& clipboard : platform::testing::pastedClipboards()) {
        SCOPED_TRACE(clipboard.name);
        std::vector<PasteboardRepresentation> contents;
        for (const auto& [type, bytes] : clipboard.representations)
            contents.push_back({type, bytes});
        const auto expected = std::find_if(std::begin(cases), std::end(cases),
                                           [&](const auto& c) { return c.kind == clipboard.kind; });
        ASSERT_NE(expected, std::end(cases));
        const std::optional<CapturedClip> clip = capture(std::move(contents));
        EXPECT_EQ(clip ? std::optional(clip->draft.kind) : std::nullopt, expected->recorded);
    }
}

TEST_F(ClipCaptureTest, TheSizeCapKeepsExactly64MiB) {
    const std::string exact(kMaxCapturedClipBytes, 'a');
    EXPECT_TRUE(capture({{"image/png", exact}}));
    EXPECT_FALSE(capture({{"image/png", exact + "a"}}));
    // Reading stops at the target that passes the cap.
    EXPECT_FALSE(capture({{"text/html", exact}, {"text/plain", "a"}}));
}

TEST_F(ClipCaptureTest, TiffBecomesPngAndAPngBesideItWins) {
    const std::string picture = platform::PictureCodecSim::picture({800, 400});
    const auto tiffOnly = capture({{"image/tiff", picture}});
    ASSERT_TRUE(tiffOnly);
    ASSERT_EQ(tiffOnly->payload.items.size(), 1u);
    EXPECT_EQ(tiffOnly->payload.items.front().front().type, types::kPng);
    EXPECT_EQ(tiffOnly->draft.kind, ClipKind::image);
    ASSERT_TRUE(tiffOnly->thumbnail);
    EXPECT_EQ(platform::PictureCodecSim::sizeOfRendition(*tiffOnly->thumbnail),
              (platform::PictureSize{360, 180}));

    const auto both = capture({{"image/tiff", "tiff"}, {"image/png", picture}});
    ASSERT_TRUE(both);
    EXPECT_EQ(both->payload.items.front(), (ClipPayload::Item{Rep{"public.png", picture}}));
}

TEST_F(ClipCaptureTest, FileListsBecomeOneItemPerFile) {
    const auto files = capture({{"text/plain", "/home/u/a\n/home/u/b"},
                                {"text/uri-list", "file:///home/u/a\r\nfile:///home/u/b\r\n"}});
    ASSERT_TRUE(files);
    EXPECT_EQ(files->draft.kind, ClipKind::files);
    EXPECT_EQ(files->draft.files, (std::vector<std::string>{"/home/u/a", "/home/u/b"}));
    ASSERT_EQ(files->payload.items.size(), 2u);
    EXPECT_EQ(files->payload.items[1],
              (ClipPayload::Item{Rep{"public.file-url", "file:///home/u/b"}}));

    const auto written = selectionFromClipItems(files->payload.items);
    const auto offered = [&](std::string_view type) -> std::optional<std::string> {
        for (const auto& target : written)
            if (target.type == type)
                return target.data;
        return std::nullopt;
    };
    EXPECT_EQ(offered("text/uri-list"), "file:///home/u/a\r\nfile:///home/u/b\r\n");
    EXPECT_EQ(offered("x-special/gnome-copied-files"), "copy\nfile:///home/u/a\nfile:///home/u/b");
}

TEST_F(ClipCaptureTest, ALinkOrAColourWithoutTextGainsItsPlainText) {
    const auto link = capture({{"text/x-moz-url", utf16le("https://example.org/\nExample")}});
    ASSERT_TRUE(link);
    EXPECT_EQ(link->draft.kind, ClipKind::link);
    EXPECT_EQ(link->payload.items.front().back(),
              (Rep{"public.utf8-plain-text", "https://example.org/"}));
    const auto written = selectionFromClipItems(link->payload.items);
    EXPECT_NE(std::find(written.begin(), written.end(),
                        PasteboardRepresentation{"text/x-moz-url",
                                                 utf16le("https://example.org/\nExample")}),
              written.end());

    const auto orange = clipboardColorData("#FF8000");
    ASSERT_TRUE(orange);
    EXPECT_EQ(colorHexFromClipboardColor(*orange), "#FF8000");
    const auto colour = capture({{"application/x-color", *orange}});
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour->draft.kind, ClipKind::color);
    EXPECT_EQ(colour->draft.colorHex, "#FF8000");
    EXPECT_EQ(colour->payload.items.front().back(), (Rep{"public.utf8-plain-text", "#FF8000"}));

    const auto text = capture({{"text/plain", "words"}});
    ASSERT_TRUE(text);
    EXPECT_EQ(text->payload.items.front().size(), 1u);
}

TEST_F(ClipCaptureTest, TextThatIsNotUtf8FallsBackToRtfThenHtml) {
    const auto rtf =
        capture({{"text/plain", "\xff\xfe"},
                 {"text/rtf", R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}Hello\par W\'f6rld})"}});
    ASSERT_TRUE(rtf);
    EXPECT_EQ(rtf->draft.preview, "Hello\nWörld");
    EXPECT_TRUE(rtf->draft.hasRichText);

    const auto html = capture({{"text/html", "<b>bold</b> &amp; more"}});
    ASSERT_TRUE(html);
    EXPECT_EQ(html->draft.preview, "bold & more");
}

TEST(ClipRtfText, ReadsTextAndSkipsTablesAndDeepNesting) {
    EXPECT_EQ(
        plainTextFromRtf(R"({\rtf1{\*\generator x;}{\colortbl;\red0;}A\tab B\u8364?\line C\{\}})"),
        "A\tB€\nC{}");
    EXPECT_FALSE(plainTextFromRtf("plain"));
    // A bomb of nested groups: read in one pass, no recursion.
    const std::string deep =
        "{\\rtf1 " + std::string(200'000, '{') + "x" + std::string(200'000, '}') + "}";
    EXPECT_EQ(plainTextFromRtf(deep), "x");
}

TEST(ClipMimeTypes, Utf16DecodesBothByteOrdersAndRefusesBrokenPairs) {
    EXPECT_EQ(utf8FromUtf16(std::string("\xff\xfe"
                                        "a\0",
                                        4)),
              "a");
    EXPECT_EQ(utf8FromUtf16(std::string("\xfe\xff\0a", 4)), "a");
    EXPECT_EQ(utf8FromUtf16(std::string("\x3d\xd8\x00\xde", 4)), "\xf0\x9f\x98\x80");
    EXPECT_FALSE(utf8FromUtf16(std::string("\x3d\xd8", 2)));
    EXPECT_FALSE(utf8FromUtf16("abc"));
}

}  // namespace
}  // namespace korvane
