// The Wallpaper page's model over the wallpaper service: what each part shows, the aimed-at
// display followed across unplugging, every click carried to the page's callbacks with the target
// that applies (the menu closed first), the hover passed from tile to tile, and the service
// watched only while the page is held, its view state forgotten when it goes.

#include "island/views/wallpaper/island_wallpaper_page_model.h"

#include <gtest/gtest.h>

#include "core/testing/icu_defaults.h"
#include "island/views/wallpaper/island_wallpaper_tiles_model.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"
#include "tools/wallpaper/testing/wallpaper_service_sim.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

WallpaperItem picture(const std::string& name) {
    return {.url = "file:///pics/" + name + ".jpg", .name = name};
}

std::string describe(const WallpaperTarget& target) {
    return target.displayID ? "display " + std::to_string(*target.displayID) : "all";
}

class IslandWallpaperPageModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    IslandWallpaperActions callbacks() {
        return {
            .use = [this](const WallpaperItem& item,
                          const WallpaperTarget& target) { call("use " + item.name, target); },
            .shuffle =
                [this](const WallpaperCollection& collection, const WallpaperTarget& target) {
                    call("shuffle " + collection.identifier(), target);
                },
            .undo = [this] { calls.push_back("undo"); },
            .setPlacement =
                [this](WallpaperPlacement placement, const WallpaperTarget& target) {
                    call("place " + std::string(rawValue(placement)), target);
                },
            .add = [this] { calls.push_back("add"); },
            .removeFolder = [this](const std::string& url) { calls.push_back("remove " + url); },
            .openFolder = [this](const std::string& url) { calls.push_back("open " + url); },
            .openSystemSettings = [this] { calls.push_back("settings"); },
            .openPrivacySettings = {},
        };
    }
    void call(const std::string& what, const WallpaperTarget& target) {
        calls.push_back(what + " on " + describe(target));
    }
    void SetUp() override {
        service.pictures.set({picture("sea"), picture("hills")});
        service.displays.set({{.id = 1, .name = "Built-in", .width = 1920, .height = 1200,
                               .current = "file:///pics/./sea.jpg"},
                              {.id = 2, .name = "Dell", .width = 2560, .height = 1440,
                               .current = "file:///pics/hills.jpg"}});
        service.hasLoaded.set(true);
    }
    std::vector<bool> currentMarks() {
        std::vector<bool> marks;
        for (int row = 0; row < page.tiles()->rowCount(); ++row)
            marks.push_back(page.tiles()->isCurrent(row));
        return marks;
    }

    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    testing::WallpaperServiceSim service;
    std::vector<std::string> calls;
    IslandWallpaperPageModel page{service, settings, callbacks(), true};
};

TEST_F(IslandWallpaperPageModelTest, ThePickedDisplayIsAimedAtWhileItIsConnected) {
    EXPECT_EQ(page.displaysForm(), "list");
    EXPECT_TRUE(page.allTargeted());
    EXPECT_EQ(currentMarks(), (std::vector<bool>{true, true}));
    EXPECT_EQ(page.footerText(), "Click a picture to use it on all displays.");

    page.pickDisplay(1);
    EXPECT_EQ(describe(page.resolvedTarget()), "display 2");
    EXPECT_EQ(currentMarks(), (std::vector<bool>{false, true}));
    EXPECT_EQ(page.footerText(), "Click a picture to use it on Dell.");
    const QVariantList cards = page.displays();
    EXPECT_FALSE(cards[0].toMap().value("isTarget").toBool());
    EXPECT_TRUE(cards[1].toMap().value("isTarget").toBool());
    EXPECT_TRUE(cards[1].toMap().value("tall").toBool());

    // Unplugged: all displays, without forgetting the pick; back: aimed at again.
    const auto both = service.displays.get();
    service.displays.set({both[0]});
    EXPECT_EQ(describe(page.resolvedTarget()), "all");
    EXPECT_EQ(page.displaysForm(), "one");
    EXPECT_EQ(page.footerText(), "Click a picture to make it your wallpaper.");
    service.displays.set(both);
    EXPECT_EQ(describe(page.resolvedTarget()), "display 2");

    // The aimed-at display's card again goes back to all; "All Displays" always does.
    page.pickDisplay(1);
    EXPECT_EQ(describe(page.resolvedTarget()), "all");
    page.pickDisplay(0);
    page.pickAll();
    EXPECT_TRUE(page.allTargeted());
}

