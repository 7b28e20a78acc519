// The Emoji page draws its cells from kept pictures of their emoji: the first time it is made it
// draws them, the next time it draws none, nor as it fades; and pictures drawn with the catalogue
// (the page's first cells) leave none to draw as it first opens, those in sight none for its first
// frame. A cell drawn as a Text read the font's PNG picture of its emoji again at every layout and
// every frame. Its grid glides to a chosen category and to the keyboard's selection, each on its
// spring. Its rows hold as many cells as its width fits, whenever the width comes or changes; a
// width moving across counts of columns, as the island's page slot holds the page, keeps the cells
// and the grid's place (every new count of columns made every row and cell again, some 300 island
// buttons, and put the grid back at its top). Its toolbar cross-fades the categories and the skin
// tones on the tones' spring, and its search field follows the keyboard over 0.15 s, its caret 1
// point from the text and a long search losing its start 12 points before Clear.

#include <gtest/gtest.h>

#include <QEasingCurve>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QString>
#include <QVariantMap>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "island/island_model.h"
#include "island/testing/island_test_displays.h"
#include "island/views/emoji/island_emoji_cell_pictures.h"
#include "island/views/emoji/island_emoji_grid_geometry.h"
#include "island/views/emoji/testing/island_emoji_page_stage.h"
#include "island/views/shell/pages/island_incubation_controller.h"
#include "island/views/shell/island_view_model.h"
#include "island/views/testing/island_view_scene.h"
#include "settings/testing/settings_fixture.h"
#include "tools/emoji/emoji_catalog.h"
#include "ui/motion/spring_object.h"
#include "ui/testing/accessible_item.h"
#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/stepped_animation_clock.h"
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

// Categories of the given sizes one after the other, of emoji named `prefix` and their place:
// names no other view of these tests draws.
std::shared_ptr<const EmojiCatalog> catalogueOf(
    const std::vector<std::pair<EmojiCategory, int>>& categories, const std::string& prefix) {
    std::vector<Emoji> emoji;
    std::vector<EmojiSearch::Entry> entries;
    for (const auto& [category, size] : categories)
        for (int i = 0; i < size; ++i) {
            const std::string character = prefix + std::to_string(emoji.size());
            emoji.push_back({character, category, std::nullopt});
            entries.emplace_back(character, std::vector<EmojiWords>{{character, {}}});
        }
    return std::make_shared<const EmojiCatalog>(std::move(emoji), std::move(entries));
}

