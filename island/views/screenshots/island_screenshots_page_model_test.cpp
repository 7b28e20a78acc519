// The Screenshots page over the screenshot service sim and real settings: the setting capsules
// and what their clicks store, the empty shelf's messages and the keeping button, the count and
// the two-click Clear with its 4 seconds on the virtual clock, the cards' clicks, presses and
// drags as requests, one detail at a time with its result card, and the detail closing as the
// shelf changes or the strip moves.

#include "island/views/screenshots/island_screenshots_page_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <chrono>

#include "capture/screenshots/testing/screenshot_service_sim.h"
#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/testing/island_requests_fake.h"
#include "island/testing/island_test_displays.h"
#include "island/views/island_actions_object.h"
#include "island/views/screenshots/island_screenshot_card_view_model.h"
#include "island/views/screenshots/island_screenshot_view_model.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

IslandMetrics shelfPageMetrics() {
    IslandDisplay display = testing::standInIslandDisplay();
    return IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
}

ScreenshotRecord shelfShot(int n) {
    ScreenshotRecord record;
    record.id = Uuid::random();
    record.date = WallTime{} + std::chrono::hours(24 * 365 * 56) + std::chrono::minutes(n);
    record.pixelWidth = 1920;
    record.pixelHeight = 1080;
    record.fileName = "Screenshot " + std::to_string(n) + ".png";
    return record;
}

QString idOf(const ScreenshotRecord& record) {
    return QString::fromStdString(record.id.toString());
}

std::string useLine(const ScreenshotRecord& record, ScreenshotUse use) {
    return "useScreenshot " + record.id.toString() + " " + std::to_string(static_cast<int>(use));
}

class IslandScreenshotsPageModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    void SetUp() override { settings.screenshotKeepsRecents.set(true); }

    // Puts `n` screenshots on the shelf, newest first.
    std::vector<ScreenshotRecord> keep(int n) {
        std::vector<ScreenshotRecord> records;
        for (int i = n; i > 0; --i)
            records.push_back(shelfShot(i));
        screenshots.shelf.set(ScreenshotShelf(records));
        return screenshots.shelf.get().records;
    }

    QVariantMap capsule(int index) const { return page.capsules().at(index).toMap(); }

    ManualScheduler scheduler;
    IslandModel model{shelfPageMetrics(), scheduler};
    korvane::testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    korvane::testing::ScreenshotServiceSim screenshots;
    korvane::testing::IslandRequestsFake requests;
    IslandActionsObject actions{requests.record()};
    IslandScreenshotViewModel tools{model, &screenshots, actions};
    IslandScreenshotsPageModel page{model, &screenshots, settings, actions, tools};
};

TEST_F(IslandScreenshotsPageModelTest, TheCapsulesShowAndFlipTheirSettings) {
    settings.screenshotCopiesToClipboard.set(true);
    settings.screenshotSavesToFolder.set(false);
    settings.screenshotFolder.set(harness.home() + "/Desktop");
    EXPECT_EQ(capsule(0).value("title").toString(), "Clipboard");
    EXPECT_TRUE(capsule(0).value("on").toBool());
    EXPECT_EQ(capsule(0).value("help").toString(),
              "Screenshots are copied to the clipboard — click to stop");
    EXPECT_EQ(capsule(1).value("title").toString(), "Desktop");
    EXPECT_FALSE(capsule(1).value("on").toBool());
    EXPECT_EQ(capsule(1).value("help").toString(), "Save every screenshot to Desktop");

    QSignalSpy changed(&page, &IslandScreenshotsPageModel::settingsChanged);
    page.toggleCapsule(0);
    page.toggleCapsule(1);
    EXPECT_FALSE(settings.screenshotCopiesToClipboard.get());
    EXPECT_TRUE(settings.screenshotSavesToFolder.get());
    EXPECT_EQ(harness.stored("screenshotCopiesToClipboard"), platform::PlistValue(false));
    EXPECT_EQ(capsule(0).value("help").toString(), "Copy every screenshot to the clipboard");
    EXPECT_EQ(capsule(1).value("help").toString(),
              "Screenshots are saved to Desktop — click to stop");
    EXPECT_GE(changed.count(), 2);
    // No capsule stands at a third place.
    page.toggleCapsule(2);
    EXPECT_FALSE(settings.screenshotCopiesToClipboard.get());
}