TEST_F(IslandWallpaperPageModelTest, EveryClickActsOnTheResolvedTargetAfterClosingTheMenu) {
    settings.wallpaperCollection.set("folder:/nowhere");
    page.pickDisplay(0);
    const struct {
        const char* click;
        std::function<void()> act;
        std::string call;
    } clicks[] = {
        {"a tile", [this] { page.use(1); }, "use hills on display 1"},
        {"Shuffle", [this] { page.shuffle(); }, "shuffle pictures on display 1"},
        {"a placement", [this] { page.choosePlacement(2); }, "place stretch on display 1"},
        {"Undo", [this] { page.undo(); }, "undo"},
        {"add", [this] { page.add(); }, "add"},
        {"wallpaper settings", [this] { page.openSystemSettings(); }, "settings"},
    };
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.click);
        calls.clear();
        page.toggleMenu();
        ASSERT_TRUE(page.menuOpen());
        click.act();
        EXPECT_FALSE(page.menuOpen());
        EXPECT_EQ(calls, std::vector<std::string>{click.call});
    }
    // A click beside the menu only closes it; the placement button opens and closes it.
    page.toggleMenu();
    page.closeMenu();
    EXPECT_FALSE(page.menuOpen());
    page.toggleMenu();
    page.toggleMenu();
    EXPECT_FALSE(page.menuOpen());
    EXPECT_EQ(calls, std::vector<std::string>{"settings"});
}

TEST_F(IslandWallpaperPageModelTest, TheHoverPassesFromTileToTileWhicheverHandlerRunsFirst) {
    for (const bool leaveFirst : {true, false}) {
        SCOPED_TRACE(leaveFirst ? "leave first" : "enter first");
        page.hoverTile(0, true);
        EXPECT_EQ(page.footerText(), "sea");
        if (leaveFirst) {
            page.hoverTile(0, false);
            page.hoverTile(1, true);
        } else {
            page.hoverTile(1, true);
            page.hoverTile(0, false);
        }
        EXPECT_EQ(page.footerText(), "hills");
        const auto hovered = [this](int row) {
            return page.tiles()->data(page.tiles()->index(row),
                                      IslandWallpaperTilesModel::HoveredRole).toBool();
        };
        EXPECT_FALSE(hovered(0));
        EXPECT_TRUE(hovered(1));
        page.hoverTile(1, false);
        EXPECT_FALSE(page.footerShowsName());
    }
    // Picking a collection forgets the hover.
    page.hoverTile(0, true);
    page.select("colors");
    EXPECT_EQ(settings.wallpaperCollection.get(), "colors");
    EXPECT_EQ(page.footerText(), "Click a picture to use it on all displays.");
}

TEST_F(IslandWallpaperPageModelTest, ThePictureAreaShowsANoteTheGridAMessageOrNothing) {
    const auto folder = [](const char* path, std::vector<WallpaperItem> items,
                           WallpaperFolder::Access access) {
        return WallpaperFolder{.url = std::string("file://") + path, .name = "F",
                               .items = std::move(items), .access = access};
    };
    service.folders.set({folder("/f/denied", {picture("a")}, WallpaperFolder::Access::denied),
                         folder("/f/gone", {}, WallpaperFolder::Access::missing),
                         folder("/f/empty", {}, WallpaperFolder::Access::allowed),
                         folder("/f/full", {picture("b")}, WallpaperFolder::Access::allowed)});
    const struct {
        const char* collection;
        bool loaded;
        const char* area;
        const char* button;
        const char* action;
        bool canShuffle;
        const char* message = "";
    } cases[] = {
        // A denied folder's pictures are still listed, but the note wins; this desktop has no
        // page to let programs read folders, so the note has no button.
        {"folder:/f/denied", true, "note", "", "", true},
        {"folder:/f/gone", true, "note", "Remove Folder", "remove file:///f/gone", false},
        {"folder:/f/empty", true, "note", "Open in File Manager", "open file:///f/empty", false},
        {"folder:/f/full", true, "grid", "", "", true},
        {"colors", true, "message", "", "", false, "There are no colors here."},
        {"colors", false, "none", "", "", false},
        {"pictures", false, "grid", "", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.collection) + (c.loaded ? " loaded" : " loading"));
        calls.clear();
        service.hasLoaded.set(c.loaded);
        settings.wallpaperCollection.set(c.collection);
        EXPECT_EQ(page.area(), c.area);
        EXPECT_EQ(page.noteButton(), c.button);
        EXPECT_EQ(page.canShuffle(), c.canShuffle);
        EXPECT_EQ(page.message(), c.message);
        page.noteAction();
        EXPECT_EQ(calls, c.action[0] ? std::vector<std::string>{c.action}
                                     : std::vector<std::string>{});
    }
    service.added.set({});
    service.hasLoaded.set(false);
    settings.wallpaperCollection.set("folder:/f/empty");
    EXPECT_EQ(page.selectedId(), "folder:/f/empty");
}

