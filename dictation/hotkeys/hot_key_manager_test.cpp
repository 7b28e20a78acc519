#include "dictation/hotkeys/hot_key_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/log_capture.h"
#include "platform/input/key_codes.h"
#include "platform/sim/input/key_event_tap_sim.h"
#include "settings/shortcuts/default_shortcuts.h"

namespace korvane {
namespace {

using platform::ClaimableKey;
using platform::KeyEvent;
using platform::KeyEventType;
namespace code = platform::key_code;
namespace flag = platform::modifier_flag;

constexpr std::int64_t kKeyH = 4;
constexpr std::int64_t kKeyC = 8;
constexpr std::int64_t kKeyR = 15;
constexpr std::uint64_t kCommandOption = flag::command | flag::option;

Shortcut combo(std::int64_t keyCode, std::vector<HotKeyModifier> modifiers) {
    return Shortcut{ShortcutMode::keyCombo,  keyCode,
                    std::move(modifiers),    "",
                    HotKeyModifier::command, ModifierSide::either};
}

// The manager with routed bindings the way the program's router adds them: the always-present
// shortcuts with their defaults, the optional ones without a shortcut.
class HotKeyManagerTest : public ::testing::Test {
protected:
    HotKeyManagerTest() {
        auto route = [this](const char* name) {
            return &manager.addRoutedBinding(name, [this, name] { fired.push_back(name); });
        };
        assistant = route("assistant");
        askBar = route("askBar");
        quickPanel = route("quickPanel");
        island = route("island");
        openSettings = route("openSettings");
        screenshot = route("screenshot");
        screenRecording = route("screenRecording");
        microphoneMute = route("microphoneMute");
        assistant->setShortcut(DefaultShortcuts::assistant());
        askBar->setShortcut(DefaultShortcuts::askBar());
        quickPanel->setShortcut(DefaultShortcuts::quickPanel());
        island->setShortcut(DefaultShortcuts::island());
        openSettings->setShortcut(DefaultShortcuts::openSettings());
        for (ShortcutBinding* always : {assistant, askBar, quickPanel, island, openSettings})
            always->setEnabled(true);
        manager.onToggle = [this] { fired.push_back("toggle"); };
        manager.onReminderToggle = [this] { fired.push_back("reminder"); };
        manager.onReminderHoldEnd = [this] { fired.push_back("reminderHoldEnd"); };
        manager.onHoldBegin = [this] { fired.push_back("holdBegin"); };
        manager.onEscape = [this] { fired.push_back("escape"); };
        manager.onForeignInput = [this] { fired.push_back("foreign"); };
    }

    bool keyDown(std::int64_t keyCode, std::uint64_t flags, std::int64_t userData = 0,
                 bool isRepeat = false) {
        return tap.post({KeyEventType::keyDown, keyCode, flags, userData, isRepeat});
    }
    bool keyUp(std::int64_t keyCode, std::uint64_t flags) {
        return tap.post({KeyEventType::keyUp, keyCode, flags, 0, false});
    }
    bool modifier(std::int64_t keyCode, std::uint64_t flagsAfter) {
        return tap.post({KeyEventType::flagsChanged, keyCode, flagsAfter, 0, false});
    }
    void enableReminder() {
        manager.reminderShortcut = DefaultShortcuts::reminder();
        manager.reminderReady = true;
        manager.syncReminderBinding();
    }

