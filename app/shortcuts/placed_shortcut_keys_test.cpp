// Stored shortcuts an older recorder made of a key's shifted or locked symbol read as the key
// they were pressed on, and shortcuts recorded on another layout stand as stored, over the
// settings as stored and the key tap's sim keyboard.

#include "app/shortcuts/placed_shortcut_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/sim/input/key_event_tap_sim.h"
#include "settings/app_settings.h"
#include "settings/shortcuts/shortcut_storage.h"
#include "settings/storage/json_data.h"
#include "settings/testing/settings_fixture.h"

namespace korvane::app {
namespace {

// Codes of keys without an ANSI place, as the keyboard adapter makes them.
constexpr std::int64_t kCodeOfShiftedOne = 0x1000a;
constexpr std::int64_t kCodeOfCapsA = 0x10026;
constexpr std::int64_t kCodeOfPrint = 0x1006b;
// The key a German layout types Ö with, which a Russian and US one gives ";" and "ж".
constexpr std::int64_t kCodeOfGermanOe = 0x1002f;

Shortcut storedCombo(std::int64_t keyCode, std::vector<HotKeyModifier> modifiers,
                     std::string keyDisplay, ShortcutMode mode = ShortcutMode::keyCombo) {
    return Shortcut{mode,
                    keyCode,
                    std::move(modifiers),
                    std::move(keyDisplay),
                    HotKeyModifier::command,
                    ModifierSide::left};
}

// The keyboard has the 1 and A keys where the codes were made, the Ö key of a German layout is
// the ; key of a Russian and US one, and Print still has no place.
platform::KeyEventTapSim keyboardWithKeysPlaced() {
    platform::KeyEventTapSim tap;
    tap.placeKey(kCodeOfShiftedOne, {18, "1", {"1", "!"}});
    tap.placeKey(kCodeOfCapsA, {0, "a", {"a", "A"}});
    tap.placeKey(kCodeOfGermanOe, {41, ";", {";", ":", "ж", "Ж"}});
    return tap;
}

TEST(PlacedShortcutKeys, AShortcutUnderACodeNoKeyHasReadsAsItsKey) {
    const platform::KeyEventTapSim tap = keyboardWithKeysPlaced();
    const struct {
        const char* name;
        Shortcut stored;
        std::optional<Shortcut> read;
    } cases[] = {
        {"Shift+Ctrl+1, stored as its shifted symbol",
         storedCombo(kCodeOfShiftedOne, {HotKeyModifier::shift, HotKeyModifier::command}, "!"),
         storedCombo(18, {HotKeyModifier::shift, HotKeyModifier::command}, "1")},
        {"Ctrl+Alt+A recorded with Caps Lock on",
         storedCombo(kCodeOfCapsA, {HotKeyModifier::option, HotKeyModifier::command}, "A"),
         storedCombo(0, {HotKeyModifier::option, HotKeyModifier::command}, "A")},
        {"a hold keeps its key combination for later, placed too",
         storedCombo(kCodeOfCapsA, {HotKeyModifier::command}, "A", ShortcutMode::hold),
         storedCombo(0, {HotKeyModifier::command}, "A", ShortcutMode::hold)},
        {"Ctrl+Ö recorded on a German layout stands on a layout without Ö",
         storedCombo(kCodeOfGermanOe, {HotKeyModifier::command}, "Ö"), std::nullopt},
        {"a record of a symbol its key no longer types stands",
         storedCombo(kCodeOfShiftedOne, {HotKeyModifier::command}, "&"), std::nullopt},
        {"Print has no place: it stands",
         storedCombo(kCodeOfPrint, {HotKeyModifier::command}, "Print"), std::nullopt},
        {"a key of its own place stands", storedCombo(18, {HotKeyModifier::command}, "1"),
         std::nullopt},
        {"no key yet", storedCombo(-1, {HotKeyModifier::command}, ""), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withPlacedKey(c.stored, tap), c.read) << c.name;
}

TEST(PlacedShortcutKeys, EveryStoredShortcutIsWrittenAgainUnderItsKey) {
    const platform::KeyEventTapSim tap = keyboardWithKeysPlaced();
    const Shortcut shiftedOne =
        storedCombo(kCodeOfShiftedOne, {HotKeyModifier::shift, HotKeyModifier::command}, "!");
    const Shortcut capsA =
        storedCombo(kCodeOfCapsA, {HotKeyModifier::option, HotKeyModifier::command}, "A");
    const Shortcut print = storedCombo(kCodeOfPrint, {HotKeyModifier::command}, "Print");
    const Shortcut germanOe = storedCombo(kCodeOfGermanOe, {HotKeyModifier::command}, "Ö");
    PanelShortcuts panel{{"answer", shiftedOne}, {"copyAnswer", germanOe}};
    korvane::testing::SettingsHarness harness({
        {"islandShortcut", *storedShortcut(shiftedOne, ShortcutStorageClass::required)},
        {"cameraMirrorShortcut",
         *storedShortcut(capsA, ShortcutStorageClass::optionalWithoutDefault)},
        {"screenshotShortcut",
         *storedShortcut(print, ShortcutStorageClass::optionalWithoutDefault)},
        {"colorPickerShortcut",
         *storedShortcut(germanOe, ShortcutStorageClass::optionalWithoutDefault)},
        {"lastTranslateShortcut",
         *storedShortcut(capsA, ShortcutStorageClass::optionalWithoutDefault)},
        {"assistantPanelShortcuts", encodeJsonData(panel)},
    });
    AppSettings& settings = harness.load();
    placeStoredShortcutKeys(settings, tap);

    const Shortcut one = storedCombo(18, {HotKeyModifier::shift, HotKeyModifier::command}, "1");
    const Shortcut a = storedCombo(0, {HotKeyModifier::option, HotKeyModifier::command}, "A");
    EXPECT_EQ(settings.islandShortcut.get(), one);
    EXPECT_EQ(settings.islandShortcut.get().text(), "Shift+Ctrl+1");
    EXPECT_EQ(settings.cameraMirrorShortcut.get(), a);
    EXPECT_EQ(settings.lastTranslateShortcut.get(), a);
    EXPECT_EQ(settings.assistantPanelShortcuts.get().at("answer"), one);
    EXPECT_EQ(settings.assistantPanelShortcuts.get().at("copyAnswer"), germanOe);
    EXPECT_EQ(settings.screenshotShortcut.get(), print);
    EXPECT_EQ(settings.colorPickerShortcut.get(), germanOe);
    // Written, so the next start reads the key at once.
    const auto stored = harness.stored("islandShortcut");
    ASSERT_TRUE(stored && stored->as<platform::PlistData>());
    EXPECT_EQ(decodeShortcut(*stored->as<platform::PlistData>()), one);
    std::set<std::string> written;
    for (const auto& write : harness.writes())
        written.insert(write.key);
    EXPECT_EQ(written, (std::set<std::string>{"islandShortcut", "cameraMirrorShortcut",
                                              "lastTranslateShortcut", "assistantPanelShortcuts"}))
        << "a shortcut that stands is not written";
}

}  // namespace
}  // namespace korvane::app
