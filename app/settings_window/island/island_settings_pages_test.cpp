// The island pane's pages over test settings: what each shows and what its controls store.

#include <gtest/gtest.h>

#include "app/settings_window/island/alerts/island_alerts_settings_page.h"
#include "app/settings_window/island/clipboard/island_clipboard_settings_page.h"
#include "app/settings_window/island/color_picker/island_color_picker_settings_page.h"
#include "app/settings_window/island/form/island_settings_paths.h"
#include "app/settings_window/island/home/island_home_settings_page.h"
#include "app/settings_window/island/keep_awake/island_keep_awake_settings_page.h"
#include "app/settings_window/island/live_activities/island_live_activities_settings_page.h"
#include "app/settings_window/island/music/island_music_settings_page.h"
#include "app/settings_window/island/notifications/island_notifications_settings_page.h"
#include "app/settings_window/island/reminders/island_reminders_settings_page.h"
#include "app/settings_window/island/screen_recording/island_screen_recording_settings_page.h"
#include "app/settings_window/island/screenshots/island_screenshots_settings_page.h"
#include "app/settings_window/island/testing/island_settings_rig.h"
#include "app/settings_window/island/wallpaper/island_wallpaper_settings_page.h"
#include "platform/testing/pasted_clipboards.h"
#include "settings/tools/tool_settings.h"
#include "tools/color_picker/color_picker_service.h"

