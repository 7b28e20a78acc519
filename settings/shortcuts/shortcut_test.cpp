#include "settings/shortcuts/shortcut.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/json/json.h"
#include "settings/shortcuts/assistant_panel_action.h"
#include "settings/shortcuts/default_shortcuts.h"
#include "settings/testing/parsed_json.h"

namespace korvane {
namespace {

using enum HotKeyModifier;

Shortcut optionCommandH() {
    return Shortcut{ShortcutMode::keyCombo, 4, {command, option}, "H", command,
                    ModifierSide::either};
}

using testing::parsed;

TEST(ShortcutJson, RoundTripsEveryModeAndKeepsModifierOrder) {
    const std::vector<Shortcut> shortcuts{
        optionCommandH(),
        DefaultShortcuts::recording(),
        DefaultShortcuts::translate(),
        DefaultShortcuts::reminder(),
        Shortcut{ShortcutMode::hold, 12, {shift}, "Q", control, ModifierSide::left},
    };
    for (const auto& shortcut : shortcuts) {
        const auto data = encodeJsonData(shortcut);
        const auto back = decodeJsonData<Shortcut>(data);
        ASSERT_TRUE(back.ok()) << std::string(data.begin(), data.end());
        EXPECT_EQ(*back, shortcut);
    }
}

TEST(ShortcutJson, WritesExactlyTheSixKeysWithRawValueTexts) {
    const auto json = toJson(DefaultShortcuts::openSettings());
    EXPECT_EQ(json, parsed(R"({"mode":"keyCombo","keyCode":2,"modifiers":["option","command"],
        "keyDisplay":"D","doubleTapModifier":"command","doubleTapSide":"either"})"));
}

TEST(ShortcutJson, RejectsARecordThatLacksOrMistypesAnyField) {
    const nlohmann::json complete = toJson(DefaultShortcuts::askBar());
    ASSERT_TRUE(shortcutFromJson(complete).ok());

    // Each case removes one key (value absent) or replaces its value.
    struct Case {
        const char* key;
        std::optional<nlohmann::json> value;
    };
    const Case cases[] = {
        {"mode", std::nullopt},
        {"keyCode", std::nullopt},
        {"modifiers", std::nullopt},
        {"keyDisplay", std::nullopt},
        {"doubleTapModifier", std::nullopt},
        {"doubleTapSide", std::nullopt},
        {"mode", "press"},
        {"mode", "Hold"},
        {"modifiers", nlohmann::json::array({"hyper"})},
        {"modifiers", "command"},
        // Each modifier at most once, in any order.
        {"modifiers", nlohmann::json::array({"command", "shift", "command"})},
        {"modifiers", std::vector<std::string>(100'000, "shift")},
        {"doubleTapModifier", "fn"},
        {"doubleTapSide", "both"},
        {"keyCode", "4"},
        {"keyCode", 4.5},
        {"keyDisplay", nullptr},
    };
    for (const auto& c : cases) {
        auto json = complete;
        if (c.value) {
            json[c.key] = *c.value;
        } else {
            json.erase(c.key);
        }
        EXPECT_FALSE(shortcutFromJson(json).ok()) << json.dump();
    }
    EXPECT_FALSE(shortcutFromJson(nlohmann::json::array()).ok());
}

TEST(ShortcutJson, AKeyDisplayIsReadOnlyWhenItCanBeAKeysName) {
    const nlohmann::json complete = toJson(optionCommandH());
    // Every name the recorder gives a key reads back, the longest among them; a desktop's name
    // too long to store gives way to the key's code.
    std::vector<std::string> names = {
        Shortcut::keyName(std::numeric_limits<std::int64_t>::min(), std::nullopt),
        Shortcut::keyName(72, std::nullopt),
        Shortcut::keyName(50, "\u00DF"),
        Shortcut::keyName(0, "\u00FF"),
        Shortcut::keyName(41, ";"),
        Shortcut::keyName(65300, std::nullopt, "Scroll Lock"),
        Shortcut::keyName(65300, std::nullopt, std::string(Shortcut::kKeyDisplayLimit + 8, 'X')),
        std::string(Shortcut::kKeyDisplayLimit, 'K'),
        "",
    };
    for (const auto& name : names) {
        auto json = complete;
        json["keyDisplay"] = name;
        const auto read = shortcutFromJson(json);
        ASSERT_TRUE(read.ok()) << name;
        EXPECT_EQ(read->keycaps().back(), name.empty() ? "Alt" : name);
    }
    // A megabyte of text, one byte past the limit, or a control character (ESC, CR, LF, BEL,
    // DEL, NUL, a C1 control, a bidirectional mark) is no key's name: the record fails.
    const std::string refused[] = {
        std::string(1 << 20, 'K'),
        std::string(Shortcut::kKeyDisplayLimit + 1, 'K'),
        "\x1b",
        "A\r",
        "\n",
        "\a",
        "\x7f",
        std::string("A\0", 2),
        "\u0085",
        "\u202EA",
    };
    for (const auto& display : refused) {
        auto json = complete;
        json["keyDisplay"] = display;
        EXPECT_FALSE(shortcutFromJson(json).ok()) << json.dump();
    }
}

TEST(ShortcutJson, IgnoresAnExtraKey) {
    const auto shortcut = shortcutFromJson(
        parsed(R"({"mode":"hold","keyCode":-1,"modifiers":[],"keyDisplay":"",)"
               R"("doubleTapModifier":"command","doubleTapSide":"right","comment":"seventh"})"));
    ASSERT_TRUE(shortcut.ok());
    EXPECT_EQ(*shortcut, DefaultShortcuts::recording());
}

TEST(ShortcutJson, MalformedDataFailsWithoutThrowing) {
    const std::string text = "{\"mode\":";
    EXPECT_FALSE(decodeJsonData<Shortcut>(platform::PlistData(text.begin(), text.end())).ok());
    EXPECT_FALSE(decodeJsonData<Shortcut>(platform::PlistData{}).ok());
}

TEST(Shortcut, EqualityComparesModifierOrder) {
    auto reordered = optionCommandH();
    reordered.modifiers = {option, command};
    EXPECT_NE(reordered, optionCommandH());
}

TEST(Shortcut, KeycapsPerMode) {
    struct Case {
        Shortcut shortcut;
        std::vector<std::string> keycaps;
    };
    const Case cases[] = {
        {optionCommandH(), {"Ctrl", "Alt", "H"}},
        // Pressed in any order, modifiers read as a Linux desktop writes them.
        {Shortcut{ShortcutMode::keyCombo,
                  34,
                  {control, shift, option, command},
                  "I",
                  command,
                  ModifierSide::either},
         {"Shift", "Ctrl", "Alt", "Super", "I"}},
        // A stored combination keeps the name its key has now.
        {Shortcut{ShortcutMode::keyCombo, 36, {command}, "Return", command, ModifierSide::either},
         {"Ctrl", "Enter"}},
        {Shortcut{ShortcutMode::keyCombo, 105, {command}, "Key 105", command, ModifierSide::either},
         {"Ctrl", "F13"}},
        // The keypad's Enter names the keypad, as its other keys do.
        {Shortcut{ShortcutMode::keyCombo, 76, {command}, "Enter", command, ModifierSide::either},
         {"Ctrl", "KP Enter"}},
        {Shortcut{ShortcutMode::keyCombo, -1, {}, "", command, ModifierSide::either}, {}},
        {DefaultShortcuts::translate(), {"Right Ctrl", "\u00D72"}},
        {Shortcut{ShortcutMode::hold, -1, {}, "", option, ModifierSide::either}, {"Alt", "Hold"}},
        {Shortcut{ShortcutMode::hold, -1, {}, "", shift, ModifierSide::left},
         {"Left Shift", "Hold"}},
        {Shortcut{ShortcutMode::keyCombo, 4, {command, command}, "", command, ModifierSide::either},
         {"Ctrl", "Ctrl"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.shortcut.keycaps(), c.keycaps);
}

// Running text writes a shortcut one way wherever it stands: "Ctrl+Alt+I" for a combination,
// the key's full name and the gesture for a double tap or hold (never "Ctrl Alt I" or "R Ctrl").
TEST(Shortcut, RunningTextIsOneFormPerMode) {
    struct Case {
        Shortcut shortcut;
        std::string text;
    };
    const Case cases[] = {
        {optionCommandH(), "Ctrl+Alt+H"},
        {Shortcut{ShortcutMode::keyCombo,
                  34,
                  {control, shift, option, command},
                  "I",
                  command,
                  ModifierSide::either},
         "Shift+Ctrl+Alt+Super+I"},
        {DefaultShortcuts::translate(), "Right Ctrl \u00D72"},
        {Shortcut{ShortcutMode::hold, -1, {}, "", shift, ModifierSide::left}, "Left Shift Hold"},
        {Shortcut{ShortcutMode::doubleTap, 4, {command}, "H", option, ModifierSide::either},
         "Alt \u00D72"},
        {Shortcut{ShortcutMode::keyCombo, -1, {}, "", command, ModifierSide::either}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.shortcut.text(), c.text);
}

TEST(Shortcut, KeyNames) {
    EXPECT_EQ(Shortcut::keyName(49, " "), "Space");
    EXPECT_EQ(Shortcut::keyName(36, "\r"), "Enter");
    EXPECT_EQ(Shortcut::keyName(111, std::nullopt), "F12");
    EXPECT_EQ(Shortcut::keyName(0, "a"), "A");
    EXPECT_EQ(Shortcut::keyName(41, ";"), ";");
    EXPECT_EQ(Shortcut::keyName(65300, std::nullopt, std::string(40, 'X')), "Key 65300");
    EXPECT_EQ(Shortcut::keyName(50, "\u00DF"), "SS");
    EXPECT_EQ(Shortcut::keyName(93, ""), "Key 93");
    EXPECT_EQ(Shortcut::keyName(83, "1"), "KP 1");
    EXPECT_EQ(Shortcut::keyName(93, std::nullopt), "Key 93");
    EXPECT_EQ(Shortcut::keyName(7, " "), "Key 7");
}

// What the recorder names a key is always a name the reader takes back: a key's text or the
// desktop's name of it that the reader would refuse (a megabyte, a control or format character,
// ten thousand combining marks) gives way to the next name.
TEST(Shortcut, AKeysNameIsAlwaysOneTheReaderTakesBack) {
    std::string marks = "a";
    for (int i = 0; i < 10000; ++i)
        marks += "\u0301";
    const std::string hostile[] = {
        std::string(1 << 20, 'k'), "\x1b",   "\r",      "\n",  "\a",
        std::string(1, '\0'),      "\u202E", "k\u202E", marks,
    };
    const nlohmann::json complete = toJson(optionCommandH());
    const auto readsBack = [&](const std::string& name) {
        auto json = complete;
        json["keyDisplay"] = name;
        const auto read = shortcutFromJson(json);
        return read.ok() && read->keyDisplay == name;
    };
    for (const std::string& text : hostile) {
        const std::string shown = nlohmann::json(text).dump().substr(0, 40);
        const struct {
            std::int64_t code;
            std::optional<std::string_view> characters;
            std::string_view desktopName;
            const char* name;
        } cases[] = {
            {0, text, "", "Key 0"},
            {65643, text, "Print", "Print"},
            {65643, std::nullopt, text, "Key 65643"},
            {65643, text, text, "Key 65643"},
        };
        for (const auto& c : cases) {
            const std::string name = Shortcut::keyName(c.code, c.characters, c.desktopName);
            EXPECT_EQ(name, c.name) << shown;
            EXPECT_TRUE(readsBack(name)) << shown;
        }
    }
}

// A key without a place on the ANSI keyboard (its code made by the keyboard adapter) reads as the
// desktop names it; only a key the desktop has no name for shows its number.
TEST(Shortcut, KeysOutsideTheTableTakeTheDesktopsName) {
    EXPECT_EQ(Shortcut::keyName(65643, std::nullopt, "Print"), "Print");
    EXPECT_EQ(Shortcut::keyName(65614, "", "Scroll Lock"), "Scroll Lock");
    EXPECT_EQ(Shortcut::keyName(65671, std::nullopt, ""), "Key 65671");
    // The key's table name and its character come first.
    EXPECT_EQ(Shortcut::keyName(76, std::nullopt, "KP Enter"), "KP Enter");
    EXPECT_EQ(Shortcut::keyName(65560, "\u00fc", "udiaeresis"), "\u00dc");
}

// Every key that is no character is named as GTK labels it, whatever characters it came with.
TEST(Shortcut, KeysWithoutCharactersTakeTheirLinuxNames) {
    const struct {
        std::int64_t keyCode;
        const char* name;
    } keys[] = {
        {105, "F13"},
        {107, "F14"},
        {113, "F15"},
        {106, "F16"},
        {64, "F17"},
        {79, "F18"},
        {80, "F19"},
        {90, "F20"},
        {114, "Insert"},
        {71, "Clear"},
        {57, "Caps Lock"},
        {82, "KP 0"},
        {87, "KP 5"},
        {92, "KP 9"},
        {65, "KP ."},
        {67, "KP *"},
        {69, "KP +"},
        {75, "KP /"},
        {78, "KP -"},
        {81, "KP ="},
        {76, "KP Enter"},
        {72, "AudioRaiseVolume"},
        {73, "AudioLowerVolume"},
        {74, "AudioMute"},
    };
    for (const auto& key : keys) {
        EXPECT_EQ(Shortcut::keyName(key.keyCode, std::nullopt), key.name) << key.keyCode;
        EXPECT_EQ(Shortcut::keyName(key.keyCode, ""), key.name) << key.keyCode;
    }
}

TEST(HotKeyModifier, FlagsAndModifierKeys) {
    constexpr std::uint64_t capsLock = 0x10000;
    EXPECT_EQ(hotKeyModifiers(0x100000 | capsLock), std::set<HotKeyModifier>{command});
    EXPECT_EQ(hotKeyModifiers(0x40000 | 0x80000 | 0x20000 | 0x100000),
              (std::set<HotKeyModifier>{control, option, shift, command}));
    EXPECT_EQ(modifierKey(54), std::pair(command, ModifierSide::right));
    EXPECT_EQ(modifierKey(58), std::pair(option, ModifierSide::left));
    EXPECT_EQ(modifierKey(57), std::nullopt);
}

TEST(DefaultShortcuts, MatchTheBuiltInTable) {
    struct Case {
        const Shortcut& shortcut;
        ShortcutMode mode;
        HotKeyModifier modifier;
    };
    const Case modifierOnly[] = {
        {DefaultShortcuts::recording(), ShortcutMode::hold, command},
        {DefaultShortcuts::translate(), ShortcutMode::doubleTap, command},
        {DefaultShortcuts::correctSelection(), ShortcutMode::doubleTap, option},
        {DefaultShortcuts::editSelection(), ShortcutMode::hold, shift},
        {DefaultShortcuts::translateSelection(), ShortcutMode::hold, option},
        {DefaultShortcuts::askBar(), ShortcutMode::doubleTap, shift},
    };
    for (const auto& c : modifierOnly) {
        EXPECT_EQ(c.shortcut, (Shortcut{c.mode, -1, {}, "", c.modifier, ModifierSide::right}));
    }
    EXPECT_EQ(DefaultShortcuts::reminder().keycaps(),
              (std::vector<std::string>{"Ctrl", "Alt", "Super", "R"}));
    EXPECT_EQ(DefaultShortcuts::openSettings().modifiers, (std::vector{option, command}));
    EXPECT_EQ(DefaultShortcuts::island().keyCode, 34);
}

TEST(AssistantPanelAction, DefaultShortcutsAreKeyCombinations) {
    struct Case {
        AssistantPanelAction action;
        std::vector<std::string> keycaps;
        std::int64_t keyCode;
    };
    const Case cases[] = {
        {AssistantPanelAction::answer, {"Ctrl", "Enter"}, 36},
        {AssistantPanelAction::captureScreen, {"Shift", "Ctrl", "K"}, 40},
        {AssistantPanelAction::labelSession, {"Shift", "Ctrl", "L"}, 37},
        {AssistantPanelAction::toggleSidebar, {"Ctrl", "Alt", "S"}, 1},
        {AssistantPanelAction::resetTextSize, {"Ctrl", "0"}, 29},
    };
    for (const auto& c : cases) {
        const auto shortcut = defaultShortcut(c.action);
        EXPECT_EQ(shortcut.mode, ShortcutMode::keyCombo);
        EXPECT_EQ(shortcut.keycaps(), c.keycaps) << rawValue(c.action);
        EXPECT_EQ(shortcut.keyCode, c.keyCode);
        EXPECT_EQ(shortcut.modifiers.front(), command);
        EXPECT_EQ(shortcut, defaultShortcut(c.action));
    }
    EXPECT_EQ(assistantPanelActionFromRawValue("zoomIn"), std::nullopt);
    EXPECT_EQ(assistantPanelActionFromRawValue("resetTextSize"),
              AssistantPanelAction::resetTextSize);
}

}  // namespace
}  // namespace korvane
