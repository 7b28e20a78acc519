// Whether the shortcuts are live: the key tap's installation and its retries.

#include "dictation/coordinator/shortcut_access.h"

#include <gtest/gtest.h>

#include "core/uuid.h"
#include "dictation/coordinator/recording_coordinator.h"
#include "dictation/coordinator/testing/coordinator_fixture.h"
#include "settings/shortcuts/default_shortcuts.h"

namespace korvane {
namespace {

class ShortcutAccessTest : public testing::CoordinatorFixture {};

TEST_F(ShortcutAccessTest, ShortcutReadyFollowsEachInstallationOfTheKeyTap) {
    tap_.refuseInstall(true);
    coordinator_->start();
    EXPECT_FALSE(coordinator_->shortcutReady.get());
    EXPECT_TRUE(coordinator_->accessibilityWatchRunning());
    queue().advanceBy(std::chrono::seconds(3));
    EXPECT_FALSE(coordinator_->shortcutReady.get());

    tap_.refuseInstall(false);
    queue().advanceBy(std::chrono::seconds(1));
    EXPECT_TRUE(coordinator_->shortcutReady.get());
    EXPECT_FALSE(coordinator_->accessibilityWatchRunning());
    EXPECT_TRUE(coordinator_->requestShortcutAccess());

    // A reinstallation that fails is not reported as live shortcuts.
    tap_.refuseInstall(true);
    EXPECT_FALSE(coordinator_->installHotKeysIfTrusted());
    EXPECT_FALSE(coordinator_->shortcutReady.get());
    EXPECT_FALSE(coordinator_->requestShortcutAccess());
    EXPECT_TRUE(coordinator_->accessibilityWatchRunning());

    // Recording a shortcut in the settings takes the tap away meanwhile.
    tap_.refuseInstall(false);
    queue().advanceBy(std::chrono::seconds(1));
    notifications_.post("korvane.shortcutCaptureDidBegin");
    EXPECT_FALSE(tap_.isInstalled());
    notifications_.post("korvane.shortcutCaptureDidEnd");
    EXPECT_TRUE(tap_.isInstalled());
}

}  // namespace
}  // namespace korvane
