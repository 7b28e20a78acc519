#include "island/actions/keys/island_keys.h"

#include <gtest/gtest.h>

#include <string>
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
                &model.isRecordMenuOpen,    &model.isAssistantMenuOpen,    &model.isAppMenuOpen};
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
