// The Screenshots page's views over the page model: a mouse wheel turned over the shelf strip
// moves it sideways and closes an open detail, a wheel turned beside the strip moves nothing,
// the detail's result card shows beside its card, and the capture tiles read as they show; a new
// screenshot slides the cards on to their new places on the strip's 0.3 s spring as it fades in;
// cleared from the page, the shelf gives way to its card on the clear's 0.25 s spring.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>
#include <QWheelEvent>
#include <optional>

#include "capture/screenshots/testing/screenshot_service_sim.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/testing/island_requests_fake.h"
#include "island/testing/island_test_displays.h"
#include "island/views/island_actions_object.h"
#include "island/views/screenshots/island_screenshot_view_model.h"
#include "island/views/screenshots/island_screenshots_page_model.h"
#include "island/views/shell/island_content_view_model.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"
#include "ui/accessibility/accessible_attached.h"
#include "ui/testing/accessible_item.h"
#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/shown_island_page.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

IslandMetrics shelfViewMetrics() {
    IslandDisplay display = testing::standInIslandDisplay();
    return IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
}

// One notch of a mouse wheel turned towards the user at (x, y) of the scene's window.
void turnWheel(QQuickWindow& window, QPointF at) {
    QWheelEvent wheel(at, window.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window, &wheel);
}

class IslandScreenshotsPageViewsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    void SetUp() override {
        std::vector<ScreenshotRecord> records;
        for (int i = 0; i < 12; ++i) {
            ScreenshotRecord record;
            record.id = Uuid::random();
            record.date = WallTime{} + std::chrono::hours(500'000) - std::chrono::minutes(i);
            record.pixelWidth = 1920;
            record.pixelHeight = 1080;
            records.push_back(record);
        }
        screenshots.shelf.set(ScreenshotShelf(records));
        const std::string problem =
            scene.load("import Korvane.Island\nIslandScreenshotsPage {}\n", {784, 196},
                       {{"viewModel", QVariant::fromValue(&content)}});
        ASSERT_EQ(problem, "");
        scene.window.show();
        ASSERT_TRUE(
            QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return page().olderEdgeShown(); },
                                    korvane::testing::kEventDeadlineMs));
    }

    IslandScreenshotsPageModel& page() { return *content.screenshots(); }
    QString firstId() const {
        return QString::fromStdString(screenshots.shelf.get().records.front().id.toString());
    }

    ManualScheduler scheduler;
    IslandModel model{shelfViewMetrics(), scheduler};
    korvane::testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    korvane::testing::ScreenshotServiceSim screenshots;
    korvane::testing::IslandRequestsFake requests;
    IslandActionsObject actions{requests.record()};
    IslandScreenshotViewModel tools{model, &screenshots, actions};
    IslandContentViewModel content{
        model, actions,
        IslandContentPages{
            .settings = &settings, .screenshots = &screenshots, .screenshotTools = &tools}};
    korvane::testing::QmlScene scene;
};

TEST_F(IslandScreenshotsPageViewsTest, AWheelTurnOverTheShelfMovesItSidewaysAndClosesTheDetail) {
    page().toggleDetail(firstId());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return korvane::testing::shownItem(scene.root.get(), "IslandScreenshotResult"); },
        korvane::testing::kEventDeadlineMs));
    EXPECT_FALSE(page().newerEdgeShown());

    // Beside the strip, over the capture column: nothing moves.
    turnWheel(scene.window, {100, 100});
    QTest::qWait(50);
    EXPECT_FALSE(page().newerEdgeShown());
    EXPECT_EQ(page().detailShot(), firstId());

    // Over the strip: 24 points towards the older screenshots, and the detail closes.
    turnWheel(scene.window, {500, 80});
    EXPECT_TRUE(QTest::qWaitFor([&] { return page().newerEdgeShown(); },
                                korvane::testing::kEventDeadlineMs));
    EXPECT_EQ(page().detailShot(), "");
}

