// The island's keys through the hot-key manager: Escape goes to the island first and closes its
// menu, unless a dictation that Escape ends records; the menu keys are taken from the desktop
// while a menu shows and reach the menu; all of it is undone as the routes go.

#include "app/shortcuts/island_key_routes.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "dictation/hotkeys/hot_key_manager.h"
#include "island/actions/keys/island_keys.h"
#include "island/island_model.h"
#include "island/testing/island_action_stage_fake.h"
#include "platform/input/key_codes.h"
#include "platform/sim/input/key_event_tap_sim.h"

namespace korvane::app {
namespace {

namespace code = platform::key_code;

class IslandKeyRoutesTest : public ::testing::Test {
protected:
    IslandKeyRoutesTest() {
        hotKeys.shouldConsumeEscape = [this] { return dictating; };
        hotKeys.installEventTap();
    }
    bool keyDown(std::int64_t keyCode, std::uint64_t flags = 0) {
        return tap.post({platform::KeyEventType::keyDown, keyCode, flags, 0, false});
    }

    ManualScheduler scheduler;
    platform::KeyEventTapSim tap;
    HotKeyManager hotKeys{tap, scheduler};
    bool dictating = false;
    IslandModel model{IslandMetrics{}, scheduler};
    korvane::testing::IslandActionStageFake stage;
    IslandKeys keys{model, stage, [] { return false; }};
};

TEST_F(IslandKeyRoutesTest, EscapeAndTheMenuKeysReachAMenuOfTheIsland) {
    const platform::ClaimableKey down{code::downArrow, 0};
    std::vector<IslandMenuKey> heard;
    const Subscription listening =
        model.menuKey.subscribe([&](const IslandMenuKey& key) { heard.push_back(key); });
    {
        IslandKeyRoutes routes(hotKeys, keys);
        EXPECT_FALSE(tap.claimableKeys().contains(down)) << "no menu: the arrows are the desktop's";
        model.isKeepAwakeMenuOpen.set(true);
        EXPECT_TRUE(tap.claimableKeys().contains(down));
        EXPECT_TRUE(keyDown(code::downArrow));
        EXPECT_TRUE(keyDown(code::tab, platform::modifier_flag::shift));
        ASSERT_EQ(heard.size(), 2u);
        EXPECT_EQ(heard[1].kind, IslandMenuKeyKind::tab);
        EXPECT_TRUE(heard[1].shift);

        dictating = true;
        EXPECT_TRUE(keyDown(code::escape)) << "the dictation takes Escape";
        EXPECT_TRUE(model.isKeepAwakeMenuOpen.get()) << "and the menu waits";
        dictating = false;
        EXPECT_TRUE(keyDown(code::escape));
        EXPECT_FALSE(model.isKeepAwakeMenuOpen.get()) << "Escape closes the menu";
        EXPECT_FALSE(tap.claimableKeys().contains(down));
        model.isRecordMenuOpen.set(true);
    }
    EXPECT_FALSE(tap.claimableKeys().contains(down)) << "the routes gone, the arrows go back";
    EXPECT_FALSE(keyDown(code::escape)) << "Escape passes on as before";
    EXPECT_TRUE(model.isRecordMenuOpen.get());
}

}  // namespace
}  // namespace korvane::app
