// Dictation's own shortcuts follow the readiness of the engines they need.

#include "dictation/coordinator/dictation_hot_keys.h"

#include <gtest/gtest.h>

#include "core/uuid.h"
#include "dictation/coordinator/recording_coordinator.h"
#include "dictation/coordinator/testing/coordinator_fixture.h"
#include "settings/shortcuts/default_shortcuts.h"

namespace korvane {
namespace {

class DictationHotKeysTest : public testing::CoordinatorFixture {};

TEST_F(DictationHotKeysTest, TheSelectionShortcutsFollowTheReadinessOfTheirEngine) {
    readyEngines_ = {"builtin"};
    settings_.cleanupEngineID.set("builtin");
    settings_.translationEngineID.set("remote:6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8");
    settings_.correctSelectionEnabled.set(true);
    settings_.editSelectionEnabled.set(true);
    settings_.translateSelectionEnabled.set(true);
    coordinator_->start();
    HotKeyManager& keys = coordinator_->hotKeys();
    EXPECT_TRUE(keys.correct.isEnabled());
    EXPECT_TRUE(keys.editSelection.isEnabled());
    EXPECT_FALSE(keys.translateSelection.isEnabled());

    settings_.cleanupEngineID.set("remote:6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8");
    EXPECT_FALSE(keys.correct.isEnabled());
    EXPECT_FALSE(keys.editSelection.isEnabled());
    settings_.cleanupEngineID.set("builtin");
    EXPECT_TRUE(keys.correct.isEnabled());
    settings_.correctSelectionEnabled.set(false);
    EXPECT_FALSE(keys.correct.isEnabled()) << "its switch still decides";
}

}  // namespace
}  // namespace korvane
