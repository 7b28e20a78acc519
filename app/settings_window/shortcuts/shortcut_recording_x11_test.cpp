// Shortcuts recorded and fired on a private X server, as the user records them: every key of a
// 105-key keyboard and the media keys, pressed through XTest into the recorder of a focused
// window of the program's, with Shift+Ctrl, Alt or Super, and with Ctrl while Caps Lock or Num
// Lock is on; each recorded shortcut is then handed to the hot keys over the real key tap, which
// must claim it, fire it and keep it from the focused window. So are shortcuts recorded on every
// key of the main block in layouts whose first group is not Latin. A shortcut the tap cannot take
// is said so in the editor where it is recorded. Shortcuts recorded on one layout are kept as
// recorded through a start on another that lacks their keys, and fire again once it is back.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/settings_window/shortcuts/shortcut_capture.h"
#include "app/settings_window/shortcuts/shortcut_row_model.h"
#include "app/settings_window/shortcuts/shortcut_settings_view_model.h"
#include "app/settings_window/shortcuts/shortcut_well_model.h"
#include "app/shortcuts/placed_shortcut_keys.h"
#include "app/shortcuts/shortcut_router.h"
#include "core/notification_center.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/log_capture.h"
#include "dictation/hotkeys/hot_key_manager.h"
#include "platform/input/event_monitors.h"
#include "platform/input/key_codes.h"
#include "platform/linux/input/event_monitors_x11.h"
#include "platform/linux/input/key_event_tap_x11.h"
#include "platform/linux/input/x11_key_mapping.h"
#include "platform/linux/x11/x11_input_connection.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/x11/keyboard_layout.h"
#include "settings/app_settings.h"
#include "settings/shortcuts/assistant_panel_action.h"
#include "settings/shortcuts/shortcut_storage.h"
#include "settings/shortcuts/shortcut_table.h"
#include "settings/storage/json_data.h"
#include "settings/testing/settings_fixture.h"

// After GoogleTest and Qt: Xlib's macros (None, Bool) would rewrite their names.
#include <X11/XF86keysym.h>
#include <X11/keysym.h>

#include "platform/testing/x11/x11_test_input.h"