// The page's view over `page` in `scene`, at the island's width; what kept it from being made.
std::string loadPage(testing::QmlScene& scene, IslandEmojiPageModel& page) {
    return scene.loadFile(
        "qrc:/qt/qml/Korvane/Island/IslandEmojiPage.qml", {784, 230},
        {{"viewModel", QVariantMap{{"emoji", QVariant::fromValue<QObject*>(&page)}}},
         {"width", 784},
         {"height", 230}});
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

// The page's view over `page` shown at the island's width, its grid's 23 columns laid out and
// drawn once; the grid's list, none when the view was not made.
QQuickItem* shownGridList(testing::QmlScene& scene, EmojiPage& page) {
    page.page.setGridWidth(784);
    if (loadPage(scene, page.page) != "")
        return nullptr;
    scene.window.show();
    (void)scene.window.grabWindow();
    return testing::shownItem(scene.root.get(), "QQuickListView");
}

// The page made over `page` and drawn, then drawn again half faded; the pictures drawn meanwhile.
int picturesDrawnShowing(EmojiPage& page) {
    const int before = ui::EmojiPictures::shared().drawn();
    testing::QmlScene scene;
    EXPECT_EQ(loadPage(scene, page.page), "");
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

// The program hands the page its catalogue once the pictures in sight are drawn, and draws those
// of the rows beyond sight after: the page's first frame, at its width, draws none of its own.
TEST(IslandEmojiPageViewsTest, ThePicturesInSightLeaveNoneForTheFirstFrame) {
    ui::testing::testApplication();
    // More than the first category's rows, names no other view of these tests draws.
    std::vector<std::string> names;
    for (int i = 0; i < kFirstEmojiCells + 40; ++i)
        names.push_back("s" + std::to_string(i));
    const std::shared_ptr<const EmojiCatalog> catalogue =
        catalogueOf(names, EmojiCategory::smileysAndPeople);
    drawFirstEmojiCellPictures(*catalogue, 1.0, kEmojiCellsInSight);
    EmojiPage page(catalogue);
    page.page.setGridWidth(784);
    const int before = ui::EmojiPictures::shared().drawn();
    testing::QmlScene scene;
    // As in the island's engine, the list makes its rows beyond sight between frames.
    scene.engine.setIncubationController(new IslandIncubationController(&scene.engine));
    ASSERT_EQ(loadPage(scene, page.page), "");
    scene.window.show();
    (void)scene.window.grabWindow();
    // The header and four whole rows of 23 cells in sight at least.
    EXPECT_GE(testing::shownItems(scene.root.get(), "korvane::EmojiGlyphItem").size(), 4u * 23u);
    EXPECT_EQ(ui::EmojiPictures::shared().drawn() - before, 0);
}

// A category chosen glides the grid to its top on a spring of 0.3 s; the keyboard's selection
// moving out of sight glides it on one of 0.15 s; new rows put it at the top at once, ending a
// glide under way.
TEST(IslandEmojiPageViewsTest, TheGridGlidesToACategoryAndToTheSelectionOnTheirSprings) {
    ui::testing::testApplication();
    testing::SteppedAnimationClock clock;
    // Three categories of 120 each.
    EmojiPage page(catalogueOf({{EmojiCategory::smileysAndPeople, 120},
                                {EmojiCategory::animalsAndNature, 120},
                                {EmojiCategory::foodAndDrink, 120}},
                               "g"));
    testing::QmlScene scene;
    QQuickItem* list = shownGridList(scene, page);
    ASSERT_NE(list, nullptr);
    QQuickItem* grid = testing::shownItem(scene.root.get(), "IslandEmojiGrid");
    ASSERT_NE(grid, nullptr);
    QSignalSpy requests(&page.page, &IslandEmojiPageModel::scrollRequested);
    const auto springOf = [](double response) {
        SpringObject spring;
        spring.setResponse(response);
        return spring.duration();
    };
    const auto contentY = [list] { return list->property("contentY").toDouble(); };

    const struct {
        const char* name;
        std::function<void()> request;
        int duration;
    } cases[] = {
        {.name = "a category chosen",
         .request = [&] { page.page.showCategory(static_cast<int>(EmojiCategory::foodAndDrink)); },
         .duration = springOf(0.3)},
        {.name = "the keyboard's selection coming in at the first emoji, out of sight above",
         .request =
             [&] {
                 page.picker.startTyping();
                 page.picker.moveSelection(PickerDirection::down);
             },
         .duration = springOf(0.15)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double from = contentY();
        requests.clear();
        c.request();
        ASSERT_EQ(requests.size(), 1);
        const double to = requests.first()[0].toDouble();
        ASSERT_NE(to, from);
        const auto* spring = grid->property("glideSpring").value<SpringObject*>();
        ASSERT_NE(spring, nullptr);
        EXPECT_EQ(spring->duration(), c.duration) << "the glide's spring";
        EXPECT_DOUBLE_EQ(contentY(), from) << "the grid glides, it does not jump";
        ASSERT_TRUE(clock.waitForMotion());
        clock.step();
        EXPECT_GT(std::abs(contentY() - from), 0) << "under way";
        EXPECT_GT(std::abs(contentY() - to), 0.5) << "under way";
        clock.run(1000);
        EXPECT_DOUBLE_EQ(contentY(), to);
    }

    // New rows (another skin tone) start at the top at once, and a glide under way ends there.
    page.page.showCategory(static_cast<int>(EmojiCategory::foodAndDrink));
    ASSERT_TRUE(clock.waitForMotion());
    clock.step();
    ASSERT_GT(contentY(), 0);
    page.page.chooseTone(static_cast<int>(EmojiSkinTone::medium));
    EXPECT_DOUBLE_EQ(contentY(), 0);
    clock.run(1000);
    EXPECT_DOUBLE_EQ(contentY(), 0);
}

// A glide across rows the list has not made yet (a catalogue of the program's size, to its last
// category) ends with that category's header at the list's top: the list places rows it has not
// made by their average height, headers and rows being of two heights, and the grid stood a row
// short of the category with its header pinned over the row above.
TEST(IslandEmojiPageViewsTest, AGlideAcrossRowsNotMadeYetEndsAtTheCategory) {
    ui::testing::testApplication();
    testing::SteppedAnimationClock clock;
    // Sizes of the program's catalogue.
    EmojiPage page(catalogueOf({{EmojiCategory::smileysAndPeople, 470},
                                {EmojiCategory::animalsAndNature, 150},
                                {EmojiCategory::foodAndDrink, 130},
                                {EmojiCategory::activity, 85},
                                {EmojiCategory::travelAndPlaces, 215},
                                {EmojiCategory::objects, 260},
                                {EmojiCategory::symbols, 225},
                                {EmojiCategory::flags, 260}},
                               "l"));
    testing::QmlScene scene;
    // As in the island's engine, the list makes the rows it comes to between frames.
    auto* incubation = new IslandIncubationController(&scene.engine);
    scene.engine.setIncubationController(incubation);
    QQuickItem* list = shownGridList(scene, page);
    ASSERT_NE(list, nullptr);
    // The row the list shows at its top edge, as the list itself has placed it, with how far its
    // top stands below that edge.
    const auto rowAtTop = [list]() -> std::pair<QVariantMap, double> {
        const double top = list->property("contentY").toDouble();
        int index = -1;
        QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, 0),
                                  Q_ARG(qreal, top + 1));
        QQuickItem* row = nullptr;
        if (index >= 0)
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row),
                                      Q_ARG(int, index));
        if (!row)
            return {};
        return {row->property("row").toMap(), row->y() - top};
    };
    const struct {
        EmojiCategory category;
        const char* title;
    } glides[] = {{EmojiCategory::symbols, "Symbols"},
                  {EmojiCategory::travelAndPlaces, "Travel & Places"},
                  {EmojiCategory::objects, "Objects"}};
    for (const auto& glide : glides) {
        SCOPED_TRACE(glide.title);
        page.page.showCategory(static_cast<int>(glide.category));
        ASSERT_TRUE(clock.waitForMotion());
        clock.run(1000);
        (void)scene.window.grabWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return incubation->incubatingObjectCount() == 0; },
                                    testing::kEventDeadlineMs));
        (void)scene.window.grabWindow();
        const auto [top, below] = rowAtTop();
        EXPECT_TRUE(top.value("header").toBool()) << "a row of cells stands at the top";
        EXPECT_EQ(top.value("title").toString(), QString::fromUtf8(glide.title));
        EXPECT_DOUBLE_EQ(below, 0) << "the category's header stands off the list's top";
    }
}

