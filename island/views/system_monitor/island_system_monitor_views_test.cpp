// The System page as the island shows it, over a snapshot of a busy machine on a desktop with a
// process monitor: the memory badge's mark and title and their colour, the legend's lines, the
// memory figure and its "of", the disk tile's warning and meter, an application row's count and
// figure, the fan mark and speed, the top applications' open button in the picker's row and the
// picker's light moving on its 0.2 s spring, an application's own icon in its row, and the rows
// moving to their new order on the picker's spring, read from the shown page.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/temp_folder.h"
#include "island/views/system_monitor/island_system_monitor_page_model.h"
#include "tools/apps/app_launcher_environment.h"
#include "tools/system_monitor/testing/system_monitor_service_sim.h"
#include "ui/testing/accessible_item.h"
#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_island_page.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/still_window.h"
#include "ui/testing/test_application.h"

namespace korvane::island_system_monitor_views_test {
namespace {

using namespace std::chrono_literals;
using korvane::testing::gapAfter;
using korvane::testing::namedItem;
using korvane::testing::placeIn;
using korvane::testing::shownItem;
using korvane::testing::springMotion;

SystemSnapshot busyMachine(WallTime now) {
    SystemSnapshot snapshot;
    snapshot.cpu = CPULoad{.total = 0.42,
                           .cores = {0.4, 0.5, 0.3, 0.6},
                           .kinds = std::vector<CPUCoreKind>(4, CPUCoreKind::performance)};
    snapshot.systemProcessesCPU = 12;
    snapshot.memory = MemoryUsage{.physical = 16ull << 30,
                                  .app = 6ull << 30,
                                  .wired = 2ull << 30,
                                  .compressed = 1ull << 30,
                                  .swapUsed = 1ull << 28,
                                  .pressure = MemoryPressure::warning};
    snapshot.storage = StorageSpace{.total = 500'000'000'000, .available = 12'000'000'000};
    snapshot.network = TransferRate{.incoming = 120'000, .outgoing = 8'000};
    snapshot.apps = {AppUsage{.id = "1-1",
                              .name = "Editor",
                              .kind = AppUsage::Kind::app,
                              .cpu = 30,
                              .memory = 1ull << 30,
                              .processCount = 6,
                              .instances = 3},
                     AppUsage{.id = "2-1",
                              .name = "Browser",
                              .kind = AppUsage::Kind::app,
                              .cpu = 12,
                              .memory = 3ull << 30,
                              .processCount = 9}};
    snapshot.fans = {FanReading{.rpm = 2400}};
    snapshot.power = 18.5;
    snapshot.bootTime = now - 5h;
    return snapshot;
}

// The System page over a busy machine, shown in its window at the island's size.
struct ShownMonitorPage {
    const bool started_ = (ui::testing::testApplication(), true);
    ManualScheduler clock;
    korvane::testing::SystemMonitorServiceSim service;
    IslandSystemMonitorPageModel page{service, clock};
    AppLauncherEnvironment launcher;
    korvane::testing::QmlScene scene;

    ShownMonitorPage() {
        service.snapshot.set(busyMachine(clock.now()));
        launcher.locate = [](const LauncherApp&) -> std::optional<std::string> {
            return "/usr/share/applications/org.gnome.SystemMonitor.desktop";
        };
        launcher.describe = [](const std::string& file) -> std::optional<InstalledApp> {
            return InstalledApp{file, "org.gnome.SystemMonitor", "System Monitor"};
        };
        page.findProcessMonitorThrough(launcher);
        EXPECT_EQ(korvane::testing::showIslandPage(scene, "IslandSystemMonitorPage",
                                                   "systemMonitor", &page, {784, 196}),
                  "");
    }

