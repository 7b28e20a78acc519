// The Emoji page's model over the real picker with a keyboard capture sim, an in-memory settings
// store and a small catalogue: the search field in its keyboard states, the category bar and the
// skin-tone menu, the grid's rows and pinned header, the footer, scrolling both ways, and what a
// click with each modifier does.

#include "island/views/emoji/island_emoji_page_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QVariantMap>

#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/input/calculator_keyboard_capturing_sim.h"
#include "tools/emoji/emoji_catalog.h"
#include "tools/emoji/emoji_store.h"
#include "tools/emoji/picking_emoji_service.h"
#include "ui/keyed_list_model.h"

namespace korvane {
namespace {

// Twelve smileys and five animals: with ten columns, two rows and one row.
std::shared_ptr<const EmojiCatalog> pageCatalogue() {
    std::vector<Emoji> emoji;
    std::vector<EmojiSearch::Entry> entries;
    for (int i = 0; i < 17; ++i) {
        const bool smiley = i < 12;
        const std::string name = (smiley ? "smiley " : "animal ") + std::to_string(i);
        emoji.push_back({"e" + std::to_string(i),
                         smiley ? EmojiCategory::smileysAndPeople : EmojiCategory::animalsAndNature,
                         std::nullopt});
        entries.emplace_back(name, std::vector<EmojiWords>{{name, {}}});
    }
    emoji[0].tones = std::vector<std::string>{"e0a", "e0b", "e0c", "e0d", "e0e"};
    return std::make_shared<const EmojiCatalog>(std::move(emoji), std::move(entries));
}

// The grid's rows as the list reads them, in order.
QVariantList rowsOf(const IslandEmojiPageModel& page) {
    QVariantList rows;
    const KeyedListModel& model = *page.rows();
    const int role = model.roleNames().key("row");
    for (int i = 0; i < model.rowCount(); ++i)
        rows.push_back(model.data(model.index(i), role));
    return rows;
}

class IslandEmojiPageModelTest : public ::testing::Test {
protected:
    IslandEmojiPageModelTest()
        : picker(EmojiEnvironment{
              .keyboard = &keyboard,
              .store = &store,
              .keyboardIsTaken = [] { return false; },
              .canPostKeys = [] { return true; },
              .type = [this](const std::string& text,
                             std::function<void()>) { typed.push_back(text); },
              .writeClipboard = [this](const std::string& text) { clipboard = text; },
              .frontApp = [] { return std::optional<CalculatorTarget>(); },
              .loadCatalog =
                  [](std::function<void(std::shared_ptr<const EmojiCatalog>)> loaded) {
                      loaded(pageCatalogue());
                  },
              .now = [] { return WallTime(std::chrono::seconds(1'800'000'000)); },
          }),
          page(picker) {}

    QStringList selectedCategories() const {
        QStringList selected;
        for (const QVariant& button : page.categoryButtons())
            if (button.toMap()["selected"].toBool())
                selected.push_back(button.toMap()["title"].toString());
        return selected;
    }

    platform::CalculatorKeyboardCapturingSim keyboard;
    platform::DefaultsStoreSim defaults;
    DefaultsEmojiStore store{defaults.standard()};
    std::vector<std::string> typed;
    std::optional<std::string> clipboard;
    PickingEmojiService picker;
    IslandEmojiPageModel page;
};

// The island's content makes the page model as its view loads: the catalogue is read from then, so
// that the page's first appearance finds its rows.
TEST_F(IslandEmojiPageModelTest, ReadsTheCatalogueAsItIsMade) {
    EXPECT_TRUE(picker.catalog.get());
    EXPECT_FALSE(rowsOf(page).isEmpty());
}

// A grid not laid out yet (no width, as its view is being made) leaves the rows as they were cut
// for the width before; each new count of columns cuts them once, and the grid keeps its place.
TEST_F(IslandEmojiPageModelTest, AGridOfNoWidthYetKeepsItsRows) {
    page.appeared();
    const struct {
        double width;
        int rows;  // two headers and the rows of the 12 smileys and the 5 animals
        int cuts;
    } cases[] = {{340, 5, 1},          {0, 5, 0},      {170, 6, 1}, {0, 6, 0},
                 {34 * 12 + 20, 4, 1}, {34 * 12, 4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        QSignalSpy reflowed(&page, &IslandEmojiPageModel::rowsReflowed);
        QSignalSpy renewed(&page, &IslandEmojiPageModel::rowsChanged);
        page.setGridWidth(c.width);
        EXPECT_EQ(rowsOf(page).size(), c.rows);
        EXPECT_EQ(page.rowTop(c.rows), 2 * 22 + (c.rows - 2) * 34) << "the grid's height";
        EXPECT_EQ(reflowed.count(), c.cuts);
        EXPECT_EQ(renewed.count(), 0);
    }
}

TEST_F(IslandEmojiPageModelTest, TheSearchFieldShowsTheKeyboardState) {
    page.appeared();
    EXPECT_EQ(page.placeholder(), "Click to Search");
    EXPECT_FALSE(page.showsClear());
    EXPECT_TRUE(page.searchHelp().startsWith("Click, then type"));
    EXPECT_EQ(page.footerHint(), "Click to insert · Shift+click to add more · Alt+click to copy");
    page.requestTyping();
    EXPECT_TRUE(page.typing());
    EXPECT_EQ(page.placeholder(), "Type to Search");
    EXPECT_EQ(page.footerHint(), "Enter to insert · Shift+Enter to add more · Ctrl+C to copy");
    picker.setQuery("smiley");
    EXPECT_EQ(page.placeholder(), "");
    EXPECT_TRUE(page.showsClear());
    page.clearQuery();
    EXPECT_EQ(page.query(), "");
    picker.stopTyping();
    keyboard.refuses = true;
    page.requestTyping();
    EXPECT_TRUE(page.refused());
    EXPECT_EQ(page.placeholder(), "");
    EXPECT_EQ(page.searchHelp(), "Another program holds the keyboard. Click to try again.");
}

TEST_F(IslandEmojiPageModelTest, RowsHeadersAndTheSectionShownFollowTheScroll) {
    page.setGridWidth(340);
    page.appeared();
    const QVariantList rows = rowsOf(page);
    ASSERT_EQ(rows.size(), 5);  // a header and two rows, a header and one row
    EXPECT_TRUE(rows[0].toMap()["header"].toBool());
    EXPECT_EQ(rows[1].toMap()["cells"].toList().size(), 10);
    EXPECT_EQ(rows[2].toMap()["cells"].toList().size(), 2);
    EXPECT_EQ(rows[4].toMap()["cells"].toList()[0].toMap()["index"].toInt(), 12);

    page.scrolled(0);
    EXPECT_EQ(page.pinnedTitle(), "Smileys & People");
    EXPECT_EQ(selectedCategories(), QStringList{"Smileys & People"});
    page.scrolled(80);  // the animals begin at 90, within half a cell
    EXPECT_EQ(page.pinnedTitle(), "Animals & Nature");
    EXPECT_EQ(selectedCategories(), QStringList{"Animals & Nature"});
    picker.setQuery("animal");
    EXPECT_EQ(page.pinnedTitle(), "");
    EXPECT_TRUE(selectedCategories().isEmpty());
}

TEST_F(IslandEmojiPageModelTest, ScrollRequestsBecomeOffsets) {
    page.setGridWidth(340);
    page.appeared();
    QSignalSpy scrolls(&page, &IslandEmojiPageModel::scrollRequested);
    page.showCategory(static_cast<int>(EmojiCategory::animalsAndNature));
    ASSERT_EQ(scrolls.size(), 1);
    EXPECT_EQ(scrolls.first()[1].value<IslandEmojiPageModel::Glide>(),
              IslandEmojiPageModel::ToSection);
    EXPECT_EQ(scrolls.takeFirst()[0].toDouble(), 90);
    // From the top, the keyboard's way down to the animals' row brings its bottom into view.
    page.scrolled(0);
    picker.startTyping();
    picker.moveSelection(PickerDirection::down);  // selects the first
    picker.moveSelection(PickerDirection::down);
    picker.moveSelection(PickerDirection::down);
    EXPECT_EQ(picker.selection.get(), 12u);
    EXPECT_TRUE(scrolls.isEmpty());  // its row, at 112, shows whole
    // Scrolled further, the row above comes back below the pinned header.
    page.scrolled(100);
    picker.moveSelection(PickerDirection::up);
    ASSERT_EQ(scrolls.size(), 1);
    EXPECT_EQ(scrolls.first()[1].value<IslandEmojiPageModel::Glide>(),
              IslandEmojiPageModel::ToSelection);
    EXPECT_EQ(scrolls.takeFirst()[0].toDouble(), 34);  // row top 56, less the header's 22
}

TEST_F(IslandEmojiPageModelTest, TheFooterNamesTheHoveredEmojiElseTheSelectedOne) {
    page.setGridWidth(340);
    page.appeared();
    EXPECT_EQ(page.footerName(), "");
    picker.startTyping();
    picker.moveSelection(PickerDirection::right);
    EXPECT_EQ(page.footerName(), "Smiley 0");
    page.hover(13);
    EXPECT_EQ(page.footerName(), "Animal 13");
    page.hover(14);
    page.leave(13);  // the newer cell stays
    EXPECT_EQ(page.footerName(), "Animal 14");
    page.leave(14);
    EXPECT_EQ(page.footerName(), "Smiley 0");

    page.chooseTone(static_cast<int>(EmojiSkinTone::medium));
    EXPECT_EQ(page.footerEmoji(), "e0c");
    EXPECT_EQ(rowsOf(page)[1].toMap()["cells"].toList()[0].toMap()["text"].toString(), "e0c");
    EXPECT_FALSE(page.pickingTone());
}

TEST_F(IslandEmojiPageModelTest, AClickInsertsKeepsOpenOrCopiesByItsModifiers) {
    page.setGridWidth(340);
    page.appeared();
    const struct {
        bool shift, alt;
        std::optional<std::string> copied;
        std::size_t typedCount;
    } cases[] = {
        {false, false, std::nullopt, 1},
        {true, false, std::nullopt, 2},
        {false, true, "e5", 2},
        {true, true, "e5", 2},
    };
    for (const auto& c : cases) {
        clipboard.reset();
        page.use(5, c.shift, c.alt);
        EXPECT_EQ(clipboard, c.copied);
        EXPECT_EQ(typed.size(), c.typedCount);
    }
    // The use joined the frequently used: the bar and the grid gain them once rebuilt.
    page.appeared();
    EXPECT_EQ(page.categoryButtons().size(), 9);
    EXPECT_EQ(rowsOf(page)[0].toMap()["clearable"].toBool(), true);
    page.clearFrequentlyUsed();
    EXPECT_EQ(page.categoryButtons().size(), 8);
}

}  // namespace
}  // namespace korvane