// The cells in each row the page's grid shows now.
std::vector<int> cellsPerShownRow(testing::QmlScene& scene) {
    (void)scene.window.grabWindow();
    std::vector<int> cells;
    QQuickItem* grid = korvane::testing::shownItem(scene.root.get(), "QQuickListView");
    if (!grid)
        return cells;
    for (QQuickItem* row : korvane::testing::shownItems(grid, "QQuickRow"))
        cells.push_back(static_cast<int>(korvane::testing::shownItems(row, "IslandButton").size()));
    return cells;
}

TEST(IslandEmojiPageViewsTest, TheRowsHoldWhatTheWidthFitsWheneverTheWidthChanges) {
    ui::testing::testApplication();
    std::vector<std::string> animals;
    for (char32_t code = U'\U0001F400'; code < U'\U0001F400' + 60; ++code)
        animals.push_back(QString::fromUcs4(&code, 1).toStdString());
    // The catalogue is read as the page appears, before the page is laid out at any width.
    EmojiPage page(catalogueOf(animals, EmojiCategory::animalsAndNature));
    testing::QmlScene scene;
    ASSERT_EQ(loadPage(scene, page.page), "");
    scene.window.show();
    for (const double width : {784.0, 340.0, 500.0}) {
        scene.root->setWidth(width);
        const auto columns = static_cast<int>(IslandEmojiGridGeometry::columnsFor(width));
        const std::vector<int> cells = cellsPerShownRow(scene);
        ASSERT_GE(cells.size(), 2u) << width;
        EXPECT_EQ(cells.front(), columns) << "the first row at " << width;
        EXPECT_EQ(*std::max_element(cells.begin(), cells.end()), columns) << width;
    }
}