TEST_F(IslandWallpaperPageModelTest, ThePickerMarksWarnedFoldersAndCountsTheOthers) {
    service.added.set({picture("me")});
    service.folders.set({{.url = "file:///f/locked", .name = "Locked", .access =
                              WallpaperFolder::Access::denied},
                         {.url = "file:///f/empty", .name = "Empty", .access =
                              WallpaperFolder::Access::allowed}});
    settings.wallpaperCollection.set("folder:/f/locked");
    const QVariantList entries = page.collections();
    ASSERT_EQ(entries.size(), 5);
    const struct {
        const char* icon;
        bool showsCount;
        const char* value;
        bool selected;
    } expected[] = {{"", true, "2", false},
                    {"", true, "0", false},
                    {"photo.fill", true, "1", false},
                    {"exclamationmark.triangle.fill", false, "Not Allowed", true},
                    {"folder.fill", true, "0", false}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const QVariantMap entry = entries[i].toMap();
        EXPECT_EQ(entry.value("icon").toString(), expected[i].icon);
        EXPECT_EQ(entry.value("showsCount").toBool(), expected[i].showsCount);
        EXPECT_EQ(entry.value("accessibilityValue").toString(), expected[i].value);
        EXPECT_EQ(entry.value("selected").toBool(), expected[i].selected);
    }
}

// The counts are written in the program's format locale, whose digits here are not Qt's C ones.
TEST_F(IslandWallpaperPageModelTest, ThePickersCountsAreWrittenInTheProgramsFormatLocale) {
    testing::ScopedIcuDefaults arabic("ar", "UTC");
    service.pictures.set({picture("sea"), picture("hills"), picture("dunes")});
    const QVariantMap first = page.collections().at(0).toMap();
    EXPECT_EQ(first.value("count").toString(), "\u0663");
    EXPECT_EQ(first.value("accessibilityValue").toString(), "\u0663");
}

TEST_F(IslandWallpaperPageModelTest, OnlyAHeldPageWatchesAndItsViewStateGoesWithIt) {
    EXPECT_EQ(service.watchers, 0);
    page.hold();
    page.hold();
    EXPECT_EQ(service.watchers, 1);
    page.pickDisplay(1);
    page.toggleMenu();
    settings.wallpaperCollection.set("colors");
    settings.wallpaperPlacement.set(WallpaperPlacement::center);
    page.release();
    EXPECT_EQ(service.watchers, 1);
    page.release();
    EXPECT_EQ(service.watchers, 0);
    EXPECT_TRUE(page.allTargeted());
    EXPECT_FALSE(page.menuOpen());
    EXPECT_EQ(page.selectedId(), "colors");
    EXPECT_EQ(page.placementTitle(), "Center");
    EXPECT_EQ(page.placementSymbol(), "dot.square");
    page.release();
    EXPECT_EQ(service.watchers, 0);
}

TEST_F(IslandWallpaperPageModelTest, UndoIsOfferedOnlyWhileADisplayCanBePutBack) {
    EXPECT_FALSE(page.canUndo());
    WallpaperChange change{.item = picture("sea")};
    change.previous = {{.displayID = 1, .restorable = false}};
    service.lastChange.set(change);
    EXPECT_FALSE(page.canUndo());
    change.previous.push_back({.displayID = 2, .restorable = true});
    service.lastChange.set(change);
    EXPECT_TRUE(page.canUndo());
}

}  // namespace
}  // namespace korvane