namespace korvane {
namespace {

using platform::MonitoredEvent;
using platform::MonitoredEventType;
using platform::testing::X11TestInput;

// A key as the user finds it on the keyboard: the symbol on its first level, the cap the
// recorded shortcut shows for it, and its code on the ANSI keyboard (none for a key without a
// place there, which keeps a code of its own).
struct KeyboardKey {
    unsigned long keysym;
    const char* cap;
    std::optional<std::int64_t> code;
};

// Every key of a 105-key PC keyboard but the modifiers, the two locks and Escape (which ends a
// recording), then the media keys.
// clang-format off
const std::vector<KeyboardKey> kKeyboard = {
    {XK_F1, "F1", 122}, {XK_F2, "F2", 120}, {XK_F3, "F3", 99}, {XK_F4, "F4", 118},
    {XK_F5, "F5", 96}, {XK_F6, "F6", 97}, {XK_F7, "F7", 98}, {XK_F8, "F8", 100},
    {XK_F9, "F9", 101}, {XK_F10, "F10", 109}, {XK_F11, "F11", 103}, {XK_F12, "F12", 111},
    {XK_Print, "Print", {}}, {XK_Scroll_Lock, "Scroll Lock", {}}, {XK_Pause, "Pause", {}},
    {XK_grave, "`", 50}, {XK_1, "1", 18}, {XK_2, "2", 19}, {XK_3, "3", 20}, {XK_4, "4", 21},
    {XK_5, "5", 23}, {XK_6, "6", 22}, {XK_7, "7", 26}, {XK_8, "8", 28}, {XK_9, "9", 25},
    {XK_0, "0", 29}, {XK_minus, "-", 27}, {XK_equal, "=", 24}, {XK_BackSpace, "Backspace", 51},
    {XK_Tab, "Tab", 48}, {XK_q, "Q", 12}, {XK_w, "W", 13}, {XK_e, "E", 14}, {XK_r, "R", 15},
    {XK_t, "T", 17}, {XK_y, "Y", 16}, {XK_u, "U", 32}, {XK_i, "I", 34}, {XK_o, "O", 31},
    {XK_p, "P", 35}, {XK_bracketleft, "[", 33}, {XK_bracketright, "]", 30},
    {XK_backslash, "\\", 42},
    {XK_a, "A", 0}, {XK_s, "S", 1}, {XK_d, "D", 2}, {XK_f, "F", 3}, {XK_g, "G", 5},
    {XK_h, "H", 4}, {XK_j, "J", 38}, {XK_k, "K", 40}, {XK_l, "L", 37},
    {XK_semicolon, ";", 41}, {XK_apostrophe, "'", 39}, {XK_Return, "Enter", 36},
    {XK_less, "<", 10}, {XK_z, "Z", 6}, {XK_x, "X", 7}, {XK_c, "C", 8}, {XK_v, "V", 9},
    {XK_b, "B", 11}, {XK_n, "N", 45}, {XK_m, "M", 46}, {XK_comma, ",", 43},
    {XK_period, ".", 47}, {XK_slash, "/", 44},
    {XK_space, "Space", 49}, {XK_Menu, "Menu", {}},
    {XK_Insert, "Insert", 114}, {XK_Home, "Home", 115}, {XK_Prior, "Page Up", 116},
    {XK_Delete, "Delete", 117}, {XK_End, "End", 119}, {XK_Next, "Page Down", 121},
    {XK_Left, "\u2190", 123}, {XK_Right, "\u2192", 124}, {XK_Up, "\u2191", 126},
    {XK_Down, "\u2193", 125},
    {XK_KP_Divide, "KP /", 75}, {XK_KP_Multiply, "KP *", 67}, {XK_KP_Subtract, "KP -", 78},
    {XK_KP_Home, "KP 7", 89}, {XK_KP_Up, "KP 8", 91}, {XK_KP_Prior, "KP 9", 92},
    {XK_KP_Add, "KP +", 69}, {XK_KP_Left, "KP 4", 86}, {XK_KP_Begin, "KP 5", 87},
    {XK_KP_Right, "KP 6", 88}, {XK_KP_End, "KP 1", 83}, {XK_KP_Down, "KP 2", 84},
    {XK_KP_Next, "KP 3", 85}, {XK_KP_Enter, "KP Enter", 76}, {XK_KP_Insert, "KP 0", 82},
    {XK_KP_Delete, "KP .", 65},
    {XF86XK_AudioMute, "AudioMute", 74}, {XF86XK_AudioLowerVolume, "AudioLowerVolume", 73},
    {XF86XK_AudioRaiseVolume, "AudioRaiseVolume", 72}, {XF86XK_AudioPlay, "AudioPlay", {}},
    {XF86XK_AudioStop, "AudioStop", {}}, {XF86XK_AudioPrev, "AudioPrev", {}},
    {XF86XK_AudioNext, "AudioNext", {}},
};
// clang-format on

// The modifiers held around each key, and the lock that is on meanwhile.
struct Chord {
    const char* name;
    std::vector<unsigned long> held;
    unsigned long lock;
    std::vector<HotKeyModifier> modifiers;
};

const std::vector<Chord> kChords = {
    {"Shift+Ctrl", {XK_Shift_L, XK_Control_L}, 0, {HotKeyModifier::shift, HotKeyModifier::command}},
    {"Alt", {XK_Alt_L}, 0, {HotKeyModifier::option}},
    {"Super", {XK_Super_L}, 0, {HotKeyModifier::control}},
    {"Ctrl with Caps Lock on", {XK_Control_L}, XK_Caps_Lock, {HotKeyModifier::command}},
    {"Ctrl with Num Lock on", {XK_Control_L}, XK_Num_Lock, {HotKeyModifier::command}},
};

// A focused window of the program's, the recorder over its key monitor, and the hot keys over
// the key tap of the same X server, with the keyboard typed as the program's XTest devices.
class ShortcutRecordingX11Test : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string problem = platform::testing::guiApplicationOnPrivateDisplay();
        ASSERT_TRUE(problem.empty()) << problem;
        const std::string display = platform::testing::processDisplay().name();
        input = std::make_unique<X11TestInput>(display, X11TestInput::Source::program);
        connection = platform::X11InputConnection::open(display);
        ASSERT_TRUE(connection && input->display());
        monitors = std::make_unique<platform::EventMonitorsX11>(connection.get());
        tap = std::make_unique<platform::KeyEventTapX11>(connection.get());
        window = std::make_unique<QWindow>();
        window->setGeometry(100, 100, 200, 100);
        window->show();
        window->requestActivate();
        ASSERT_TRUE(platform::testing::processEventsUntil(
            [&] { return QGuiApplication::focusWindow() == window.get(); }));
    }