namespace korvane {
namespace {

using testing::hasRow;
using testing::IslandSettingsRig;
using testing::rowOf;

TEST(IslandSettingsPagesTest, TheKeyGrabRowShowsOnlyWhileItsSwitchIsOnAndTheGrabsAreNotLive) {
    const struct {
        bool on;
        bool live;
        bool row;
    } cases[] = {{false, false, false}, {true, true, false}, {true, false, true}};
    for (const auto& test : cases) {
        IslandSettingsRig rig;
        int starts = 0;
        rig.services.startShortcuts = [&] { ++starts; };
        rig.shortcutReady.set(test.live);
        rig.settings.islandMediaKeysEnabled.set(test.on);
        rig.settings.keepAwakeStaysActive.set(test.on);
        rig.settings.islandAppNotificationsEnabled.set(test.on);
        auto live = rig.host<IslandLiveActivitiesSettingsPage>();
        auto awake = rig.host<IslandKeepAwakeSettingsPage>();
        auto notifications = rig.host<IslandNotificationsSettingsPage>();
        EXPECT_EQ(hasRow(live, "accessibility"), test.row);
        EXPECT_EQ(hasRow(awake, "accessibility"), test.row);
        EXPECT_EQ(hasRow(notifications, "accessibility"), test.row);
        if (test.row) {
            awake.press("accessibility");
            EXPECT_EQ(starts, 1);
            // Granted later: the row goes without reopening the page.
            rig.shortcutReady.set(true);
            EXPECT_FALSE(hasRow(awake, "accessibility"));
        }
    }
}

TEST(IslandSettingsPagesTest, FullAtIsGreyedWithFullyChargedOffAndStoresTheChosenLevel) {
    IslandSettingsRig rig;
    auto page = rig.host<IslandAlertsSettingsPage>();
    EXPECT_EQ(rowOf(page, "fullChargeLevel").choices,
              (std::vector<std::string>{"80%", "85%", "90%", "95%", "100%"}));
    EXPECT_EQ(rowOf(page, "fullChargeLevel").current, 4);
    EXPECT_EQ(rowOf(page, "lowBattery").caption, "At 20% and again at 10%, with the time left.");
    page.toggle("fullCharge", false);
    EXPECT_FALSE(rowOf(page, "fullChargeLevel").enabled);
    page.choose("fullChargeLevel", 0);
    EXPECT_EQ(rig.settings.islandFullChargeLevel.get(), 100);
    page.toggle("fullCharge", true);
    page.choose("fullChargeLevel", 1);
    EXPECT_EQ(rig.harness.stored("islandFullChargeLevel"), platform::PlistValue(std::int64_t{85}));
}

TEST(IslandSettingsPagesTest, AStoredFullChargeLevelOfTheWrongKindOrRangeShowsAChoice) {
    const struct {
        platform::PlistValue stored;
        int shown;
    } cases[] = {
        {std::string("high"), 4},
        {std::int64_t{83}, 1},
        {std::int64_t{-5}, 0},
        {std::int64_t{1000}, 4},
    };
    for (const auto& test : cases) {
        IslandSettingsRig rig({{"islandFullChargeLevel", test.stored}});
        auto page = rig.host<IslandAlertsSettingsPage>();
        EXPECT_EQ(rowOf(page, "fullChargeLevel").current, test.shown);
    }
}

TEST(IslandSettingsPagesTest, AFrameRateOtherThan30Or60ShowsNoChoiceAndStaysStored) {
    IslandSettingsRig rig({{"screenRecordingFramesPerSecond", std::int64_t{45}}});
    auto page = rig.host<IslandScreenRecordingSettingsPage>();
    EXPECT_EQ(rowOf(page, "frameRate").current, -1);
    EXPECT_EQ(rig.settings.screenRecordingFramesPerSecond.get(), 45);
    page.choose("frameRate", 1);
    EXPECT_EQ(rig.harness.stored("screenRecordingFramesPerSecond"),
              platform::PlistValue(std::int64_t{60}));
    EXPECT_EQ(rowOf(page, "screenCapture").text, "Allowed");
}

TEST(IslandSettingsPagesTest, TheCopyFormatsWriteTheSampleAndClearingWaitsForAnUnpinnedColor) {
    IslandSettingsRig rig;
    ColorPickerService picker;
    picker.isLoaded = true;
    rig.services.colorPicker = &picker;
    auto page = rig.host<IslandColorPickerSettingsPage>();
    EXPECT_EQ(rowOf(page, "format").choices.front(), "HEX — #3A7BD5");
    EXPECT_EQ(rowOf(page, "format").current, 0);
    page.toggle("lowercaseHex", true);
    EXPECT_EQ(rowOf(page, "format").choices.front(), "HEX — #3a7bd5");
    EXPECT_FALSE(rowOf(page, "clearHistory").enabled);

    ColorHistory history;
    history.record({.red = 1, .green = 0, .blue = 0}, Uuid::random(), WallTime{});
    history.colors.front().isPinned = true;
    picker.history.set(history);
    EXPECT_FALSE(rowOf(page, "clearHistory").enabled);
    history.record({.red = 0, .green = 1, .blue = 0}, Uuid::random(), WallTime{});
    picker.history.set(history);
    EXPECT_TRUE(rowOf(page, "clearHistory").enabled);
    page.press("clearHistory");
    ASSERT_EQ(picker.history.get().colors.size(), 1u);
    EXPECT_TRUE(picker.history.get().colors.front().isPinned);
    EXPECT_FALSE(rowOf(page, "clearHistory").enabled);
}

TEST(IslandSettingsPagesTest, IgnoredAppsHideDefaultsNotInstalledAndKeepThemStored) {
    IslandSettingsRig rig;
    rig.services.application =
        [](const std::string& id) -> std::optional<platform::DesktopApplication> {
        if (id == "org.keepassxc.KeePassXC" || id == "org.xfce.mousepad")
            return platform::DesktopApplication{
                .id = id,
                .name = id == "org.xfce.mousepad" ? "Mousepad" : "KeePassXC",
                .file = {},
                .icon = {}};
        return std::nullopt;
    };
    std::vector<std::string> stored = defaultClipboardExcludedApps();
    stored.push_back("org.xfce.mousepad");
    stored.push_back("com.example.Gone");
    rig.settings.clipboardExcludedApps.set(stored);
    auto page = rig.host<IslandClipboardSettingsPage>();
    EXPECT_TRUE(hasRow(page, "app:org.keepassxc.KeePassXC"));
    EXPECT_EQ(rowOf(page, "app:org.xfce.mousepad").title, "Mousepad");
    EXPECT_FALSE(hasRow(page, "app:com.bitwarden.desktop"));
    // One the user added keeps its row once it is gone.
    EXPECT_EQ(rowOf(page, "app:com.example.Gone").text, "Not on this computer");
    page.remove("app:org.xfce.mousepad");
    EXPECT_EQ(rig.settings.clipboardExcludedApps.get().size(), stored.size() - 1);
    EXPECT_NE(std::find(rig.settings.clipboardExcludedApps.get().begin(),
                        rig.settings.clipboardExcludedApps.get().end(), "com.bitwarden.desktop"),
              rig.settings.clipboardExcludedApps.get().end());
    // Retention and the click, fresh.
    EXPECT_EQ(rowOf(page, "retention").current, 2);
    EXPECT_EQ(rowOf(page, "click").current, 0);
    EXPECT_FALSE(rowOf(page, "access").enabled);
}

TEST(IslandSettingsPagesTest, KeptAppsDifferingOnlyInCaseAreTwoEntriesAndHideWithTheMirror) {
    IslandSettingsRig rig;
    rig.settings.islandAppNotificationsEnabled.set(true);
    rig.settings.islandAppNotificationKeptApps.set({"org.gnome.Evolution", "org.gnome.evolution"});
    auto page = rig.host<IslandNotificationsSettingsPage>();
    EXPECT_TRUE(hasRow(page, "app:org.gnome.Evolution"));
    EXPECT_TRUE(hasRow(page, "app:org.gnome.evolution"));
    EXPECT_TRUE(hasRow(page, "keepList"));
    page.toggle("mirror", false);
    EXPECT_FALSE(hasRow(page, "keepList"));
    EXPECT_FALSE(hasRow(page, "app:org.gnome.Evolution"));
    EXPECT_EQ(rig.settings.islandAppNotificationKeptApps.get().size(), 2u);
}

// Where the desktop draws its banners inside its shell they cannot be moved: the switch says
// they show in the corner as well, not instead.
TEST(IslandSettingsPagesTest, TheMirrorSaysWhereTheDesktopsBannersStillShow) {
    const struct {
        bool insideShell;
        const char* says;
    } cases[] = {{false, "instead of the corner of the screen"},
                 {true, "so they still show in the corner too"}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.says);
        IslandSettingsRig rig;
        rig.services.bannersInsideShell = [&] { return test.insideShell; };
        auto page = rig.host<IslandNotificationsSettingsPage>();
        EXPECT_NE(rowOf(page, "mirror").caption.find(test.says), std::string::npos)
            << rowOf(page, "mirror").caption;
    }
}

TEST(IslandSettingsPagesTest, TheMusicCaptionsNameTheHostsTheirAddressesPointAt) {
    IslandSettingsRig rig;
    rig.settings.islandLyricsServiceAddress.set("https://lyrics.example.org/api");
    auto page = rig.host<IslandMusicSettingsPage>();
    EXPECT_NE(rowOf(page, "lyrics").caption.find("on lyrics.example.org, a free lyrics website"),
              std::string::npos);
    page.toggle("nowPlaying", false);
    EXPECT_FALSE(rowOf(page, "coverArt").enabled);
    EXPECT_TRUE(rowOf(page, "lyrics").enabled);
    EXPECT_EQ(rowOf(page, "musicAccess").text, "Allowed");
}

// The first widgets of the arrangement as the page lists them.
std::vector<IslandWidget> listedOrder(const AppSettings& settings, std::size_t count) {
    std::vector<IslandWidget> order;
    for (const auto& item : settings.islandHomeWidgets.get().items)
        if (order.size() < count)
            order.push_back(item.widget);
    return order;
}

TEST(IslandSettingsPagesTest, HomeWidgetsMoveByDropAndByStepAmongTheListedOnes) {
    IslandSettingsRig rig;
    rig.features.set({.weather = false, .recognizeSong = false});
    using W = IslandWidget;
    IslandHomeWidgets widgets;
    for (W widget : {W::timer, W::weather, W::stopwatch, W::clipboard})
        widgets.items.push_back({widget, IslandWidgetSize::small, true});
    rig.settings.islandHomeWidgets.set(widgets);
    auto page = rig.host<IslandHomeSettingsPage>();
    EXPECT_FALSE(hasRow(page, "weather"));
    // Each listed widget moves up but the first and down but the last, the unlisted aside.
    EXPECT_FALSE(rowOf(page, "timer").movesUp);
    EXPECT_TRUE(rowOf(page, "timer").movesDown);
    EXPECT_TRUE(rowOf(page, "stopwatch").movesUp && rowOf(page, "stopwatch").movesDown);
    EXPECT_TRUE(rowOf(page, "clipboard").movesUp);
    EXPECT_FALSE(rowOf(page, "clipboard").movesDown);
    // "Move Down" on the first skips Weather, which this run does not list.
    page.commit("timer", "down");
    EXPECT_EQ(listedOrder(rig.settings, 4),
              (std::vector<W>{W::weather, W::stopwatch, W::timer, W::clipboard}));
    // Dropping the first listed on the third puts it after the third.
    page.commit("clipboard", "stopwatch");
    EXPECT_EQ(listedOrder(rig.settings, 4),
              (std::vector<W>{W::weather, W::timer, W::clipboard, W::stopwatch}));
    // A drop on itself, of no widget, and a step past the end change nothing.
    const auto before = rig.settings.islandHomeWidgets.get();
    page.commit("timer", "timer");
    page.commit("timer", "no such widget");
    page.commit("stopwatch", "down");
    EXPECT_EQ(rig.settings.islandHomeWidgets.get(), before);
    // Nor does the text another program's drag may carry onto a row: the bytes of each awkward
    // clipboard, 40 MB among them.
    for (const auto& clipboard : platform::testing::pastedClipboards()) {
        page.commit("timer", "");
        for (const auto& [type, bytes] : clipboard.representations)
            page.commit("timer", bytes);
        EXPECT_EQ(rig.settings.islandHomeWidgets.get(), before) << clipboard.name;
    }
}

TEST(IslandSettingsPagesTest, HomeShowsSwitchedOffWidgetsAndResetsToTheStandardArrangement) {
    IslandSettingsRig rig;
    std::vector<IslandSettingsPage> opened;
    rig.services.openPage = [&](IslandSettingsPage page) { opened.push_back(page); };
    auto page = rig.host<IslandHomeSettingsPage>();
    EXPECT_FALSE(rowOf(page, "reset").enabled);
    const SettingsFormRow& notifications = rowOf(page, "notifications");
    EXPECT_EQ(notifications.caption, "Switched off.");
    EXPECT_EQ(notifications.button, "Turn On…");
    EXPECT_TRUE(notifications.attention);
    page.press("notifications");
    EXPECT_EQ(opened, std::vector<IslandSettingsPage>{IslandSettingsPage::notifications});
    // Its switch still works; a hidden widget keeps its size.
    page.toggle("timer", false);
    EXPECT_TRUE(rowOf(page, "reset").enabled);
    const int size = rowOf(page, "timer").current;
    page.choose("timer", 1 - size);
    EXPECT_EQ(rowOf(page, "timer").current, size);
    EXPECT_TRUE(rowOf(page, "stopwatch").choices.empty()) << "one size, no menu";
    page.press("reset");
    EXPECT_FALSE(rowOf(page, "reset").enabled);
    EXPECT_EQ(rowOf(page, "calendar").button, "Connect Calendar");
}

// A folder row names its folder as the file manager does, its last name, and is greyed with the
// switch that saves into it.
TEST(IslandSettingsPagesTest, FolderRowsNameTheirFolderAsTheFileManagerDoes) {
    const struct {
        const char* path;
        const char* name;
    } names[] = {
        {"/home/ana/Pictures/Shots", "Shots"},
        {"/home/ana/Desktop/", "Desktop"},
        {"/", "/"},
        {"//", "/"},
        {"Movies", "Movies"},
        {"", ""},
    };
    for (const auto& c : names)
        EXPECT_EQ(folderDisplayName(c.path), c.name) << c.path;

    IslandSettingsRig rig({{"screenshotFolder", std::string("/home/ana/Pictures/Shots")},
                           {"screenshotSavesToFolder", false},
                           {"screenRecordingFolder", std::string("/home/ana/Movies")}});
    auto shots = rig.host<IslandScreenshotsSettingsPage>();
    EXPECT_EQ(rowOf(shots, "folder").kind, SettingsFormRowKind::folder);
    EXPECT_EQ(rowOf(shots, "folder").text, "Shots");
    EXPECT_FALSE(rowOf(shots, "folder").enabled);
    auto recordings = rig.host<IslandScreenRecordingSettingsPage>();
    EXPECT_EQ(rowOf(recordings, "folder").kind, SettingsFormRowKind::folder);
    EXPECT_EQ(rowOf(recordings, "folder").text, "Movies");
    EXPECT_TRUE(rowOf(recordings, "folder").enabled);
}

TEST(IslandSettingsPagesTest, RemindersHiddenListsAreStoredSortedAndReadOnlyListsAreNotOffered) {
    EXPECT_EQ(withListShown({}, "B", false), (std::vector<std::string>{"B"}));
    EXPECT_EQ(withListShown({"B"}, "A", false), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(withListShown({"A", "B"}, "A", true), (std::vector<std::string>{"B"}));
    EXPECT_EQ(withListShown({"B", "B"}, "B", false), (std::vector<std::string>{"B"}));
    IslandSettingsRig rig;
    std::vector<SettingsPane> opened;
    rig.services.openPane = [&](SettingsPane pane) { opened.push_back(pane); };
    auto page = rig.host<IslandRemindersSettingsPage>();
    // Without the service: "Connect to Reminders", no lists, the other sections working.
    EXPECT_EQ(rowOf(page, "access").button, "Connect to Reminders");
    EXPECT_FALSE(hasRow(page, "newRemindersGoTo"));
    // The shortcut reads here as every running text writes it; Change… opens the Shortcut pane.
    EXPECT_EQ(rowOf(page, "addReminder").kind, SettingsFormRowKind::value);
    EXPECT_EQ(rowOf(page, "addReminder").text, "Ctrl+Alt+Super+R");
    EXPECT_EQ(rowOf(page, "addReminder").button, "Change…");
    page.press("addReminder");
    EXPECT_EQ(opened, std::vector<SettingsPane>{SettingsPane::shortcut});
    // The phrases: labels after the opening quote, without quotation marks of their own.
    EXPECT_EQ(rowOf(page, "phrases").symbol, "quote.opening");
    EXPECT_EQ(rowOf(page, "phrases").choices.front(), "Call Mia tomorrow at 5");
    rig.settings.remindersAlertOnRidud.set(false);
    EXPECT_FALSE(rowOf(page, "playSound").enabled);
    rig.settings.reminderShortcut.set(std::nullopt);
    EXPECT_EQ(rowOf(page, "addReminder").text, "Off");
}

TEST(IslandSettingsPagesTest, ARemovedWallpaperEntryLeavesTheCleanedListWithoutIt) {
    EXPECT_EQ(wallpaperListWithout({" ~/Pictures/a.png ", "", "/x/b.png", "/x/./b.png", "/x/c.png"},
                                   "/x/b.png", "/home/ana"),
              (std::vector<std::string>{"/home/ana/Pictures/a.png", "/x/c.png"}));
    EXPECT_TRUE(wallpaperListWithout({"/x/b.png"}, "/x/b.png", "/home/ana").empty());
    // A path with a line break in it is one more path, kept as the text it is.
    EXPECT_EQ(wallpaperListWithout({"/x/new\nline"}, "/x/b.png", "/home/ana").size(), 1u);
}

}  // namespace
}  // namespace korvane