    ManualScheduler scheduler;
    platform::KeyEventTapSim tap;
    HotKeyManager manager{tap, scheduler};
    ShortcutBinding* assistant = nullptr;
    ShortcutBinding* askBar = nullptr;
    ShortcutBinding* quickPanel = nullptr;
    ShortcutBinding* island = nullptr;
    ShortcutBinding* openSettings = nullptr;
    ShortcutBinding* screenshot = nullptr;
    ShortcutBinding* screenRecording = nullptr;
    ShortcutBinding* microphoneMute = nullptr;
    std::vector<std::string> fired;
};

TEST_F(HotKeyManagerTest, StartsWithTheDefaultShortcutsAndOnlyTheAlwaysOnBindingsEnabled) {
    EXPECT_EQ(manager.correctSelectionShortcut, DefaultShortcuts::correctSelection());
    EXPECT_EQ(manager.editSelectionShortcut, DefaultShortcuts::editSelection());
    EXPECT_EQ(manager.translateSelectionShortcut, DefaultShortcuts::translateSelection());
    EXPECT_EQ(assistant->shortcut().keyCode, kKeyH);
    EXPECT_EQ(openSettings->shortcut().keyDisplay, "D");
    for (auto* binding : {&manager.recording, assistant, askBar, quickPanel, island, openSettings})
        EXPECT_TRUE(binding->isEnabled());
    for (auto* binding :
         {&manager.translate, &manager.correct, &manager.editSelection, &manager.translateSelection,
          &manager.reminder, screenshot, microphoneMute}) {
        EXPECT_FALSE(binding->isEnabled());
    }
    EXPECT_EQ(screenshot->shortcut(), ShortcutBinding::emptyShortcut())
        << "a routed binding has no shortcut until its router writes one";
    EXPECT_TRUE(manager.reminder.holdsCombo);
    EXPECT_FALSE(manager.translateShortcut.has_value());
    EXPECT_EQ(tap.claimableKeys(), (std::set<ClaimableKey>{{2, kCommandOption},
                                                           {kKeyH, kCommandOption},
                                                           {kKeyC, kCommandOption},
                                                           {34, kCommandOption}}));
}

TEST_F(HotKeyManagerTest, InstallsOneTapAndLogsWhetherItCouldBeMade) {
    testing::LogCapture log("HotKey");
    EXPECT_TRUE(manager.installEventTap());
    EXPECT_TRUE(manager.installEventTap());
    EXPECT_EQ(tap.installCount(), 1);
    EXPECT_EQ(log.messages(), std::vector<std::string>{"Event tap installed"});

    manager.removeEventTap();
    EXPECT_FALSE(tap.isInstalled());
    tap.refuseInstall(true);
    EXPECT_FALSE(manager.installEventTap());
    EXPECT_EQ(log.messages().back(),
              "Failed to create event tap (Accessibility permission likely missing).");
    EXPECT_FALSE(keyDown(kKeyH, kCommandOption)) << "no tap, no shortcut";
    EXPECT_TRUE(fired.empty());
}

TEST_F(HotKeyManagerTest, DisabledTapIsSwitchedBackOn) {
    manager.installEventTap();
    tap.setEnabled(false);
    manager.handleEvent(KeyEventType::tapDisabledByTimeout, 0, 0, 0, false);
    EXPECT_TRUE(tap.isEnabled());
}

TEST_F(HotKeyManagerTest, EscapeGoesToTheInterceptorThenToTheConsumerThenToTheBindings) {
    int consumerAsked = 0;
    bool intercept = true, consume = false;
    manager.escapeInterceptor = [&] { return intercept; };
    manager.shouldConsumeEscape = [&] {
        ++consumerAsked;
        return consume;
    };
    manager.installEventTap();
    EXPECT_TRUE(tap.claimableKeys().contains(ClaimableKey{code::escape, std::nullopt}))
        << "Escape is watched whatever the modifiers";

    EXPECT_TRUE(keyDown(code::escape, 0));
    EXPECT_EQ(consumerAsked, 0);
    EXPECT_TRUE(fired.empty());

    intercept = false;
    consume = true;
    EXPECT_TRUE(keyDown(code::escape, flag::shift));
    EXPECT_EQ(fired, std::vector<std::string>{"escape"});

    consume = false;
    fired.clear();
    EXPECT_FALSE(keyDown(code::escape, 0));
    EXPECT_EQ(fired, std::vector<std::string>{"foreign"});
}

// While the menu keys are claimed, the arrows, Tab and Shift+Tab, Return, keypad Enter and Space
// go to the menu's interceptor first and are taken from the desktop when it takes them; with
// other modifiers, or once given up, they pass on as before. A menu key another program holds
// is no shortcut's refusal.
TEST_F(HotKeyManagerTest, TheMenuKeysGoToTheMenuWhileClaimed) {
    std::vector<std::int64_t> offered;
    bool take = true;
    manager.menuKeyInterceptor = [&](std::int64_t keyCode, std::uint64_t) {
        offered.push_back(keyCode);
        return take;
    };
    tap.takenByOtherApplication({code::space, 0});
    manager.installEventTap();
    const ClaimableKey down{code::downArrow, 0};
    const ClaimableKey backTab{code::tab, flag::shift};
    EXPECT_FALSE(tap.claimableKeys().contains(down));
    EXPECT_FALSE(keyDown(code::downArrow, 0)) << "not claimed: the desktop's";
    EXPECT_TRUE(offered.empty());

    manager.setMenuKeysClaimed(true);
    EXPECT_TRUE(tap.claimableKeys().contains(down));
    EXPECT_TRUE(tap.claimableKeys().contains(backTab));
    EXPECT_TRUE(manager.refusedKeys().get().empty()) << "Space, held elsewhere, is no refusal";
    const struct {
        const char* what;
        std::int64_t keyCode;
        std::uint64_t flags;
        bool offered;
    } keys[] = {
        {"Down", code::downArrow, 0, true},
        {"Up with Caps Lock on", code::upArrow, flag::capsLock, true},
        {"Shift+Tab", code::tab, flag::shift, true},
        {"keypad Enter", code::keypadEnter, 0, true},
        {"Ctrl+Down", code::downArrow, flag::command, false},
        {"Shift+Return", code::returnKey, flag::shift, false},
    };
    for (const auto& key : keys) {
        offered.clear();
        EXPECT_EQ(keyDown(key.keyCode, key.flags), key.offered) << key.what;
        EXPECT_EQ(!offered.empty(), key.offered) << key.what;
    }
    take = false;
    fired.clear();
    EXPECT_FALSE(keyDown(code::returnKey, 0)) << "a key the menu leaves passes on";
    EXPECT_EQ(fired, std::vector<std::string>{"foreign"});

    manager.setMenuKeysClaimed(false);
    EXPECT_FALSE(tap.claimableKeys().contains(down));
    offered.clear();
    EXPECT_FALSE(keyDown(code::downArrow, 0));
    EXPECT_TRUE(offered.empty());
}

TEST_F(HotKeyManagerTest, TaggedEventsMatchBindingsButAreNoForeignInput) {
    manager.installEventTap();
    EXPECT_TRUE(keyDown(kKeyH, kCommandOption, platform::kSyntheticEventTag));
    EXPECT_FALSE(keyDown(kKeyR, 0, platform::kSyntheticEventTag));
    EXPECT_EQ(fired, std::vector<std::string>{"assistant"});

    EXPECT_FALSE(keyDown(kKeyR, 0));
    EXPECT_FALSE(tap.post({KeyEventType::otherMouseDown, 0, 0, 0, false}));
    EXPECT_FALSE(tap.post({KeyEventType::leftMouseDown, 0, 0, platform::kSyntheticEventTag}));
    EXPECT_FALSE(keyUp(kKeyR, 0));
    EXPECT_FALSE(modifier(code::leftShift, flag::shift));
    EXPECT_EQ(fired, (std::vector<std::string>{"assistant", "foreign", "foreign"}));
}

TEST_F(HotKeyManagerTest, EarlierBindingWinsAndRepeatsFireAgain) {
    quickPanel->setShortcut(combo(kKeyH, {HotKeyModifier::option, HotKeyModifier::command}));
    manager.installEventTap();
    EXPECT_TRUE(keyDown(kKeyH, kCommandOption));
    EXPECT_TRUE(keyDown(kKeyH, kCommandOption, 0, /*isRepeat=*/true));
    EXPECT_EQ(fired, (std::vector<std::string>{"assistant", "assistant"}));
    EXPECT_FALSE(keyUp(kKeyH, kCommandOption)) << "the key-up is not the assistant's to claim";
}

TEST_F(HotKeyManagerTest, RoutedBindingsComeAfterDictationsOwnAndBeforeTheReminder) {
    enableReminder();
    const auto reminderFlags = flag::control | flag::option | flag::command;
    screenshot->update(DefaultShortcuts::reminder());
    manager.recording.setShortcut(combo(kKeyC, {HotKeyModifier::shift}));
    screenRecording->update(combo(kKeyC, {HotKeyModifier::shift}));
    manager.installEventTap();

    EXPECT_TRUE(keyDown(kKeyR, reminderFlags));
    EXPECT_TRUE(keyDown(kKeyC, flag::shift));
    EXPECT_EQ(fired, (std::vector<std::string>{"screenshot", "toggle"}));

    // A routed action fires once at the start of a hold of its modifier, and not at its end.
    fired.clear();
    microphoneMute->update(
        Shortcut{ShortcutMode::hold, -1, {}, "", HotKeyModifier::option, ModifierSide::right});
    modifier(code::rightOption, flag::option);
    scheduler.advanceBy(seconds(0.5));
    modifier(code::rightOption, 0);
    EXPECT_EQ(fired, std::vector<std::string>{"microphoneMute"});
}

TEST_F(HotKeyManagerTest, ReminderHoldsItsCombinationAndClaimsItsKeyUp) {
    enableReminder();
    manager.installEventTap();
    const auto reminderFlags = flag::control | flag::option | flag::command;
    EXPECT_TRUE(tap.claimableKeys().contains(ClaimableKey{kKeyR, reminderFlags}));
    EXPECT_TRUE(keyDown(kKeyR, reminderFlags));
    scheduler.advanceBy(seconds(0.3));
    EXPECT_TRUE(keyDown(kKeyR, reminderFlags, 0, /*isRepeat=*/true));
    scheduler.advanceBy(seconds(0.3));
    EXPECT_TRUE(keyUp(kKeyR, reminderFlags));
    EXPECT_EQ(fired, (std::vector<std::string>{"reminder", "reminderHoldEnd"}));
}

TEST_F(HotKeyManagerTest, ModifierGesturesAreNeverSwallowedAndAnyKeyBreaksThem) {
    manager.installEventTap();
    // The recording binding starts as a double tap of Command on either side.
    EXPECT_FALSE(modifier(code::leftCommand, flag::command));
    modifier(code::leftCommand, 0);
    keyDown(kKeyC, flag::command);  // Command, C, Command
    scheduler.advanceBy(seconds(0.1));
    EXPECT_FALSE(modifier(code::leftCommand, flag::command));
    modifier(code::leftCommand, 0);
    EXPECT_EQ(fired, std::vector<std::string>{"foreign"});

    scheduler.advanceBy(seconds(0.1));
    EXPECT_FALSE(modifier(code::rightCommand, flag::command)) << "completes the double tap";
    EXPECT_EQ(fired.back(), "toggle");

    manager.recording.setShortcut(
        Shortcut{ShortcutMode::hold, -1, {}, "", HotKeyModifier::command, ModifierSide::either});
    fired.clear();
    modifier(code::leftCommand, flag::command);
    scheduler.advanceBy(seconds(0.2));
    keyDown(kKeyC, flag::command);  // Ctrl-C during the grace time
    scheduler.advanceBy(seconds(0.5));
    EXPECT_EQ(fired, std::vector<std::string>{"foreign"}) << "no hold began";
}

TEST_F(HotKeyManagerTest, SyncOperationsFollowShortcutsAndReadiness) {
    manager.onTranslateToggle = [this] { fired.push_back("translate"); };
    manager.installEventTap();
    manager.translateShortcut = combo(kKeyC, {HotKeyModifier::shift, HotKeyModifier::command});
    manager.syncTranslateBinding();
    EXPECT_FALSE(manager.translate.isEnabled()) << "the model is not ready";
    manager.translateModelReady = true;
    manager.syncTranslateBinding();
    EXPECT_TRUE(tap.claimableKeys().contains(ClaimableKey{kKeyC, flag::shift | flag::command}));
    EXPECT_TRUE(keyDown(kKeyC, flag::shift | flag::command));
    EXPECT_EQ(fired, std::vector<std::string>{"translate"});

    manager.translateShortcut.reset();
    manager.syncTranslateBinding();
    EXPECT_EQ(manager.translate.shortcut(), ShortcutBinding::emptyShortcut());
    EXPECT_FALSE(tap.claimableKeys().contains(ClaimableKey{kKeyC, flag::shift | flag::command}));

    manager.correctSelectionShortcut = combo(kKeyR, {HotKeyModifier::command});
    manager.correctSelectionEnabled = true;
    manager.syncCorrectSelectionBinding();
    EXPECT_FALSE(manager.correct.isEnabled());
    manager.correctModelReady = true;
    manager.syncCorrectSelectionBinding();
    EXPECT_TRUE(manager.correct.isEnabled());
    EXPECT_EQ(manager.correct.shortcut(), manager.correctSelectionShortcut);

    screenshot->update(combo(kKeyR, {HotKeyModifier::option}));
    EXPECT_TRUE(keyDown(kKeyR, flag::option));
    EXPECT_EQ(fired.back(), "screenshot");
}

TEST_F(HotKeyManagerTest, CombinationHeldByAnotherApplicationIsLoggedOnce) {
    testing::LogCapture log("HotKey");
    const ClaimableKey screenshotKey{kKeyR, flag::shift | flag::command};
    tap.takenByOtherApplication(screenshotKey);
    manager.installEventTap();
    screenshot->update(combo(kKeyR, {HotKeyModifier::shift, HotKeyModifier::command}));
    screenRecording->update(combo(kKeyC, {HotKeyModifier::shift, HotKeyModifier::command}));
    EXPECT_EQ(log.messages(), (std::vector<std::string>{
                                  "Event tap installed",
                                  "The screenshot shortcut can't be used: held by another "
                                  "application.",
                              }));
    EXPECT_FALSE(tap.claimableKeys().contains(screenshotKey));
    EXPECT_TRUE(tap.claimableKeys().contains(ClaimableKey{kKeyC, flag::shift | flag::command}));
}

// An older copy of the program held the island's shortcut and Escape while this one installed
// its tap; asked again once that copy has gone, the manager takes them and stops reporting them.
TEST_F(HotKeyManagerTest, KeysRefusedAtInstallAreTakenWhenAskedAgainOnceLetGo) {
    testing::LogCapture log("HotKey");
    const ClaimableKey islandKey{34, kCommandOption};
    const ClaimableKey escapeKey{code::escape, std::nullopt};
    tap.takenByOtherApplication(islandKey);
    tap.takenByOtherApplication({code::escape, 0});
    manager.escapeInterceptor = [] { return false; };
    manager.installEventTap();
    ASSERT_EQ(manager.refusedKeys().get().size(), 2u);
    EXPECT_FALSE(keyDown(34, kCommandOption)) << "the island's key-down still reaches the holder";
    EXPECT_EQ(fired, (std::vector<std::string>{"island"}));

    // Asked while the holder keeps them: nothing changes, nothing is logged again.
    log.clear();
    manager.claimRefusedKeysAgain();
    EXPECT_EQ(manager.refusedKeys().get().size(), 2u);
    EXPECT_TRUE(log.messages().empty());

    tap.letGoByOtherApplication(islandKey);
    tap.letGoByOtherApplication({code::escape, 0});
    manager.claimRefusedKeysAgain();
    EXPECT_TRUE(manager.refusedKeys().get().empty());
    EXPECT_TRUE(tap.claimableKeys().contains(islandKey));
    EXPECT_TRUE(tap.claimableKeys().contains(escapeKey));
    EXPECT_EQ(log.messages(), (std::vector<std::string>{
                                  "The island shortcut can be used again.",
                                  "Escape is kept from other applications again.",
                              }));
    EXPECT_TRUE(keyDown(34, kCommandOption)) << "the island's key-down is the program's now";
    EXPECT_EQ(fired, (std::vector<std::string>{"island", "island"}));

    log.clear();
    manager.claimRefusedKeysAgain();
    EXPECT_TRUE(log.messages().empty()) << "with nothing refused there is nothing to ask for";
}

// A shortcut recorded on another layout: the keyboard's layout changes to one without its key
// and back, and the refusals follow each change without a change of the bindings.
TEST_F(HotKeyManagerTest, RefusalsFollowAChangeOfKeyboardLayout) {
    testing::LogCapture log("HotKey");
    constexpr std::int64_t kGermanOe = 0x1002f;
    screenshot->update(combo(kGermanOe, {HotKeyModifier::command}));
    manager.installEventTap();
    ASSERT_TRUE(manager.refusedKeys().get().empty());

    tap.setMissingFromLayout({kGermanOe});
    tap.changeKeyboard();
    EXPECT_EQ(manager.refusedKeys().get(),
              (std::vector<platform::UnclaimableKey>{
                  {{kGermanOe, flag::command},
                   "this keyboard layout has no such key",
                   platform::UnclaimableReason::notOnThisLayout}}));

    tap.setMissingFromLayout({});
    tap.changeKeyboard();
    EXPECT_TRUE(manager.refusedKeys().get().empty());
    EXPECT_TRUE(keyDown(kGermanOe, flag::command));
    EXPECT_EQ(log.messages(), (std::vector<std::string>{
                                  "Event tap installed",
                                  "The screenshot shortcut can't be used: this keyboard layout "
                                  "has no such key.",
                                  "The screenshot shortcut can be used again.",
                              }));
}

}  // namespace
}  // namespace korvane