    // Presses `key` with the chord's modifiers held.
    void press(const Chord& chord, int keycode) {
        for (const unsigned long modifier : chord.held)
            input->press(modifier);
        input->tapKeycode(keycode);
        for (auto modifier = chord.held.rbegin(); modifier != chord.held.rend(); ++modifier)
            input->release(*modifier);
    }

    // Presses each of `keycodes` with the chord's modifiers held, then Escape, which no shortcut
    // claims, as a marker: the X server keeps the keys' order, so every key before it has fired or
    // reached the window once the marker has. The keys that reached the focused window, the
    // marker last (the chord's modifiers, which reach it too, left out); none when the marker
    // never came.
    std::optional<std::vector<MonitoredEvent>> pressAll(const Chord& chord,
                                                        const std::vector<int>& keycodes) {
        std::vector<MonitoredEvent> reached;
        auto watch = monitors->addLocalMonitor(platform::maskOf(MonitoredEventType::keyDown),
                                               [&](const MonitoredEvent& event) {
                                                   if (!modifierKey(event.keyCode))
                                                       reached.push_back(event);
                                                   return true;
                                               });
        if (!watch)
            return std::nullopt;
        for (const int keycode : keycodes)
            press(chord, keycode);
        input->tap(XK_Escape);
        if (!platform::testing::processEventsUntil([&] {
                return !reached.empty() && reached.back().keyCode == platform::key_code::escape;
            }))
            return std::nullopt;
        return reached;
    }

    // Turns a lock on or off, as the user does before clicking the recorder: its key has reached
    // the window before anything is recorded.
    void toggle(unsigned long lock) {
        bool pressed = false;
        auto watch = monitors->addLocalMonitor(platform::maskOf(MonitoredEventType::keyDown),
                                               [&](const MonitoredEvent&) {
                                                   pressed = true;
                                                   return true;
                                               });
        ASSERT_TRUE(watch);
        input->tap(lock);
        ASSERT_TRUE(platform::testing::processEventsUntil([&] { return pressed; }));
    }

    // Records the chord on `keycode` in the recorder, as a click on the recorder and the keys
    // pressed do.
    std::optional<Shortcut> record(const Chord& chord, int keycode) {
        ShortcutCapture capture({*monitors, notifications});
        std::optional<Shortcut> recorded;
        bool ended = false;
        const bool started = capture.start(
            ShortcutCaptureKind::keyCombo, [] { return Shortcut::doubleTapCommand(); },
            [&](const Shortcut& shortcut) { recorded = shortcut; }, [&] { ended = true; });
        EXPECT_TRUE(started);
        press(chord, keycode);
        platform::testing::processEventsUntil([&] { return ended; });
        return recorded;
    }

    std::unique_ptr<X11TestInput> input;
    std::unique_ptr<platform::X11InputConnection> connection;
    std::unique_ptr<platform::EventMonitorsX11> monitors;
    std::unique_ptr<platform::KeyEventTapX11> tap;
    NotificationCenter notifications;
    ManualScheduler scheduler;
    // Made once the application is.
    std::unique_ptr<QWindow> window;
};