TEST_F(IslandScreenshotsPageModelTest, AnEmptyShelfSaysWhetherScreenshotsAreKept) {
    settings.screenshotKeepsRecents.set(false);
    EXPECT_EQ(page.count(), 0);
    EXPECT_EQ(page.messageTitle(), "Recent Screenshots Are Off");
    EXPECT_TRUE(page.offersKeeping());
    page.keepRecents();
    EXPECT_TRUE(settings.screenshotKeepsRecents.get());
    EXPECT_EQ(page.messageTitle(), "No Screenshots Yet");
    EXPECT_EQ(page.messageBody(), "The ones you take land here, ready to drag into any app.");
    EXPECT_FALSE(page.offersKeeping());
}

TEST_F(IslandScreenshotsPageModelTest, TheShelfListsItsScreenshotsNewestFirstWithTheirTimes) {
    const std::vector<ScreenshotRecord> kept = keep(7);
    EXPECT_EQ(page.count(), 7);
    const QVariantList records = page.records();
    ASSERT_EQ(records.size(), 7);
    EXPECT_EQ(records.front().toMap().value("id").toString(), idOf(kept.front()));
    EXPECT_EQ(records.back().toMap().value("id").toString(), idOf(kept.back()));
    EXPECT_FALSE(records.front().toMap().value("time").toString().isEmpty());
    EXPECT_EQ(records.front().toMap().value("sizeText").toString(), "1920 × 1080");
    // Keeping switched off elsewhere leaves the kept ones on show.
    settings.screenshotKeepsRecents.set(false);
    EXPECT_EQ(page.count(), 7);
}

TEST_F(IslandScreenshotsPageModelTest, ClearAsksOnceAndFallsBackAfterFourSeconds) {
    keep(3);
    page.askClear();
    EXPECT_TRUE(page.confirmingClear());
    scheduler.advanceBy(3900ms);
    EXPECT_TRUE(page.confirmingClear());
    scheduler.advanceBy(200ms);
    EXPECT_FALSE(page.confirmingClear());
    EXPECT_EQ(page.count(), 3);
    EXPECT_TRUE(std::find(screenshots.calls.begin(), screenshots.calls.end(), "clearShelf") ==
                screenshots.calls.end());

    page.askClear();
    scheduler.advanceBy(2s);
    page.clear();
    EXPECT_FALSE(page.confirmingClear());
    EXPECT_EQ(screenshots.calls.back(), "clearShelf");
    EXPECT_EQ(page.count(), 0);
    // The confirmation's end, after the shelf went, changes nothing.
    scheduler.advanceBy(3s);
    EXPECT_FALSE(page.confirmingClear());
}

TEST_F(IslandScreenshotsPageModelTest, ACardClickPastesOrCopiesUnlessADetailIsOpen) {
    const std::vector<ScreenshotRecord> kept = keep(2);
    const ScreenshotRecord& a = kept[0];
    const ScreenshotRecord& b = kept[1];
    settings.clipboardClickPastes.set(false);
    EXPECT_EQ(page.cardHelp(), "Click to copy, or drag it into any app");
    page.clickCard(idOf(a));
    EXPECT_EQ(requests.calls.back(), useLine(a, ScreenshotUse::copy));

    settings.clipboardClickPastes.set(true);
    EXPECT_EQ(page.cardHelp(), "Click to paste, or drag it into any app");
    page.toggleDetail(idOf(a));
    const std::size_t before = requests.calls.size();
    page.clickCard(idOf(b));
    EXPECT_EQ(page.detailShot(), "");
    EXPECT_EQ(requests.calls.size(), before);
    page.clickCard(idOf(b));
    EXPECT_EQ(requests.calls.back(), useLine(b, ScreenshotUse::paste));

    // A screen reader's press closes the detail and uses the screenshot at once.
    page.toggleDetail(idOf(a));
    page.pressCard(idOf(b));
    EXPECT_EQ(page.detailShot(), "");
    EXPECT_EQ(requests.calls.back(), useLine(b, ScreenshotUse::paste));
}

TEST_F(IslandScreenshotsPageModelTest, OneDetailOpensAtATimeWithItsResultCard) {
    const std::vector<ScreenshotRecord> kept = keep(2);
    EXPECT_EQ(page.detailCard()->layout(), IslandScreenshotCardViewModel::NoLayout);
    page.toggleDetail(idOf(kept[0]));
    EXPECT_EQ(page.detailShot(), idOf(kept[0]));
    EXPECT_EQ(page.detailCard()->layout(), IslandScreenshotCardViewModel::Picture);
    EXPECT_EQ(page.detailCard()->recordId(), idOf(kept[0]));
    page.toggleDetail(idOf(kept[1]));
    EXPECT_EQ(page.detailShot(), idOf(kept[1]));
    EXPECT_EQ(page.detailCard()->recordId(), idOf(kept[1]));
    page.toggleDetail(idOf(kept[1]));
    EXPECT_EQ(page.detailShot(), "");
    EXPECT_EQ(page.detailCard()->layout(), IslandScreenshotCardViewModel::NoLayout);

    // The service's own preview never shows in the detail.
    screenshots.preview.set(ScreenshotPreview{ScreenshotPreview::Picture{kept[0]}});
    EXPECT_EQ(page.detailCard()->layout(), IslandScreenshotCardViewModel::NoLayout);

    // The result card's buttons act on the detail's screenshot.
    page.toggleDetail(idOf(kept[1]));
    page.detailCard()->useButton(0, 0);
    EXPECT_EQ(requests.calls.back(), useLine(kept[1], ScreenshotUse::copy));
}

