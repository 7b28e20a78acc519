// The router of the other features' shortcuts over the real hot-key manager and the settings: each
// route's binding follows its setting and fires its handler, after dictation's own bindings.

#include "app/shortcuts/shortcut_router.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/log_capture.h"
#include "dictation/hotkeys/hot_key_manager.h"
#include "platform/input/key_codes.h"
#include "platform/sim/input/key_event_tap_sim.h"
#include "settings/app_settings.h"
#include "settings/shortcuts/default_shortcuts.h"
#include "settings/testing/settings_fixture.h"

namespace korvane::app {
namespace {

using platform::ClaimableKey;
using platform::KeyEventType;
namespace flag = platform::modifier_flag;

constexpr std::int64_t kKeyH = 4;
constexpr std::int64_t kKeyI = 34;
constexpr std::int64_t kKeyM = 46;
constexpr std::uint64_t kCommandOption = flag::command | flag::option;

Shortcut combo(std::int64_t keyCode, std::vector<HotKeyModifier> modifiers) {
    return Shortcut{ShortcutMode::keyCombo,  keyCode,
                    std::move(modifiers),    "",
                    HotKeyModifier::command, ModifierSide::either};
}

class ShortcutRouterTest : public ::testing::Test {
protected:
    ShortcutRouterTest() {
        keys.onToggle = [this] { fired.push_back("dictation"); };
    }

    std::function<void()> record(std::string name) {
        return [this, name] { fired.push_back(name); };
    }
    bool keyDown(std::int64_t keyCode, std::uint64_t flags) {
        return tap.post({KeyEventType::keyDown, keyCode, flags, 0, false});
    }

    korvane::testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    ManualScheduler& scheduler = harness.mainQueue;
    platform::KeyEventTapSim tap;
    HotKeyManager keys{tap, scheduler};
    std::vector<std::string> fired;
};

TEST_F(ShortcutRouterTest, EachRouteFollowsItsSettingAndFiresItsHandler) {
    ShortcutRouter router(keys, settings,
                          {{ShortcutOwner::Kind::assistant, record("assistant")},
                           {ShortcutOwner::Kind::cameraMirror, record("cameraMirror")},
                           {ShortcutOwner::Kind::island, record("island")}});
    keys.installEventTap();

    // A required shortcut binds at once with its default; an optional one waits for a value.
    EXPECT_TRUE(keyDown(kKeyH, kCommandOption));
    EXPECT_TRUE(keyDown(kKeyI, kCommandOption));
    EXPECT_FALSE(keyDown(kKeyM, flag::shift | flag::command));
    EXPECT_EQ(fired, (std::vector<std::string>{"assistant", "island"}));
    EXPECT_FALSE(tap.claimableKeys().contains(ClaimableKey{kKeyM, flag::shift | flag::command}));

    fired.clear();
    settings.cameraMirrorShortcut.set(
        combo(kKeyM, {HotKeyModifier::shift, HotKeyModifier::command}));
    EXPECT_TRUE(tap.claimableKeys().contains(ClaimableKey{kKeyM, flag::shift | flag::command}));
    EXPECT_TRUE(keyDown(kKeyM, flag::shift | flag::command));
    settings.assistantShortcut.set(combo(kKeyM, {HotKeyModifier::option}));
    EXPECT_FALSE(keyDown(kKeyH, kCommandOption)) << "the old combination is free again";
    EXPECT_TRUE(keyDown(kKeyM, flag::option));
    EXPECT_EQ(fired, (std::vector<std::string>{"cameraMirror", "assistant"}));

    fired.clear();
    settings.cameraMirrorShortcut.set(std::nullopt);
    EXPECT_FALSE(keyDown(kKeyM, flag::shift | flag::command)) << "a cleared shortcut is unbound";
    EXPECT_TRUE(fired.empty());
}

TEST_F(ShortcutRouterTest, RoutesComeAfterDictationAndAnEmptyHandlerKeepsItsKeys) {
    settings.shortcut.set(DefaultShortcuts::island());
    ShortcutRouter router(
        keys, settings,
        {{ShortcutOwner::Kind::island, record("island")}, {ShortcutOwner::Kind::openSettings, {}}});
    // Dictation's own bindings follow the settings in the coordinator; here by hand.
    keys.recording.setShortcut(settings.shortcut.get());
    keys.installEventTap();

    EXPECT_TRUE(keyDown(kKeyI, kCommandOption));
    EXPECT_EQ(fired, std::vector<std::string>{"dictation"}) << "dictation's binding is first";

    const Shortcut& openSettings = DefaultShortcuts::openSettings();
    EXPECT_TRUE(tap.claimableKeys().contains(
        ClaimableKey{openSettings.keyCode, flag::option | flag::command}));
    EXPECT_TRUE(keyDown(openSettings.keyCode, flag::option | flag::command))
        << "its keys stay the program's";
    EXPECT_EQ(fired, std::vector<std::string>{"dictation"});
}

TEST_F(ShortcutRouterTest, AShortcutAnotherProgramHoldsIsLoggedUnderItsOwnersName) {
    korvane::testing::LogCapture log("HotKey");
    const ClaimableKey taken{kKeyM, flag::shift | flag::command};
    tap.takenByOtherApplication(taken);
    ShortcutRouter router(keys, settings,
                          {{ShortcutOwner::Kind::cameraMirror, record("cameraMirror")}});
    settings.cameraMirrorShortcut.set(
        combo(kKeyM, {HotKeyModifier::shift, HotKeyModifier::command}));

    const std::vector<std::string> messages = log.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].starts_with("The cameraMirror shortcut can't be used: "))
        << messages[0];
    EXPECT_FALSE(tap.claimableKeys().contains(taken));
}

}  // namespace
}  // namespace korvane::app