TEST_F(ShortcutRecordingX11Test, EveryKeyRecordedWithAnyModifiersOrLocksIsClaimedAndFires) {
    std::vector<int> keycodes;
    for (const KeyboardKey& key : kKeyboard) {
        keycodes.push_back(input->keycodeOf(key.keysym));
        ASSERT_NE(keycodes.back(), 0) << key.cap << ": the keyboard has no such key";
    }
    // The code each key was first recorded under.
    std::map<int, std::int64_t> codeOfKey;
    for (const Chord& chord : kChords) {
        SCOPED_TRACE(chord.name);
        if (chord.lock)
            toggle(chord.lock);

        std::vector<Shortcut> recorded;
        for (std::size_t i = 0; i < kKeyboard.size(); ++i) {
            const KeyboardKey& key = kKeyboard[i];
            SCOPED_TRACE(key.cap);
            const std::optional<Shortcut> shortcut = record(chord, keycodes[i]);
            ASSERT_TRUE(shortcut) << "nothing was recorded";
            EXPECT_EQ(shortcut->mode, ShortcutMode::keyCombo);
            EXPECT_EQ(shortcut->modifiers.size(), chord.modifiers.size());
            for (const HotKeyModifier modifier : chord.modifiers)
                EXPECT_NE(
                    std::find(shortcut->modifiers.begin(), shortcut->modifiers.end(), modifier),
                    shortcut->modifiers.end());
            const std::vector<std::string> caps = shortcut->keycaps();
            ASSERT_FALSE(caps.empty());
            EXPECT_EQ(caps.back(), key.cap) << "the cap shows the key, not what it typed";
            if (key.code) {
                EXPECT_EQ(shortcut->keyCode, *key.code);
            } else {
                EXPECT_GE(shortcut->keyCode, 0x10000) << "no ANSI key stands for it";
            }
            // One key has one code whatever modifiers and locks are down.
            const auto first = codeOfKey.emplace(keycodes[i], shortcut->keyCode).first;
            EXPECT_EQ(shortcut->keyCode, first->second);
            recorded.push_back(*shortcut);
        }

        // Handed to the hot keys, every one is claimed and fires, kept from the focused window.
        testing::LogCapture log("HotKey");
        HotKeyManager hotKeys(*tap, scheduler);
        std::vector<int> fired;
        for (std::size_t i = 0; i < recorded.size(); ++i) {
            hotKeys
                .addRoutedBinding(kKeyboard[i].cap,
                                  [&fired, i] { fired.push_back(static_cast<int>(i)); })
                .update(recorded[i]);
        }
        ASSERT_TRUE(hotKeys.installEventTap());
        for (const auto& line : log.lines())
            EXPECT_NE(line.level, LogLevel::Error) << line.message;
        const auto reachedTheWindow = pressAll(chord, keycodes);
        ASSERT_TRUE(reachedTheWindow);
        std::string silent;
        for (std::size_t i = 0; i < kKeyboard.size(); ++i) {
            if (std::find(fired.begin(), fired.end(), static_cast<int>(i)) == fired.end())
                silent += std::string(" ") + kKeyboard[i].cap;
        }
        EXPECT_EQ(silent, "") << "these shortcuts did not fire";
        EXPECT_EQ(fired.size(), kKeyboard.size()) << "each fires once";
        EXPECT_EQ(reachedTheWindow->size(), 1u) << "a claimed shortcut reached the focused window";
        hotKeys.removeEventTap();

        if (chord.lock)
            toggle(chord.lock);
    }
}

