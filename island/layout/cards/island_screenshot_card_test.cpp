// The screenshot result card's layout per preview case, the picture layout's status lines and
// buttons as the saved file, the pasteboard and the text reading change them, the message
// layouts, the drawn size and card key of a shelf picture, the strip's symbol sizes and the
// card's place beside the screenshot button.

#include "island/layout/cards/island_screenshot_card.h"

#include <gtest/gtest.h>

#include "island/layout/buttons/island_pop_out.h"

namespace korvane {
namespace {

ScreenshotRecord shelfRecord(std::int64_t width, std::int64_t height, double scale = 1) {
    ScreenshotRecord record;
    record.id = *Uuid::parse("6F9619FF-8B86-D011-B42D-00C04FC964FF");
    record.pixelWidth = width;
    record.pixelHeight = height;
    record.scale = scale;
    record.revision = 3;
    return record;
}

std::vector<ScreenshotUse> usesOf(const std::vector<IslandScreenshotRoundButton>& row) {
    std::vector<ScreenshotUse> uses;
    for (const IslandScreenshotRoundButton& button : row)
        uses.push_back(button.use);
    return uses;
}

TEST(IslandScreenshotCardTest, EachPreviewCaseHasItsLayout) {
    using P = ScreenshotPreview;
    EXPECT_EQ(islandScreenshotLayout({P::Picture{}}), IslandScreenshotLayout::picture);
    EXPECT_EQ(islandScreenshotLayout({P::Text{"hello"}}), IslandScreenshotLayout::text);
    EXPECT_EQ(islandScreenshotLayout({P::Failure{ScreenshotFailure::failed}}),
              IslandScreenshotLayout::message);
    EXPECT_EQ(islandScreenshotLayout({P::Failure{ScreenshotFailure::permission}}),
              IslandScreenshotLayout::message);
    EXPECT_EQ(islandScreenshotLayout({P::NoText{}}), IslandScreenshotLayout::message);
    EXPECT_FALSE(islandScreenshotMessageLook({P::Picture{}}));
    EXPECT_FALSE(islandScreenshotMessageLook({P::Text{"hello"}}));
}

TEST(IslandScreenshotCardTest, ThePictureButtonsSendEveryUseButPaste) {
    const IslandScreenshotPictureLook look =
        islandScreenshotPictureLook(shelfRecord(2880, 1800, 2), {});
    EXPECT_EQ(look.sizeText, "1440 × 900");
    EXPECT_EQ(usesOf(look.firstRow),
              (std::vector<ScreenshotUse>{ScreenshotUse::copy, ScreenshotUse::save,
                                          ScreenshotUse::markup, ScreenshotUse::pin}));
    EXPECT_EQ(usesOf(look.secondRow),
              (std::vector<ScreenshotUse>{ScreenshotUse::copyText, ScreenshotUse::saveAs,
                                          ScreenshotUse::remove}));
    EXPECT_EQ(look.firstRow[0],
              (IslandScreenshotRoundButton{"doc.on.doc", "Copy", ScreenshotUse::copy}));
    EXPECT_EQ(look.firstRow[2].symbol, "pencil.tip.crop.circle");
    EXPECT_EQ(look.firstRow[3].help, "Pin to Screen");
    EXPECT_EQ(look.secondRow[1], (IslandScreenshotRoundButton{"square.and.arrow.down.on.square",
                                                              "Save As…", ScreenshotUse::saveAs}));
    EXPECT_FALSE(look.copied);
    EXPECT_EQ(look.folderName, "");
}

TEST(IslandScreenshotCardTest, TheSavedFileTheCopyAndTheReadingChangeThePictureLayout) {
    ScreenshotRecord saved = shelfRecord(1001, 601, 2);
    saved.savedPath = "/home/ada/Pictures/Screenshot 1.png";
    struct Case {
        const char* name;
        IslandScreenshotPictureFacts facts;
        std::string_view saveSymbol;
        const char* saveHelp;
        ScreenshotUse saveUse;
        std::string_view copyTextSymbol;
        const char* deleteHelp;
    };
    const Case cases[] = {
        // The file was deleted: Save again, "Delete", but the folder line stays.
        {"saved file gone",
         {},
         "square.and.arrow.down",
         "Save",
         ScreenshotUse::save,
         "text.viewfinder",
         "Delete"},
        {"saved file there",
         {false, true, false},
         "folder",
         "Show in File Manager",
         ScreenshotUse::showInFinder,
         "text.viewfinder",
         "Delete — the saved file goes to the Trash"},
        // Copy Text keeps its request while the text is read.
        {"reading text, copied",
         {true, false, true},
         "square.and.arrow.down",
         "Save",
         ScreenshotUse::save,
         "ellipsis",
         "Delete"},
    };
    for (const Case& test : cases) {
        const IslandScreenshotPictureLook look = islandScreenshotPictureLook(saved, test.facts);
        EXPECT_EQ(look.sizeText, "501 × 301") << test.name;
        EXPECT_EQ(look.copied, test.facts.copied) << test.name;
        EXPECT_EQ(look.folderName, "Pictures") << test.name;
        EXPECT_EQ(look.folderHelp, "Saved to Pictures") << test.name;
        EXPECT_EQ(look.firstRow[1],
                  (IslandScreenshotRoundButton{test.saveSymbol, test.saveHelp, test.saveUse}))
            << test.name;
        EXPECT_EQ(look.secondRow[0], (IslandScreenshotRoundButton{test.copyTextSymbol, "Copy Text",
                                                                  ScreenshotUse::copyText}))
            << test.name;
        EXPECT_EQ(look.secondRow[2].help, test.deleteHelp) << test.name;
    }
    EXPECT_EQ(islandScreenshotFolderName("/shot.png"), "/");
    EXPECT_EQ(islandScreenshotFolderName("shot.png"), "");
}

TEST(IslandScreenshotCardTest, FailuresAndNoTextHaveTheirMessageAndCapsule) {
    using P = ScreenshotPreview;
    const IslandScreenshotMessageLook failed =
        *islandScreenshotMessageLook({P::Failure{ScreenshotFailure::failed}});
    EXPECT_EQ(failed, (IslandScreenshotMessageLook{
                          "exclamationmark.triangle", "Couldn't Take the Screenshot",
                          "Something went wrong while capturing the screen.", "Try Again",
                          "arrow.clockwise", IslandScreenshotMessageAction::tryArea}));
    const IslandScreenshotMessageLook permission =
        *islandScreenshotMessageLook({P::Failure{ScreenshotFailure::permission}});
    // This desktop has no setting that lets a program read the screen: the card says what is
    // needed here and offers to try again.
    EXPECT_EQ(permission,
              (IslandScreenshotMessageLook{
                  "lock.shield", "Korvane Needs Screen Recording",
                  "This session doesn't let programs read the screen. Korvane takes screenshots "
                  "in an X11 session: log in to one, then try again.",
                  "Try Again", "arrow.clockwise", IslandScreenshotMessageAction::tryArea}));
    const IslandScreenshotMessageLook noText = *islandScreenshotMessageLook({P::NoText{}});
    EXPECT_EQ(noText, (IslandScreenshotMessageLook{
                          "text.viewfinder", "No Text Found",
                          "Nothing readable in that part of the screen. Try a larger selection.",
                          "Try Again", "arrow.clockwise", IslandScreenshotMessageAction::tryText}));
}

TEST(IslandScreenshotCardTest, PicturesFitTheirBoxAndTheirCardKeyCountsPixels) {
    struct Case {
        std::int64_t width;
        std::int64_t height;
        Size box;
        bool fills;
        double displayScale;
        Size drawn;
        std::int64_t keyWidth;
        std::int64_t keyHeight;
    };
    const Case cases[] = {
        {1920, 1080, {188, 124}, false, 2, {188, 106}, 376, 212},
        {1080, 1920, {188, 124}, false, 2, {70, 124}, 140, 248},
        {800, 600, {188, 124}, false, 1, {165, 124}, 165, 124},
        {1920, 1080, {126, 70}, true, 2, {126, 70}, 252, 140},
        // A record without pixels is drawn at 0 x 0 and names a card of 1 x 1.
        {0, 1080, {188, 124}, false, 2, {0, 0}, 1, 1},
        {1920, 1080, {0, 124}, false, 2, {0, 0}, 1, 1},
    };
    for (const Case& test : cases) {
        const ScreenshotRecord record = shelfRecord(test.width, test.height);
        const Size drawn = islandScreenshotDrawnSize(record, test.box, test.fills);
        EXPECT_EQ(drawn.width, test.drawn.width) << test.width << "x" << test.height;
        EXPECT_EQ(drawn.height, test.drawn.height) << test.width << "x" << test.height;
        const ScreenshotCardKey key =
            islandScreenshotCardKey(record, drawn, test.displayScale, test.fills);
        EXPECT_EQ(key, (ScreenshotCardKey{record.id, 3, test.keyWidth, test.keyHeight, test.fills}))
            << test.width << "x" << test.height;
    }
}

TEST(IslandScreenshotCardTest, StripSymbolsShrinkWithTheStripHeight) {
    EXPECT_EQ(islandScreenshotStripSymbolSize(32), 13);
    EXPECT_EQ(islandScreenshotStripSymbolSize(24), 9);
    EXPECT_EQ(islandScreenshotCheckmarkSize(32), 12);
    EXPECT_EQ(islandScreenshotCheckmarkSize(24), 8);
}

TEST(IslandScreenshotCardTest, TheCardStandsBesideTheButtonInsideTheArea) {
    // A button whose centre is 100 points from the right end of a 600-point area.
    const IslandPopOutPlacement right = placeIslandPopOut(
        {486, 10, 28, 28}, {600, 400}, kIslandScreenshotCardSize, IslandEdge::top);
    EXPECT_EQ(right.x, 224);
    EXPECT_EQ(right.pointerX, 276);
    EXPECT_TRUE(right.showsPointer);
    EXPECT_EQ(right.y, 46);
    // At the top edge, a button whose bottom is at 40 in an area 150 points high.
    const IslandPopOutPlacement low = placeIslandPopOut({100, 12, 28, 28}, {600, 150},
                                                        kIslandScreenshotCardSize, IslandEdge::top);
    EXPECT_EQ(low.y, 16);
    EXPECT_FALSE(low.showsPointer);
}

}  // namespace
}  // namespace korvane
