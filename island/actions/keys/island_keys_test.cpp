#include "island/actions/keys/island_keys.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/testing/island_action_stage_fake.h"

namespace korvane {
namespace {

class IslandKeysTest : public ::testing::Test {
protected:
    IslandKeysTest() { model.presentation.set(IslandPresentation::expanded); }

    std::vector<Observable<bool>*> menus() {
        return {&model.isKeepAwakeMenuOpen, &model.isKeyboardLockMenuOpen, &model.isFocusMenuOpen,
                &model.isRecordMenuOpen,    &model.isAssistantMenuOpen,    &model.isAppMenuOpen,
                &model.isDownloadMenuOpen,  &model.isClipMenuOpen,         &model.isScreenshotCardOpen};
    }
    bool anyMenuShows() {
        for (Observable<bool>* open : menus())
            if (open->get())
                return true;
        return false;
    }

    ManualScheduler scheduler;
    IslandModel model{IslandMetrics{}, scheduler};
    testing::IslandActionStageFake stage;
    bool pageTypes = false;
    IslandKeys keys{model, stage, [this] { return pageTypes; }};
};

// Escape closes a menu first, then folds an island opened from the keyboard; the desktop keeps it
// while a page types, before the island runs, and for an island the pointer opened or pinned.
TEST_F(IslandKeysTest, EscapeClosesTheMenuThenFoldsAnIslandOpenedFromTheKeyboard) {
    struct Case {
        const char* what;
        bool menuOpen;
        bool foldsOnEscape;
        bool pinned = false;
        bool pageTypes = false;
        bool started = true;
        bool taken;
        bool menuClosed;
        bool folded;
    };
    const Case cases[] = {
        {"a menu", true, false, false, false, true, true, true, false},
        {"a menu over an island opened from its shortcut", true, true, false, false, true, true,
         true, false},
        {"an island opened from its shortcut", false, true, false, false, true, true, false, true},
        {"an island the pointer opened", false, false, false, false, true, false, false, false},
        {"a pinned island opened from its shortcut", false, true, true, false, true, false, false,
         false},
        {"a menu while a page types", true, true, false, true, true, false, false, false},
        {"before the island runs", true, true, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        model.presentation.set(IslandPresentation::expanded);
        stage.shownPresentation = IslandPresentation::expanded;
        stage.steps.clear();
        model.closeMenus();
        model.isRecordMenuOpen.set(c.menuOpen);
        model.foldsOnEscape.set(c.foldsOnEscape);
        model.isPinned.set(c.pinned);
        pageTypes = c.pageTypes;
        stage.isStarted = c.started;
        EXPECT_EQ(keys.escape(), c.taken) << c.what;
        EXPECT_EQ(!anyMenuShows(), c.menuOpen ? c.menuClosed : true) << c.what;
        EXPECT_EQ(stage.steps == std::vector<std::string>{"fold"}, c.folded) << c.what;
    }
}

TEST_F(IslandKeysTest, EveryMenuClosesOnEscapeAndHasTheMenuKeysWhileItShows) {
    for (Observable<bool>* open : menus()) {
        EXPECT_FALSE(keys.takesMenuKeys.get());
        open->set(true);
        EXPECT_TRUE(keys.takesMenuKeys.get());
        EXPECT_TRUE(keys.escape());
        EXPECT_FALSE(open->get()) << "Escape closes every menu, the Apps page's tile menu too";
        EXPECT_FALSE(keys.takesMenuKeys.get());
    }
}

// The pages' own menus and cards: while one shows, the island holds the menu keys and Escape closes
// it, then folds an island opened by its shortcut. The Music page's side cards count only on the
// open Music page: the song peek shows them too, and the peek takes no keys from the desktop.
TEST_F(IslandKeysTest, APagesMenuOrCardTakesTheKeysAndEscapeClosesItBeforeTheIslandFolds) {
    struct Case {
        const char* what;
        IslandTab tab;
        IslandPresentation presentation;
        std::function<void()> open;
        std::function<bool()> shows;
        bool taken;
    };
    const auto flag = [](Observable<bool>& open) {
        return std::pair{std::function<void()>([&open] { open.set(true); }),
                         std::function<bool()>([&open] { return open.get(); })};
    };
    const auto panel = [this](IslandMusicPanel shown) {
        return std::pair{std::function<void()>([this, shown] { model.musicPanel.set(shown); }),
                         std::function<bool()>([this] { return model.musicPanel.get().has_value(); })};
    };
    const auto [download, downloadShows] = flag(model.isDownloadMenuOpen);
    const auto [clip, clipShows] = flag(model.isClipMenuOpen);
    const auto [card, cardShows] = flag(model.isScreenshotCardOpen);
    const auto [mixer, mixerShows] = panel(IslandMusicPanel::mixer);
    const auto [playlists, playlistsShows] = panel(IslandMusicPanel::playlists);
    const Case cases[] = {
        {"the Downloads page's menu", IslandTab::downloads, IslandPresentation::expanded, download,
         downloadShows, true},
        {"the Clipboard page's clip menu", IslandTab::clipboard, IslandPresentation::expanded, clip,
         clipShows, true},
        {"the screenshot card", IslandTab::home, IslandPresentation::expanded, card, cardShows,
         true},
        {"the Music page's mixer", IslandTab::music, IslandPresentation::expanded, mixer,
         mixerShows, true},
        {"the Music page's playlists", IslandTab::music, IslandPresentation::expanded, playlists,
         playlistsShows, true},
        {"the song peek's mixer", IslandTab::music, IslandPresentation::peek, mixer, mixerShows,
         false},
    };
    for (const Case& c : cases) {
        model.tab.set(c.tab);
        model.presentation.set(c.presentation);
        stage.shownPresentation = c.presentation;
        stage.steps.clear();
        model.foldsOnEscape.set(c.presentation == IslandPresentation::expanded);
        c.open();
        ASSERT_TRUE(c.shows()) << c.what;
        EXPECT_EQ(keys.takesMenuKeys.get(), c.taken) << c.what;
        EXPECT_EQ(keys.menuKey(IslandMenuKeyKind::down, false), c.taken) << c.what;
        EXPECT_EQ(keys.escape(), c.taken) << c.what;
        EXPECT_EQ(c.shows(), !c.taken) << c.what;
        EXPECT_TRUE(stage.steps.empty()) << c.what << ": the first Escape only closes it";
        EXPECT_FALSE(keys.takesMenuKeys.get()) << c.what;
        if (!c.taken) {
            model.musicPanel.set(std::nullopt);
            continue;
        }
        EXPECT_TRUE(keys.escape()) << c.what;
        EXPECT_EQ(stage.steps, std::vector<std::string>{"fold"}) << c.what;
    }
}

// Each key the menu takes reaches its view as an event of its own, the same key twice too; none
// goes to the island without a menu or while a page types.
TEST_F(IslandKeysTest, AMenuKeyReachesTheMenuAsAnEventOfItsOwn) {
    std::vector<IslandMenuKey> heard;
    const Subscription listening =
        model.menuKey.subscribe([&](const IslandMenuKey& key) { heard.push_back(key); });
    EXPECT_FALSE(keys.menuKey(IslandMenuKeyKind::down, false)) << "no menu shows";
    model.isFocusMenuOpen.set(true);
    EXPECT_TRUE(keys.menuKey(IslandMenuKeyKind::down, false));
    EXPECT_TRUE(keys.menuKey(IslandMenuKeyKind::down, false));
    EXPECT_TRUE(keys.menuKey(IslandMenuKeyKind::tab, true));
    pageTypes = true;
    EXPECT_FALSE(keys.menuKey(IslandMenuKeyKind::returnKey, false)) << "a page types";
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].kind, IslandMenuKeyKind::down);
    EXPECT_EQ(heard[1].kind, IslandMenuKeyKind::down);
    EXPECT_NE(heard[0].serial, heard[1].serial);
    EXPECT_EQ(heard[2].kind, IslandMenuKeyKind::tab);
    EXPECT_TRUE(heard[2].shift);
}

// What the shortcut or a hold opened is forgotten once the island folds: Escape on the next
// island the pointer opens is the desktop's.
TEST_F(IslandKeysTest, AFoldForgetsThatTheKeyboardOpenedTheIsland) {
    model.foldsOnEscape.set(true);
    model.presentation.set(IslandPresentation::compact);
    EXPECT_FALSE(model.foldsOnEscape.get());
    model.presentation.set(IslandPresentation::expanded);
    EXPECT_FALSE(keys.escape());
    EXPECT_TRUE(stage.steps.empty());
}

}  // namespace
}  // namespace korvane