// On each layout Ctrl with every key of the main block is recorded, and each shortcut fires on its
// own key alone, though a layout whose first group is not Latin puts a Latin symbol of its own
// ("." on a Russian keyboard's "/" key) on another key than the Latin group does. Where that
// group is US English, first or second, each key records the cap and the code it records on the
// US layout alone.
TEST_F(ShortcutRecordingX11Test, OnEveryLayoutARecordedShortcutFiresOnlyOnItsKey) {
    const std::string display = platform::testing::processDisplay().name();
    const platform::testing::KeyboardLayoutRestored restored(display);
    // The X keycodes (evdev's) of the digit row, the three letter rows and the key beside the
    // left Shift, without Backspace, Tab, Return and the modifiers.
    std::vector<int> keycodes;
    for (int keycode = 10; keycode <= 61; ++keycode) {
        if (keycode != 22 && keycode != 23 && keycode != 36 && keycode != 37 && keycode != 50)
            keycodes.push_back(keycode);
    }
    keycodes.push_back(94);
    const Chord ctrl{"Ctrl", {XK_Control_L}, 0, {HotKeyModifier::command}};
    std::map<int, Shortcut> recordedOnUs;
    for (const std::string layouts :
         {"us", "de", "fr", "ru,us", "us,ru", "ua,us", "gr,us", "il,us", "th,us", "ara,us"}) {
        SCOPED_TRACE(layouts);
        ASSERT_TRUE(platform::testing::setKeyboardLayout(display, layouts));
        const bool latinGroupIsUs = layouts.starts_with("us") || layouts.ends_with(",us");

        std::vector<Shortcut> recorded;
        for (const int keycode : keycodes) {
            SCOPED_TRACE("X keycode " + std::to_string(keycode));
            const std::optional<Shortcut> shortcut = record(ctrl, keycode);
            ASSERT_TRUE(shortcut) << "nothing was recorded";
            recorded.push_back(*shortcut);
            if (layouts == "us") {
                recordedOnUs.emplace(keycode, *shortcut);
            } else if (latinGroupIsUs && keycode != 94) {
                // The key beside the left Shift has no US English symbol of its own: it types
                // what the other group puts there.
                EXPECT_EQ(shortcut->keycaps(), recordedOnUs.at(keycode).keycaps());
                EXPECT_EQ(shortcut->keyCode, recordedOnUs.at(keycode).keyCode);
            }
        }

        HotKeyManager hotKeys(*tap, scheduler);
        std::vector<std::size_t> fired;
        for (std::size_t i = 0; i < recorded.size(); ++i) {
            hotKeys
                .addRoutedBinding(std::to_string(keycodes[i]), [&fired, i] { fired.push_back(i); })
                .update(recorded[i]);
        }
        ASSERT_TRUE(hotKeys.installEventTap());
        const auto reachedTheWindow = pressAll(ctrl, keycodes);
        ASSERT_TRUE(reachedTheWindow);
        std::vector<std::size_t> eachOnItsKey(keycodes.size());
        for (std::size_t i = 0; i < eachOnItsKey.size(); ++i)
            eachOnItsKey[i] = i;
        EXPECT_EQ(fired, eachOnItsKey) << "each shortcut fires once, on its own key";
        EXPECT_EQ(reachedTheWindow->size(), 1u) << "a claimed shortcut reached the focused window";
        hotKeys.removeEventTap();
    }
}