TEST_F(IslandScreenshotsPageModelTest, TheDetailClosesWhenTheShelfChangesOrTheStripMoves) {
    std::vector<ScreenshotRecord> kept = keep(3);
    QSignalSpy newest(&page, &IslandScreenshotsPageModel::newestChanged);

    // A new screenshot arrives: the detail closes and the strip goes back to its start.
    page.toggleDetail(idOf(kept[1]));
    ScreenshotShelf shelf = screenshots.shelf.get();
    shelf.add(shelfShot(9));
    screenshots.shelf.set(shelf);
    EXPECT_EQ(page.detailShot(), "");
    EXPECT_EQ(newest.count(), 1);

    // A record changing in place (a save) keeps the detail open.
    page.toggleDetail(idOf(kept[1]));
    shelf = screenshots.shelf.get();
    ScreenshotRecord saved = kept[1];
    saved.savedPath = "/home/ada/Desktop/Screenshot.png";
    shelf.replace(saved);
    screenshots.shelf.set(shelf);
    EXPECT_EQ(page.detailShot(), idOf(kept[1]));
    EXPECT_EQ(newest.count(), 1);

    // Scrolling by a point keeps it; by more, or a page step, closes it.
    page.stripMoved(0, 400, 500);
    page.stripMoved(1, 400, 500);
    EXPECT_EQ(page.detailShot(), idOf(kept[1]));
    page.stripMoved(3, 400, 500);
    EXPECT_EQ(page.detailShot(), "");
    page.stripMoved(3, 1000, 500);
    page.toggleDetail(idOf(kept[1]));
    EXPECT_DOUBLE_EQ(page.pageTarget(true), 369);
    EXPECT_EQ(page.detailShot(), "");

    // A drag closes the detail before the island hears of it.
    page.toggleDetail(idOf(kept[1]));
    page.cardDragBegan();
    EXPECT_EQ(page.detailShot(), "");
    EXPECT_EQ(requests.calls.back(), "dragBegan");
    page.cardDragEnded(true);
    EXPECT_EQ(requests.calls.back(), "dragEnded accepted");

    // Clearing closes an open detail first.
    page.toggleDetail(idOf(kept[0]));
    page.askClear();
    page.clear();
    EXPECT_EQ(page.detailShot(), "");
}

TEST_F(IslandScreenshotsPageModelTest, TheStripsEdgesAndWheelFollowItsGeometry) {
    keep(12);
    EXPECT_FALSE(page.newerEdgeShown());
    EXPECT_FALSE(page.olderEdgeShown());
    // Before any report the wheel has nowhere to go.
    EXPECT_DOUBLE_EQ(page.wheelTarget(0, 0, 0, -120, false).toDouble(), 0);
    page.stripMoved(3, 400, 500);
    EXPECT_FALSE(page.newerEdgeShown());
    EXPECT_TRUE(page.olderEdgeShown());
    EXPECT_DOUBLE_EQ(page.wheelTarget(0, 0, 0, -120, false).toDouble(), 27);
    EXPECT_DOUBLE_EQ(page.wheelTarget(-6, 5, 0, 0, false).toDouble(), 9);
    EXPECT_FALSE(page.wheelTarget(0, 0, 0, 0, false).isValid());
    page.stripMoved(398, 400, 500);
    EXPECT_TRUE(page.newerEdgeShown());
    EXPECT_FALSE(page.olderEdgeShown());

    // The shelf emptied: a new strip starts from nothing.
    page.askClear();
    page.clear();
    EXPECT_FALSE(page.newerEdgeShown());
}

TEST_F(IslandScreenshotsPageModelTest, WithoutAServiceTheShelfStaysEmpty) {
    IslandScreenshotsPageModel lone{model, nullptr, settings, actions, tools};
    EXPECT_EQ(lone.count(), 0);
    EXPECT_TRUE(lone.records().isEmpty());
    lone.askClear();
    EXPECT_FALSE(lone.confirmingClear());
    lone.clear();
    EXPECT_TRUE(screenshots.calls.empty());
}

}  // namespace
}  // namespace korvane