// The capture tiles read on the accessibility bus by the titles they show, what each does being
// their description: they read as sentences ("Capture the whole screen").
TEST_F(IslandScreenshotsPageViewsTest, TheCaptureTilesReadByTheirTitles) {
    QQuickItem* modes = korvane::testing::shownItem(scene.root.get(), "IslandScreenshotModes");
    ASSERT_NE(modes, nullptr);
    const auto tiles = korvane::testing::shownItems(modes, "IslandButton");
    const QList<IslandTileRow> rows = tools.modeTiles();
    ASSERT_EQ(tiles.size(), static_cast<std::size_t>(rows.size()));
    std::vector<std::string> names;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        QQuickItem* tile = tiles[i];
        const IslandTileRow& row = rows[static_cast<int>(i)];
        names.push_back(korvane::testing::accessibleName(tile).toStdString());
        const auto showsTitle = [&](QQuickItem* text) {
            return text->property("text").toString() == row.title;
        };
        EXPECT_NE(korvane::testing::shownItem(tile, "QQuickText", showsTitle), nullptr)
            << row.title.toStdString() << " is not shown on its tile";
        EXPECT_EQ(ui::accessibleText(*tile, "description").toStdString(), row.help.toStdString());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Area", "Window", "Screen", "Text"}));
}

TEST_F(IslandScreenshotsPageViewsTest, ClearedFromThePageTheShelfGivesWayToItsCardOnTheClearsSpring) {
    korvane::testing::SteppedAnimationClock clock;
    page().askClear();
    korvane::testing::letMotionsEnd(clock);
    QQuickItem* confirm = korvane::testing::namedItem(
        scene.root.get(), QStringLiteral("Clear Recent Screenshots"), "IslandButton");
    ASSERT_NE(confirm, nullptr);
    QQuickItem* card = korvane::testing::itemsShownOrNot(scene.root.get(), "IslandCard").front();
    korvane::testing::expectItemValues({
        {"the card fades in on the clear's 0.25 s spring",
         [&] {
             // Hidden while the shelf holds screenshots: drawn at none.
             const auto drawn = [&]() -> std::optional<double> {
                 return card->isVisible() ? card->opacity() : 0;
             };
             return korvane::testing::observedMotion(
                 clock, drawn, [&] { korvane::testing::clickCentre(scene.window, confirm); },
                 korvane::testing::springMotion(0.25));
         },
         korvane::testing::springMotion(0.25)},
        {"the shelf is empty", [&] { return page().count(); }, 0},
    });
}

TEST_F(IslandScreenshotsPageViewsTest, ANewScreenshotSlidesTheCardsOnTheStripsSpring) {
    korvane::testing::SteppedAnimationClock clock;
    const QString first = firstId();
    QQuickItem* card = korvane::testing::shownItem(
        scene.root.get(), "IslandScreenshotShelfCard", [&](QQuickItem* item) {
            return item->property("entry").toMap().value("id").toString() == first;
        });
    ASSERT_NE(card, nullptr);
    std::vector<ScreenshotRecord> records = screenshots.shelf.get().records;
    ScreenshotRecord newest = records.front();
    newest.id = Uuid::random();
    newest.date += std::chrono::minutes(1);
    records.insert(records.begin(), newest);
    korvane::testing::expectItemValues({
        {"the first card slides down to the second place on the 0.3 s spring",
         [&] {
             return korvane::testing::observedMotion(
                 clock, card, "y",
                 [&] {
                     screenshots.shelf.set(ScreenshotShelf(records));
                     // The strip lays its cards out as its window draws.
                     card->parentItem()->parentItem()->ensurePolished();
                 },
                 korvane::testing::springMotion(0.3));
         },
         korvane::testing::springMotion(0.3)},
        {"a row of 70 and 8 below", [&] { return card->y(); }, 78},

    });
}

}  // namespace
}  // namespace korvane
