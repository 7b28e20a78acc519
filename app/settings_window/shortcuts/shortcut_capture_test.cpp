#include "app/settings_window/shortcuts/shortcut_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/notification_center.h"
#include "platform/input/key_codes.h"
#include "platform/sim/input/event_monitors_sim.h"

namespace korvane {
namespace {

using platform::MonitoredEvent;
using platform::MonitoredEventType;
namespace flag = platform::modifier_flag;

MonitoredEvent key(std::int64_t code, std::uint64_t flags = 0, std::string characters = "") {
    return {.type = MonitoredEventType::keyDown,
            .keyCode = code,
            .modifierFlags = flags,
            .charactersIgnoringModifiers = std::move(characters)};
}

// A capture over the simulated windows, counting the notices the hot keys hear.
struct CaptureFixture {
    CaptureFixture() {
        begins = notifications.observe(kShortcutCaptureDidBegin,
                                       [this](const Notification&) { ++began; });
        ends =
            notifications.observe(kShortcutCaptureDidEnd, [this](const Notification&) { ++ended; });
    }

    bool start(ShortcutCaptureKind kind) {
        return capture->start(
            kind, [this] { return shortcut; }, [this](const Shortcut& s) { shortcut = s; },
            [this] { ++endings; });
    }

    platform::EventMonitorsSim monitors;
    NotificationCenter notifications;
    Subscription begins;
    Subscription ends;
    int began = 0;
    int ended = 0;
    int endings = 0;
    Shortcut shortcut = Shortcut::doubleTapCommand();
    std::unique_ptr<ShortcutCapture> capture =
        std::make_unique<ShortcutCapture>(ShortcutCaptureEnvironment{monitors, notifications});
};

TEST(ShortcutCapture, AKeyComboIsTakenWholeAndSwallowed) {
    CaptureFixture f;
    ASSERT_TRUE(f.start(ShortcutCaptureKind::keyCombo));
    EXPECT_EQ(f.began, 1);
    // A modifier alone waits and still reaches the window.
    EXPECT_TRUE(f.monitors.sendToOwnWindow(key(platform::key_code::leftCommand, flag::command)));
    EXPECT_TRUE(f.capture->capturing());
    // Ctrl+Alt+K.
    EXPECT_FALSE(f.monitors.sendToOwnWindow(key(40, flag::command | flag::option, "k")));
    EXPECT_FALSE(f.capture->capturing());
    EXPECT_EQ(f.shortcut.mode, ShortcutMode::keyCombo);
    EXPECT_EQ(f.shortcut.keyCode, 40);
    EXPECT_EQ(f.shortcut.modifiers,
              (std::vector<HotKeyModifier>{HotKeyModifier::option, HotKeyModifier::command}));
    EXPECT_EQ(f.shortcut.keyDisplay, "K");
    EXPECT_EQ(f.shortcut.doubleTapModifier, Shortcut::doubleTapCommand().doubleTapModifier)
        << "the trigger modifier stays";
    EXPECT_EQ(f.ended, 1);
    EXPECT_EQ(f.endings, 1);
    // After the capture keys reach the window again.
    EXPECT_TRUE(f.monitors.sendToOwnWindow(key(40, flag::command, "k")));
}

TEST(ShortcutCapture, EscapeAStopOrTheEndOfTheCaptureChangeNothingAndEndOnce) {
    // Escape, a second click, and the view going away.
    for (int how = 0; how < 3; ++how) {
        auto f = std::make_unique<CaptureFixture>();
        const Shortcut before = f->shortcut;
        ASSERT_TRUE(
            f->start(how == 0 ? ShortcutCaptureKind::keyCombo : ShortcutCaptureKind::modifier));
        if (how == 0)
            EXPECT_FALSE(f->monitors.sendToOwnWindow(key(platform::key_code::escape)));
        else if (how == 1)
            f->capture->stop();
        else
            f->capture.reset();  // the editor went away mid-capture
        EXPECT_EQ(f->shortcut, before) << how;
        EXPECT_EQ(f->ended, 1) << how;
        EXPECT_EQ(f->monitors.monitorCount(), 0) << how;
    }
}

TEST(ShortcutCapture, AModifierCaptureTakesTheFirstModifierKeyWithItsSide) {
    CaptureFixture f;
    f.shortcut.mode = ShortcutMode::hold;
    f.shortcut.keyCode = 40;
    ASSERT_TRUE(f.start(ShortcutCaptureKind::modifier));
    // A letter and Caps Lock change nothing and are swallowed.
    EXPECT_FALSE(f.monitors.sendToOwnWindow(key(0, 0, "a")));
    EXPECT_FALSE(f.monitors.sendToOwnWindow(key(57, flag::capsLock)));
    EXPECT_TRUE(f.capture->capturing());
    EXPECT_FALSE(f.monitors.sendToOwnWindow(key(platform::key_code::rightOption, flag::option)));
    EXPECT_EQ(f.shortcut.doubleTapModifier, HotKeyModifier::option);
    EXPECT_EQ(f.shortcut.doubleTapSide, ModifierSide::right);
    EXPECT_EQ(f.shortcut.mode, ShortcutMode::hold) << "only the trigger changes";
    EXPECT_EQ(f.shortcut.keyCode, 40);
    EXPECT_FALSE(f.capture->capturing());
}

TEST(ShortcutCapture, KeysWithoutModifiersAreTakenAsTheyAre) {
    const struct {
        std::int64_t code;
        const char* characters;
        const char* display;
    } cases[] = {{51, "", "Delete"}, {49, " ", "Space"}, {96, "", "F5"}};
    for (const auto& c : cases) {
        const auto step = shortcutCaptureStep(ShortcutCaptureKind::keyCombo, Shortcut{},
                                              key(c.code, 0, c.characters));
        ASSERT_TRUE(step.captured) << c.code;
        EXPECT_TRUE(step.captured->modifiers.empty());
        EXPECT_EQ(step.captured->keyDisplay, Shortcut::keyName(c.code, std::nullopt)) << c.code;
    }
}

// Print, Scroll Lock and the other keys beyond the ANSI rows have only a number for a code: they
// are recorded under the name the desktop gives them, never as "Key 65643".
TEST(ShortcutCapture, AKeyBeyondTheAnsiRowsIsRecordedUnderTheDesktopsName) {
    MonitoredEvent print = key(0x10000 + 107, flag::command);
    print.keyName = "Print";
    const auto step = shortcutCaptureStep(ShortcutCaptureKind::keyCombo, Shortcut{}, print);
    ASSERT_TRUE(step.captured);
    EXPECT_EQ(step.captured->keyCode, 0x10000 + 107);
    EXPECT_EQ(step.captured->keyDisplay, "Print");
    EXPECT_EQ(step.captured->text(), "Ctrl+Print");
}

// Whatever text a key event carries, the recorded shortcut is one the settings read back: a key
// text or name they would refuse is not stored as the key's name.
TEST(ShortcutCapture, ARecordedShortcutAlwaysReadsBack) {
    const std::string hostile[] = {std::string(1 << 20, 'k'), "\x1b",   "\r\n",   "\a",
                                   std::string(1, '\0'),      "\u202E", "k\u202E"};
    for (const std::string& text : hostile) {
        MonitoredEvent pressed = key(0x10000 + 107, flag::command, text);
        pressed.keyName = text;
        const auto step = shortcutCaptureStep(ShortcutCaptureKind::keyCombo, Shortcut{}, pressed);
        ASSERT_TRUE(step.captured);
        const auto read = shortcutFromJson(toJson(*step.captured));
        ASSERT_TRUE(read.ok()) << step.captured->keyDisplay.substr(0, 40);
        EXPECT_EQ(*read, *step.captured);
        EXPECT_EQ(read->text(), "Ctrl+Key 65643");
    }
}

TEST(ShortcutCapture, WithoutAWayToWatchKeysNothingStartsAndTheHotKeysComeBack) {
    CaptureFixture f;
    f.monitors.refuseMonitors(true);
    EXPECT_FALSE(f.start(ShortcutCaptureKind::keyCombo));
    EXPECT_FALSE(f.capture->capturing());
    EXPECT_EQ(f.began, f.ended);
}

}  // namespace
}  // namespace korvane