// The Emoji page as the open island's page slot holds it, over the picker: its width narrowed a
// few points at a time across counts of columns and widened back, each step drawn, with the grid
// scrolled into its second category.
TEST(IslandEmojiPageViewsTest, AWidthMovingAcrossCountsOfColumnsKeepsTheCellsAndThePlace) {
    ui::testing::testApplication();
    testing::SteppedAnimationClock clock;
    testing::IslandEmojiPickerStage emoji([](auto loaded) {
        loaded(catalogueOf({{EmojiCategory::smileysAndPeople, 200},
                            {EmojiCategory::animalsAndNature, 200},
                            {EmojiCategory::foodAndDrink, 200}},
                           "w"));
    });
    ManualScheduler scheduler;
    IslandModel model{IslandMetrics::make(testing::standInIslandDisplay(), IslandShapeStyle::ridud,
                                          0, 0, true),
                      scheduler};
    model.show(IslandTab::emoji);
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    IslandViewModel root(model, IslandViewParts{.settings = &settings, .emoji = &emoji.picker});
    ASSERT_NE(root.content(), nullptr);
    IslandEmojiPageModel* page = root.content()->emoji();
    ASSERT_NE(page, nullptr);
    testing::QmlScene scene;
    ASSERT_EQ(testing::loadIslandPageSlot(scene, root, 230), "");
    scene.window.show();
    QQuickItem* list = testing::waitForShownItem(scene, "QQuickListView");
    ASSERT_NE(list, nullptr);
    page->showCategory(static_cast<int>(EmojiCategory::animalsAndNature));
    ASSERT_TRUE(clock.waitForMotion());
    clock.run(1000);
    (void)scene.window.grabWindow();
    const double place = list->property("contentY").toDouble();
    ASSERT_GT(place, 0);
    std::vector<QPointer<QQuickItem>> made;
    for (QQuickItem* cell : testing::shownItems(list, "IslandButton"))
        made.emplace_back(cell);
    ASSERT_FALSE(made.empty());

    const auto cellsWithoutTheirFirst = [&] {
        std::vector<QQuickItem*> anew;
        for (QQuickItem* cell : testing::shownItems(list, "IslandButton"))
            if (std::find(made.begin(), made.end(), cell) == made.end())
                anew.push_back(cell);
        return anew.size();
    };
    const double wide = scene.root->width();
    std::vector<double> widths;
    for (double width = wide; width > 424; width -= 14)
        widths.push_back(width);
    for (double width = 424; width < wide; width += 14)
        widths.push_back(width);
    widths.push_back(wide);
    for (const double width : widths) {
        SCOPED_TRACE(width);
        scene.root->setWidth(width);
        (void)scene.window.grabWindow();
        const std::vector<int> cells = cellsPerShownRow(scene);
        ASSERT_FALSE(cells.empty());
        EXPECT_EQ(*std::max_element(cells.begin(), cells.end()),
                  IslandEmojiGridGeometry::columnsFor(width));
        EXPECT_EQ(list->property("contentY").toDouble(), place) << "the grid left its place";
    }
    EXPECT_EQ(cellsWithoutTheirFirst(), 0u) << "cells made anew as the width moved";
    // Back at its width, each cell shows the emoji of its place: the row at the list's top holds
    // 23 emoji one after the other.
    std::vector<int> items;
    for (QQuickItem* cell : testing::shownItems(list, "IslandButton")) {
        const int item = cell->property("item").toInt();
        const QQuickItem* glyph = testing::shownItem(cell, "korvane::EmojiGlyphItem");
        ASSERT_NE(glyph, nullptr);
        EXPECT_EQ(glyph->property("text").toString(), QStringLiteral("w%1").arg(item));
        items.push_back(item);
    }
    ASSERT_GE(items.size(), 23u);
    for (std::size_t i = 1; i < 23; ++i)
        EXPECT_EQ(items[i], items[0] + static_cast<int>(i)) << i;
}

// The items under `item`, shown or not, for which `accepts` holds, in order.
std::vector<QQuickItem*> itemsWhere(QQuickItem* item, const std::function<bool(QQuickItem*)>& accepts) {
    return item ? testing::itemsShownOrNot(item, "", accepts) : std::vector<QQuickItem*>{};
}

double borderWidth(QQuickItem* item) {
    auto* border = item->property("border").value<QObject*>();
    return border ? border->property("width").toDouble() : 0;
}

