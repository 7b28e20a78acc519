#include "tools/clipboard/clips/clip_pasteboard_items.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/testing/temp_folder.h"

namespace korvane {
namespace {

using Rep = ClipPayload::Representation;
namespace types = clip_types;

Clip clipOf(ClipKind kind) {
    Clip clip;
    clip.id = Uuid::random();
    clip.kind = kind;
    return clip;
}

TEST(ClipPasteboardItems, ALinkGainsItsUrlAtTheFront) {
    Clip link = clipOf(ClipKind::link);
    link.link = "https://example.org/";
    const ClipPayload payload{{{Rep{std::string(types::kPlainText), "https://example.org/"}}}};
    const auto items = clipPasteboardItems(link, payload, std::nullopt, std::nullopt);
    ASSERT_TRUE(items);
    ASSERT_EQ(items->front().size(), 2u);
    EXPECT_EQ(items->front().front(), (Rep{std::string(types::kUrl), "https://example.org/"}));
    EXPECT_FALSE(clipPasteboardItems(link, std::nullopt, std::nullopt, std::nullopt));
    EXPECT_FALSE(clipPasteboardItems(link, ClipPayload{}, std::nullopt, std::nullopt));
}

TEST(ClipPasteboardItems, APictureIsItsFileAndItsImage) {
    const ClipPayload payload{
        {{Rep{std::string(types::kPlainText), "x"}, Rep{std::string(types::kPng), "png"}}}};
    const auto items =
        clipPasteboardItems(clipOf(ClipKind::image), payload, "file:///tmp/p.png", std::nullopt);
    ASSERT_TRUE(items);
    EXPECT_EQ(
        *items,
        (std::vector<ClipPayload::Item>{{Rep{std::string(types::kFileUrl), "file:///tmp/p.png"},
                                         Rep{std::string(types::kPng), "png"}}}));
    EXPECT_FALSE(clipPasteboardItems(clipOf(ClipKind::image), ClipPayload::ofPlainText("x"),
                                     std::nullopt, std::nullopt));
}

TEST(ClipPasteboardItems, FilesAreThePathsThatStillExist) {
    const testing::TempFolder folder;
    const auto kept = folder.path() / "kept file";
    std::ofstream(kept) << "x";
    Clip files = clipOf(ClipKind::files);
    files.files = std::vector<std::string>{(folder.path() / "gone").string(), kept.string()};
    const auto items = clipPasteboardItems(files, std::nullopt, std::nullopt, std::nullopt);
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 1u);
    EXPECT_EQ(items->front().front().data, "file://" + folder.path().string() + "/kept%20file");

    files.files = std::vector<std::string>{(folder.path() / "gone").string()};
    EXPECT_FALSE(clipPasteboardItems(files, std::nullopt, std::nullopt, std::nullopt));
}

TEST(ClipPasteboardItems, AColourGainsItsColourDataAtTheEnd) {
    const auto items = clipPasteboardItems(clipOf(ClipKind::color),
                                           ClipPayload::ofPlainText("#FFF"), std::nullopt, "rgba");
    ASSERT_TRUE(items);
    EXPECT_EQ(items->front().back(), (Rep{std::string(types::kColor), "rgba"}));
}

}  // namespace
}  // namespace korvane