// Recorded on a German or French layout, Ctrl with a key whose symbol no key of a Russian and US
// layout types (Ö, &) is stored under a code of the key's own. A start on ru,us writes none of
// the shortcuts over (it once read Ctrl+Ö as Ctrl+;, stored that, and refused it back on German);
// the settings show such a one as recorded, unavailable on this keyboard layout, and it fires on
// no key. Once the first layout is back, every shortcut fires again on its own key, and the
// settings call it available.
TEST_F(ShortcutRecordingX11Test, AShortcutOfAnotherLayoutIsKeptAndFiresOnceThatLayoutIsBack) {
    const std::string display = platform::testing::processDisplay().name();
    const platform::testing::KeyboardLayoutRestored restored(display);
    // The digit row, the three letter rows and the key beside the left Shift, as above.
    std::vector<int> keycodes;
    for (int keycode = 10; keycode <= 61; ++keycode) {
        if (keycode != 22 && keycode != 23 && keycode != 36 && keycode != 37 && keycode != 50)
            keycodes.push_back(keycode);
    }
    keycodes.push_back(94);
    const Chord ctrl{"Ctrl", {XK_Control_L}, 0, {HotKeyModifier::command}};
    for (const std::string layout : {"de", "fr"}) {
        SCOPED_TRACE(layout);
        ASSERT_TRUE(platform::testing::setKeyboardLayout(display, layout));
        std::vector<Shortcut> recorded;
        std::vector<Shortcut> ownCoded;
        for (const int keycode : keycodes) {
            const std::optional<Shortcut> shortcut = record(ctrl, keycode);
            ASSERT_TRUE(shortcut) << "nothing was recorded on X keycode " << keycode;
            recorded.push_back(*shortcut);
            if (shortcut->keyCode >= platform::kX11OnlyKeyCodeBase)
                ownCoded.push_back(*shortcut);
        }
        ASSERT_FALSE(ownCoded.empty()) << "every key has a symbol of the ANSI keyboard";

        // Each shortcut under a code of its key's own is stored as the user's: the color
        // picker's first, which the settings window shows, then the other owners' and the
        // assistant panel's.
        platform::PlistDictionary stored;
        std::map<ShortcutOwner::Kind, Shortcut> owners;
        PanelShortcuts panel;
        std::vector<const ShortcutEntry*> entries{
            &shortcutEntry(ShortcutOwner::Kind::colorPicker)};
        for (const ShortcutEntry& entry : shortcutTable()) {
            if (entry.owner != ShortcutOwner::Kind::colorPicker)
                entries.push_back(&entry);
        }
        for (std::size_t i = 0; i < ownCoded.size(); ++i) {
            if (i < entries.size()) {
                stored[std::string(entries[i]->key)] =
                    *storedShortcut(ownCoded[i], entries[i]->storage);
                owners.emplace(entries[i]->owner, ownCoded[i]);
            } else {
                ASSERT_LT(i - entries.size(), allAssistantPanelActions.size());
                panel.emplace(std::string(rawValue(allAssistantPanelActions[i - entries.size()])),
                              ownCoded[i]);
            }
        }
        stored["assistantPanelShortcuts"] = encodeJsonData(panel);
        testing::SettingsHarness harness(stored);

        // The program starts on ru,us.
        ASSERT_TRUE(platform::testing::setKeyboardLayout(display, "ru,us"));
        AppSettings& settings = harness.load();
        const std::size_t writesAtLoad = harness.writes().size();
        app::placeStoredShortcutKeys(settings, *tap);
        EXPECT_EQ(harness.writes().size(), writesAtLoad) << "a start wrote over a shortcut";
        for (const auto& [owner, shortcut] : owners)
            EXPECT_EQ(settings.shortcutOf(owner), shortcut) << shortcut.text();
        EXPECT_EQ(settings.assistantPanelShortcuts.get(), panel);

        HotKeyManager hotKeys(*tap, harness.mainQueue);
        std::vector<std::size_t> fired;
        for (std::size_t i = 0; i < recorded.size(); ++i) {
            hotKeys
                .addRoutedBinding(std::to_string(keycodes[i]), [&fired, i] { fired.push_back(i); })
                .update(recorded[i]);
        }
        ASSERT_TRUE(hotKeys.installEventTap());
        ShortcutSettingsViewModel page(settings,
                                       {*monitors, notifications, &hotKeys.refusedKeys()});
        ShortcutRowModel* row = page.row("Pick Color");
        ASSERT_NE(row, nullptr);
        ShortcutWellModel& well = row->wellModel();
        well.setEditing(true);
        EXPECT_EQ(well.text().toStdString(), ownCoded.front().text()) << "shown as recorded";
        EXPECT_EQ(well.badgeText().toStdString(), "Unavailable on this keyboard layout");
        EXPECT_TRUE(well.warns());

        std::vector<int> ownKeys;
        for (std::size_t i = 0; i < recorded.size(); ++i) {
            if (recorded[i].keyCode >= platform::kX11OnlyKeyCodeBase)
                ownKeys.push_back(keycodes[i]);
        }
        ASSERT_TRUE(pressAll(ctrl, ownKeys));
        for (const std::size_t i : fired)
            EXPECT_LT(recorded[i].keyCode, platform::kX11OnlyKeyCodeBase)
                << recorded[i].text() << " fired on ru,us, where no key has it";

        // The first layout is back, while the program runs.
        ASSERT_TRUE(platform::testing::setKeyboardLayout(display, layout));
        ASSERT_TRUE(platform::testing::processEventsUntil(
            [&] { return hotKeys.refusedKeys().get().empty(); }))
            << hotKeys.refusedKeys().get().size() << " shortcuts still refused";
        EXPECT_EQ(well.badgeText().toStdString(), "Available");
        fired.clear();
        const auto reachedTheWindow = pressAll(ctrl, keycodes);
        ASSERT_TRUE(reachedTheWindow);
        std::vector<std::size_t> eachOnItsKey(keycodes.size());
        for (std::size_t i = 0; i < eachOnItsKey.size(); ++i)
            eachOnItsKey[i] = i;
        EXPECT_EQ(fired, eachOnItsKey) << "each shortcut fires once, on its own key";
        EXPECT_EQ(reachedTheWindow->size(), 1u) << "a claimed shortcut reached the focused window";
        hotKeys.removeEventTap();
    }
}