TEST(IslandEmojiPageViewsTest, TheToolbarCrossFadesItsRowsAndTheSearchFieldFollowsTheKeyboard) {
    ui::testing::testApplication();
    testing::SteppedAnimationClock clock;
    EmojiPage page(catalogueOf({{EmojiCategory::smileysAndPeople, 40},
                                {EmojiCategory::animalsAndNature, 40}},
                               "t"));
    testing::QmlScene scene;
    ASSERT_NE(shownGridList(scene, page), nullptr);
    QQuickItem* toolbar = testing::shownItem(scene.root.get(), "IslandEmojiToolbar");
    QQuickItem* field = testing::shownItem(scene.root.get(), "IslandTypingSearchField");
    ASSERT_NE(toolbar, nullptr);
    ASSERT_NE(field, nullptr);
    // The categories and the tones, in that order.
    const auto rows =
        itemsWhere(toolbar, [](QQuickItem* item) {
            return testing::isOfType(item, "QQuickRow") && item->property("shown").isValid();
        });
    ASSERT_EQ(rows.size(), 2u);
    QQuickItem* categories = rows[0];
    QQuickItem* tones = rows[1];
    const auto ring = itemsWhere(field, [](QQuickItem* item) {
        return testing::isOfType(item, "QQuickRectangle") && borderWidth(item) == 1.5;
    });
    const auto carets = itemsWhere(field, [](QQuickItem* item) {
        return testing::isOfType(item, "QQuickRectangle") && item->width() == 2 &&
               item->height() == 15;
    });
    QQuickItem* glyph = testing::shownItem(field, "IslandSymbol");
    QQuickItem* text = testing::shownItem(field, "QQuickText");
    ASSERT_EQ(ring.size(), 1u);
    ASSERT_EQ(carets.size(), 2u);
    const auto seen = [&](QQuickItem* item, const std::function<void()>& change,
                          const QVariant& motion) {
        return testing::observedMotion(clock, item, "opacity", change, motion);
    };
    const QVariant typingFade = testing::easedMotion(150, QEasingCurve::OutQuad);
    // Where `item` stands in the field, its rows laid out.
    const auto place = [&](QQuickItem* item) {
        for (QQuickItem* row = item ? item->parentItem() : nullptr; row && row != field;
             row = row->parentItem())
            row->ensurePolished();
        return testing::placeIn(item, field);
    };
    testing::expectItemValues({
        {"opening the tone menu fades the categories out on the 0.2 s spring",
         [&] { return seen(categories, [&] { page.page.toggleTones(); }, testing::springMotion(0.2)); },
         testing::springMotion(0.2)},
        {"a tone chosen fades the tones out on the same spring",
         [&] {
             return seen(tones, [&] { page.page.chooseTone(static_cast<int>(EmojiSkinTone::light)); },
                         testing::springMotion(0.2));
         },
         testing::springMotion(0.2)},
        {"the tones fading out take no input",
         [&] {
             page.page.toggleTones();
             testing::letMotionsEnd(clock);
             return testing::fadesOutWithoutInput(clock, tones, [&] { page.page.toggleTones(); });
         },
         true},
        {"the ring lights to 0.75 over 0.15 s, easing out, as the page takes the keyboard",
         [&] { return seen(ring.front(), [&] { page.picker.startTyping(); }, typingFade); },
         typingFade},
        {"the magnifier dims the same way as the keyboard is given back",
         [&] { return seen(glyph, [&] { page.picker.stopTyping(); }, typingFade); }, typingFade},
        {"the caret fades in the same way before the placeholder",
         [&] { return seen(carets[0], [&] { page.picker.startTyping(); }, typingFade); },
         typingFade},
        {"1 point from it", [&] { return place(text).left() - place(carets[0]).right(); }, 1},
        {"the magnifier stands 11 in", [&] { return place(glyph).left(); }, 11},
        {"a long search loses its start, 1 point before the caret",
         [&] {
             page.picker.setQuery(std::string(200, 'w'));
             testing::letMotionsEnd(clock);
             return testing::valueOf(text, "truncated");
         },
         true},
        {"the caret after it 12 points before Clear",
         [&] {
             QQuickItem* clear = testing::namedItem(field, QStringLiteral("Clear"));
             return place(clear).left() - place(carets[1]).right();
         },
         12},
        {"the footer's name gives way 28 points before the hint: 12 and the 8 on either side",
         [&] {
             QQuickItem* footer = testing::shownItem(scene.root.get(), "IslandEmojiFooter");
             QQuickItem* name = footer ? testing::shownItem(footer, "QQuickRow") : nullptr;
             auto* anchors = name ? name->property("anchors").value<QObject*>() : nullptr;
             return testing::valueOf(anchors, "rightMargin");
         },
         28},
    });
}

}  // namespace
}  // namespace korvane
