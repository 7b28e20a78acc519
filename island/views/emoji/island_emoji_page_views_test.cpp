// The Emoji page draws its cells from kept pictures of their emoji: the first time it is made it
// draws them, the next time it draws none, nor as it fades; and pictures drawn with the catalogue
// (the page's first cells) leave none to draw as it first opens. A cell drawn as a Text read the
// font's PNG picture of its emoji again at every layout and every frame.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QVariantMap>
#include <memory>
#include <string>
#include <vector>

#include "island/views/emoji/island_emoji_cell_pictures.h"
#include "island/views/emoji/testing/island_emoji_page_stage.h"
#include "tools/emoji/emoji_catalog.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"
#include "ui/text/emoji_pictures.h"

namespace korvane {
namespace {

// Animals and food, emoji no other view of these tests draws.
std::shared_ptr<const EmojiCatalog> catalogueOf(const std::vector<std::string>& characters,
                                                EmojiCategory category) {
    std::vector<Emoji> emoji;
    std::vector<EmojiSearch::Entry> entries;
    for (const std::string& character : characters) {
        emoji.push_back({character, category, std::nullopt});
        entries.emplace_back(character, std::vector<EmojiWords>{{character, {}}});
    }
    return std::make_shared<const EmojiCatalog>(std::move(emoji), std::move(entries));
}

// The picker over `catalogue` with its page model, as the island's content keeps them.
struct EmojiPage : testing::IslandEmojiPageStage {
    explicit EmojiPage(std::shared_ptr<const EmojiCatalog> catalogue)
        : IslandEmojiPageStage(
              [catalogue](std::function<void(std::shared_ptr<const EmojiCatalog>)> loaded) {
                  loaded(catalogue);
              }) {
        page.appeared();
    }
};

// The page made over `page` and drawn, then drawn again half faded; the pictures drawn meanwhile.
int picturesDrawnShowing(EmojiPage& page) {
    const int before = ui::EmojiPictures::shared().drawn();
    testing::QmlScene scene;
    EXPECT_EQ(scene.loadFile(
                  "qrc:/qt/qml/Korvane/Island/IslandEmojiPage.qml", {784, 230},
                  {{"viewModel", QVariantMap{{"emoji", QVariant::fromValue<QObject*>(&page.page)}}},
                   {"width", 784},
                   {"height", 230}}),
              "");
    if (!scene.root)
        return -1;
    scene.window.show();
    (void)scene.window.grabWindow();
    scene.root->setOpacity(0.5);
    (void)scene.window.grabWindow();
    return ui::EmojiPictures::shared().drawn() - before;
}

TEST(IslandEmojiPageViewsTest, APageMadeAgainOrFadingDrawsNoEmojiAnew) {
    ui::testing::testApplication();
    EmojiPage page(catalogueOf({"🦊", "🦝", "🦦", "🦥", "🦘", "🦡", "🦬", "🦣"},
                               EmojiCategory::animalsAndNature));
    EXPECT_GT(picturesDrawnShowing(page), 0) << "the cells draw their emoji from pictures";
    EXPECT_EQ(picturesDrawnShowing(page), 0);
}

TEST(IslandEmojiPageViewsTest, PicturesDrawnWithTheCatalogueLeaveNoneForTheFirstOpen) {
    ui::testing::testApplication();
    const std::shared_ptr<const EmojiCatalog> catalogue = catalogueOf(
        {"🥭", "🥝", "🥥", "🥑", "🫑", "🥦", "🧄", "🧅", "🫘", "🥨"},
        EmojiCategory::foodAndDrink);
    drawFirstEmojiCellPictures(*catalogue, 1.0);
    EmojiPage page(catalogue);
    EXPECT_EQ(picturesDrawnShowing(page), 0);
}

}  // namespace
}  // namespace korvane