    QQuickItem* root() const { return scene.root.get(); }
    QQuickItem* text(const QString& shown, QQuickItem* under = nullptr) const {
        return shownItem(under ? under : root(), "QQuickText", [&](QQuickItem* item) {
            return item->property("text").toString() == shown;
        });
    }
};

double alphaOf(QQuickItem* item) {
    return item ? std::round(item->property("color").value<QColor>().alphaF() * 100) / 100 : -1;
}

TEST(IslandSystemMonitorViewsTest, TheCardsAndTilesStandAtTheirGapsAndColours) {
    ShownMonitorPage shown;
    QQuickItem* badge = shownItem(shown.root(), "IslandMonitorBadge");
    QQuickItem* legend = shownItem(shown.root(), "IslandMonitorLegendItem");
    QQuickItem* disk = shownItem(shown.root(), "IslandMonitorDiskTile");
    QQuickItem* warning = disk ? shownItem(disk, "SymbolIcon") : nullptr;
    QQuickItem* diskFree =
        disk ? shownItem(disk, "QQuickText",
                         [](QQuickItem* item) {
                             return item->property("text").toString().endsWith("free");
                         })
             : nullptr;
    QQuickItem* meter = disk ? shownItem(disk, "korvane::IslandMeterItem") : nullptr;
    QQuickItem* editor = namedItem(shown.root(), "Editor", "IslandMonitorAppRow");
    QQuickItem* editorName = shown.text("Editor", editor);
    QQuickItem* count =
        editor ? shownItem(editor, "QQuickText",
                           [](QQuickItem* item) {
                               return item->property("text").toString().startsWith(QChar(0x00D7));
                           })
               : nullptr;
    QQuickItem* system = namedItem(shown.root(), "System Processes", "IslandMonitorAppRow");
    QQuickItem* power = shownItem(shown.root(), "IslandMonitorPowerTile");
    QQuickItem* fanMark = power ? shownItem(power, "SymbolIcon") : nullptr;
    QQuickItem* fanSpeed = fanMark ? shownItem(fanMark->parentItem(), "QQuickText") : nullptr;
    QQuickItem* memoryCard = shownItem(shown.root(), "IslandMonitorMemoryCard");
    QQuickItem* figure = memoryCard ? shownItem(memoryCard, "IslandMonitorFigure") : nullptr;
    QQuickItem* figureRow = figure ? figure->parentItem() : nullptr;
    korvane::testing::expectItemValues({
        {"the pressure badge's mark and title stand 4 apart", [&] { return gapAfter(badge, 0); },
         4},
        {"its title is white at 75 %",
         [&] { return alphaOf(badge ? shownItem(badge, "QQuickText") : nullptr); }, 0.75},
        {"a legend line's swatch, title and value stand 5 apart",
         [&] { return gapAfter(legend, 0) == 5 && gapAfter(legend, 1) == 5; }, true},
        {"the memory figure and its \"of\" stand 5 apart", [&] { return gapAfter(figureRow, 0); },
         5},
        {"the \"of\" is white at 45 %",
         [&] {
             const auto texts = figureRow ? korvane::testing::shownItems(figureRow, "QQuickText")
                                          : std::vector<QQuickItem*>{};
             return alphaOf(texts.empty() ? nullptr : texts.back());
         },
         0.45},
        {"the disk's warning stands 4 before its free space",
         [&] { return placeIn(diskFree, disk).left() - placeIn(warning, disk).right(); }, 4},
        {"and its meter 4 above the tile's inside bottom",
         [&] { return disk->height() - placeIn(meter, disk).bottom(); }, 4},
        {"an application's count stands 4 after its name",
         [&] { return placeIn(count, editor).left() - placeIn(editorName, editor).right(); }, 4},
        {"which it leaves whole, after the icon",
         [&] {
             return editorName->width() >= editorName->implicitWidth() &&
                    placeIn(editorName, editor).left() >
                        placeIn(shownItem(editor, "QQuickRectangle",
                                          [](QQuickItem* item) { return item->width() == 16; }),
                                editor)
                            .right();
         },
         true},
        {"its name is white at 92 %", [&] { return alphaOf(editorName); }, 0.92},
        {"the System Processes row's name at 70 %",
         [&] { return alphaOf(shown.text("System Processes", system)); }, 0.7},
        {"a spinning fan's mark is white at 80 %", [&] { return alphaOf(fanMark); }, 0.8},
        {"and its speed at 85 %", [&] { return alphaOf(fanSpeed); }, 0.85},
    });
}

// An application counted more than once shows its name, whole, with the count after it. The row
// asked the layout for the width it was given, so it was given none: the name was laid out
// narrower than nothing and the count alone stood over the row's symbol.
TEST(IslandSystemMonitorViewsTest, AnApplicationCountedTwiceShowsItsNameBeforeTheCount) {
    ShownMonitorPage shown;
    QQuickItem* editor = namedItem(shown.root(), "Editor", "IslandMonitorAppRow");
    ASSERT_NE(editor, nullptr);
    QQuickItem* editorName = shown.text("Editor", editor);
    QQuickItem* count = shownItem(editor, "QQuickText", [](QQuickItem* item) {
        return item->property("text").toString().startsWith(QChar(0x00D7));
    });
    QQuickItem* symbol = shownItem(editor, "SymbolIcon");
    ASSERT_TRUE(editorName && count && symbol);
    korvane::testing::expectItemValues({
        // The row stands on whole pixels: the name may give up a fraction of one.
        {"the name is as wide as its text",
         [&] { return editorName->implicitWidth() - editorName->width() < 1; }, true},
        {"the name stands after the row's symbol",
         [&] { return placeIn(editorName, editor).left() > placeIn(symbol, editor).right(); },
         true},
    });
}

TEST(IslandSystemMonitorViewsTest, TheOpenButtonStandsBesideThePickerWhoseLightMovesOnItsSpring) {
    ShownMonitorPage shown;
    korvane::testing::SteppedAnimationClock clock;
    QQuickItem* card = shownItem(shown.root(), "IslandMonitorTopAppsCard");
    QQuickItem* open = card ? namedItem(card, "Open System Monitor") : nullptr;
    QQuickItem* cpu = card ? namedItem(card, "CPU", "IslandButton") : nullptr;
    QQuickItem* memory = card ? namedItem(card, "Memory", "IslandButton") : nullptr;
    const auto lightOf = [](QQuickItem* segment) -> QQuickItem* {
        return segment ? shownItem(segment, "QQuickRectangle") : nullptr;
    };
    QQuickItem* uptime =
        card ? shownItem(card, "QQuickText",
                         [](QQuickItem* item) {
                             return item->property("text").toString().startsWith("Uptime");
                         })
             : nullptr;
    korvane::testing::expectItemValues({
        {"the open button is 26 across", [&] { return placeIn(open, card).size(); },
         QSizeF(26, 26)},
        {"it stands 12 in from the card's top right corner",
         [&] {
             return QPointF(card->width() - placeIn(open, card).right(), placeIn(open, card).top());
         },
         QPointF(12, 12)},
        {"level with the picker",
         [&] { return placeIn(open, card).center().y() - placeIn(cpu, card).center().y(); }, 0},
        {"the uptime line runs across the footer's width",
         [&] { return placeIn(uptime, card).width(); }, card ? card->width() - 24 : -1},
        {"choosing Memory lights its segment on the spring of 0.2 s",
         [&] {
             return korvane::testing::observedMotion(
                 clock, korvane::testing::alphaOf(lightOf(memory)),
                 [&] { shown.page.chooseRanking(1); }, springMotion(0.2));
         },
         springMotion(0.2)},
        {"and CPU's light goes dark", [&] { return alphaOf(lightOf(cpu)); }, 0},
        {"choosing CPU again brightens its title on the same spring",
         [&] {
             return korvane::testing::observedMotion(
                 clock, korvane::testing::alphaOf(cpu ? shownItem(cpu, "QQuickText") : nullptr),
                 [&] { shown.page.chooseRanking(0); }, springMotion(0.2));
         },
         springMotion(0.2)},
        {"the segments are the buttons they were",
         [&] { return namedItem(card, "Memory", "IslandButton") == memory; }, true},
    });
}

// An application with an icon shows it in its row; one without, and the System Processes row,
// the symbol on its faint square. Choosing another ranking moves the rows, the same delegates, to
// their new places on the picker's spring; a new reading that reorders them moves them at once.
TEST(IslandSystemMonitorViewsTest, RowsShowTheirAppsIconsAndMoveToTheirNewOrder) {
    korvane::testing::TempFolder folder;
    const std::string iconFile = (folder.path() / "editor.png").string();
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    ASSERT_TRUE(icon.save(QString::fromStdString(iconFile)));
    ShownMonitorPage shown;
    shown.service.icons = {{"/apps/org.example.Editor.desktop", iconFile}};
    SystemSnapshot snapshot = busyMachine(shown.clock.now());
    snapshot.apps[0].bundleURL = "/apps/org.example.Editor.desktop";
    snapshot.apps[1].bundleURL = "/apps/browser.desktop";
    shown.service.snapshot.set(snapshot);

    QQuickItem* editor = namedItem(shown.root(), "Editor", "IslandMonitorAppRow");
    QQuickItem* browser = namedItem(shown.root(), "Browser", "IslandMonitorAppRow");
    QQuickItem* system = namedItem(shown.root(), "System Processes", "IslandMonitorAppRow");
    ASSERT_TRUE(editor && browser && system);
    // The application's icon is an image of a file; the symbols draw through their provider.
    const auto iconOf = [](QQuickItem* row) {
        return shownItem(row, "QQuickImage", [](QQuickItem* image) {
            return image->property("source").toUrl().isLocalFile();
        });
    };
    const auto glyphOf = [](QQuickItem* row) { return shownItem(row, "SymbolIcon"); };
    ASSERT_NE(iconOf(editor), nullptr) << "the editor's own icon";
    ASSERT_TRUE(korvane::testing::waitUntilItemStill(shown.scene.window, *iconOf(editor)));
    EXPECT_EQ(iconOf(editor)->property("source").toUrl().toLocalFile().toStdString(), iconFile);
    EXPECT_EQ(iconOf(editor)->size(), QSizeF(16, 16));
    EXPECT_EQ(glyphOf(editor), nullptr);
    EXPECT_EQ(iconOf(browser), nullptr) << "the browser's entry names no icon";
    ASSERT_NE(glyphOf(browser), nullptr);
    EXPECT_EQ(glyphOf(browser)->property("symbol").toString(), "terminal.fill");
    ASSERT_NE(glyphOf(system), nullptr);
    EXPECT_EQ(glyphOf(system)->property("symbol").toString(), "gearshape.2.fill");

    // By memory the browser leads; the editor goes down to where the browser stood.
    korvane::testing::SteppedAnimationClock clock;
    const double editorTop = editor->y();
    const double browserTop = browser->y();
    EXPECT_EQ(korvane::testing::observedMotion(
                  clock, editor, "y", [&] { shown.page.chooseRanking(1); },
                  korvane::testing::springMotion(0.2)),
              korvane::testing::springMotion(0.2));
    EXPECT_EQ(namedItem(shown.root(), "Editor", "IslandMonitorAppRow"), editor)
        << "the row kept its delegate";
    EXPECT_DOUBLE_EQ(editor->y(), browserTop);
    EXPECT_DOUBLE_EQ(browser->y(), editorTop);

    // A reading in which the editor takes more memory than the browser: at once, before any
    // frame could move it.
    snapshot.apps[0].memory = 8ull << 30;
    shown.service.snapshot.set(snapshot);
    EXPECT_DOUBLE_EQ(editor->y(), editorTop);
    EXPECT_DOUBLE_EQ(browser->y(), browserTop);
}

}  // namespace
}  // namespace korvane::island_system_monitor_views_test