// Another application holds Ctrl+Alt+Y: recorded in the editor, the shortcut is stored all the
// same, and the editor says at once that it cannot be used, where the log alone said so before.
TEST_F(ShortcutRecordingX11Test, AShortcutTheTapCannotTakeIsSaidSoWhereItIsRecorded) {
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    HotKeyManager hotKeys(*tap, harness.mainQueue);
    app::ShortcutRouter router(hotKeys, settings, {{ShortcutOwner::Kind::colorPicker, {}}});
    // The hot keys stand aside while a recorder captures, as the dictation coordinator has them.
    const Subscription begins = notifications.observe(
        kShortcutCaptureDidBegin, [&](const Notification&) { hotKeys.removeEventTap(); });
    const Subscription ends = notifications.observe(
        kShortcutCaptureDidEnd, [&](const Notification&) { (void)hotKeys.installEventTap(); });
    ASSERT_TRUE(hotKeys.installEventTap());

    const auto otherInput =
        platform::X11InputConnection::open(platform::testing::processDisplay().name());
    ASSERT_TRUE(otherInput);
    platform::KeyEventTapX11 otherApplication(otherInput.get());
    ASSERT_TRUE(otherApplication.install([](const platform::KeyEvent&) { return false; }));
    namespace flag = platform::modifier_flag;
    ASSERT_TRUE(otherApplication.setClaimableKeys({{16, flag::command | flag::option}}).empty());

    ShortcutSettingsViewModel page(settings, {*monitors, notifications, &hotKeys.refusedKeys()});
    ShortcutRowModel* pick = page.row("Pick Color");
    ASSERT_NE(pick, nullptr);
    pick->setIsOn(true);
    ShortcutWellModel& well = pick->wellModel();
    well.setEditing(true);
    EXPECT_EQ(well.badgeText().toStdString(), "Available") << "its suggested shortcut is taken";

    well.toggleKeyCapture();
    ASSERT_TRUE(well.capturingKeys());
    press({"Ctrl+Alt", {XK_Control_L, XK_Alt_L}, 0, {}}, input->keycodeOf(XK_y));
    ASSERT_TRUE(platform::testing::processEventsUntil([&] { return !well.capturingKeys(); }));
    EXPECT_EQ(well.text().toStdString(), "Ctrl+Alt+Y");
    EXPECT_EQ(settings.shortcutOf(ShortcutOwner::Kind::colorPicker)->text(), "Ctrl+Alt+Y")
        << "stored all the same";
    EXPECT_EQ(well.badgeText().toStdString(), "Already used by another application");
    EXPECT_EQ(well.badgeTone().toStdString(), "warning");
    EXPECT_TRUE(well.warns());
}

}  // namespace
}  // namespace korvane
