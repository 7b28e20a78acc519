// The shortcut table against the stored form existing settings files hold (key, storage class and
// built-in shortcut of every owner, in the conflict check's order), and every entry's setting
// through a load, a change, a clear and a reload over the same store.

#include "settings/shortcuts/shortcut_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

using testing::SettingsHarness;
using enum HotKeyModifier;
using ShortcutOwnerKind = ShortcutOwner::Kind;
using platform::PlistData;
using platform::PlistValue;

Shortcut rightHand(ShortcutMode mode, HotKeyModifier modifier) {
    return Shortcut{mode, -1, {}, "", modifier, ModifierSide::right};
}

Shortcut keys(std::int64_t keyCode, std::vector<HotKeyModifier> modifiers, std::string display) {
    return Shortcut{ShortcutMode::keyCombo, keyCode, std::move(modifiers),
                    std::move(display),     command, ModifierSide::either};
}

struct StoredShortcut {
    ShortcutOwnerKind owner;
    const char* key;
    ShortcutStorageClass storage;
    std::optional<Shortcut> builtIn;
};

// What users' settings files hold, in the order the conflict check walks the owners.
const std::vector<StoredShortcut>& storedShortcuts() {
    static const std::vector<StoredShortcut> stored{
        {ShortcutOwnerKind::recording, "shortcutV2", ShortcutStorageClass::required,
         rightHand(ShortcutMode::hold, command)},
        {ShortcutOwnerKind::assistant, "assistantShortcut", ShortcutStorageClass::required,
         keys(4, {command, option}, "H")},
        {ShortcutOwnerKind::openSettings, "openSettingsShortcut", ShortcutStorageClass::required,
         keys(2, {option, command}, "D")},
        {ShortcutOwnerKind::askBar, "askBarShortcut", ShortcutStorageClass::required,
         rightHand(ShortcutMode::doubleTap, shift)},
        {ShortcutOwnerKind::quickPanel, "quickPanelShortcut", ShortcutStorageClass::required,
         keys(8, {command, option}, "C")},
        {ShortcutOwnerKind::island, "islandShortcut", ShortcutStorageClass::required,
         keys(34, {command, option}, "I")},
        {ShortcutOwnerKind::translate, "translateShortcut",
         ShortcutStorageClass::optionalWithDefault, rightHand(ShortcutMode::doubleTap, command)},
        {ShortcutOwnerKind::correctSelection, "correctSelectionShortcut",
         ShortcutStorageClass::required, rightHand(ShortcutMode::doubleTap, option)},
        {ShortcutOwnerKind::editSelection, "editSelectionShortcut", ShortcutStorageClass::required,
         rightHand(ShortcutMode::hold, shift)},
        {ShortcutOwnerKind::translateSelection, "translateSelectionShortcut",
         ShortcutStorageClass::required, rightHand(ShortcutMode::hold, option)},
        {ShortcutOwnerKind::assistantAnswer, "assistantAnswerShortcut",
         ShortcutStorageClass::optionalWithoutDefault, std::nullopt},
        {ShortcutOwnerKind::assistantListen, "assistantListenShortcut",
         ShortcutStorageClass::optionalWithoutDefault, std::nullopt},
        {ShortcutOwnerKind::meetingRecord, "meetingRecordShortcut",
         ShortcutStorageClass::optionalWithoutDefault, std::nullopt},
        {ShortcutOwnerKind::screenshot, "screenshotShortcut",
         ShortcutStorageClass::optionalWithoutDefault, std::nullopt},
        {ShortcutOwnerKind::screenshotText, "screenshotTextShortcut",
         ShortcutStorageClass::optionalWithoutDefault, std::nullopt},
        {ShortcutOwnerKind::screenRecording, "screenRecordingShortcut",
         ShortcutStorageClass::optionalWithoutDefault, std::nullopt},
        {ShortcutOwnerKind::colorPicker, "colorPickerShortcut",
         ShortcutStorageClass::optionalWithoutDefault, std::nullopt},
        {ShortcutOwnerKind::cameraMirror, "cameraMirrorShortcut",
         ShortcutStorageClass::optionalWithoutDefault, std::nullopt},
        {ShortcutOwnerKind::microphoneMute, "microphoneMuteShortcut",
         ShortcutStorageClass::optionalWithoutDefault, std::nullopt},
        {ShortcutOwnerKind::reminder, "reminderShortcut", ShortcutStorageClass::optionalWithDefault,
         keys(15, {control, option, command}, "R")},
    };
    return stored;
}

TEST(ShortcutTable, HoldsTheStoredFormOfEveryPlainOwnerInConflictOrder) {
    const auto& table = shortcutTable();
    const auto& stored = storedShortcuts();
    ASSERT_EQ(table.size(), stored.size());
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(stored[i].key);
        EXPECT_EQ(table[i].owner, stored[i].owner);
        EXPECT_EQ(table[i].key, stored[i].key);
        EXPECT_EQ(table[i].storage, stored[i].storage);
        EXPECT_EQ(table[i].builtIn, stored[i].builtIn);
        EXPECT_EQ(&shortcutEntry(stored[i].owner), &table[i]);
        EXPECT_TRUE(names.insert(table[i].name).second) << "a second " << table[i].name;
    }
}

// A key combination of its own for the entry at `index`, unlike every built-in shortcut.
Shortcut ownCombination(std::size_t index) {
    return keys(40 + static_cast<std::int64_t>(index), {control, shift}, "K");
}

std::optional<Shortcut> storedShortcutIn(SettingsHarness& harness, std::string_view key) {
    const auto value = harness.stored(key);
    if (!value || !value->as<PlistData>())
        return std::nullopt;
    return decodeShortcut(*value->as<PlistData>());
}

TEST(ShortcutTable, EveryEntryLoadsStoresAndReloadsByItsStorageClass) {
    const auto& table = shortcutTable();
    SettingsHarness fresh;
    AppSettings& loaded = fresh.load();
    for (const ShortcutEntry& entry : table) {
        SCOPED_TRACE(entry.key);
        EXPECT_EQ(loaded.shortcutOf(entry.owner), entry.builtIn);
        EXPECT_FALSE(fresh.stored(entry.key)) << "loading writes no default";
    }

    for (std::size_t i = 0; i < table.size(); ++i) {
        loaded.setShortcutOf(table[i].owner, ownCombination(i));
        EXPECT_EQ(storedShortcutIn(fresh, table[i].key), ownCombination(i)) << table[i].key;
    }
    SettingsHarness again(fresh.store.standard().snapshot());
    AppSettings& reloaded = again.load();
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(reloaded.shortcutOf(table[i].owner), ownCombination(i)) << table[i].key;
        reloaded.setShortcutOf(table[i].owner, std::nullopt);
    }

    SettingsHarness cleared(again.store.standard().snapshot());
    AppSettings& afterClear = cleared.load();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ShortcutEntry& entry = table[i];
        SCOPED_TRACE(entry.key);
        switch (entry.storage) {
            case ShortcutStorageClass::required:
                EXPECT_EQ(storedShortcutIn(cleared, entry.key), ownCombination(i));
                EXPECT_EQ(afterClear.shortcutOf(entry.owner), ownCombination(i));
                break;
            case ShortcutStorageClass::optionalWithDefault:
                EXPECT_EQ(cleared.stored(entry.key), PlistValue(PlistData{}));
                EXPECT_EQ(afterClear.shortcutOf(entry.owner), std::nullopt) << "stays cleared";
                break;
            case ShortcutStorageClass::optionalWithoutDefault:
                EXPECT_FALSE(cleared.stored(entry.key));
                EXPECT_EQ(afterClear.shortcutOf(entry.owner), std::nullopt);
                break;
        }
    }
    EXPECT_EQ(afterClear.lastTranslateShortcut.get(),
              ownCombination(static_cast<std::size_t>(&shortcutEntry(ShortcutOwnerKind::translate) -
                                                      &table[0])))
        << "clearing the translate shortcut keeps the one it had";
}

TEST(ShortcutTable, FollowersHearEachEntrysShortcutAndSwitchesDecideWhatBinds) {
    SettingsHarness harness;
    AppSettings& settings = harness.load();
    std::size_t switched = 0;
    for (std::size_t i = 0; i < shortcutTable().size(); ++i) {
        const ShortcutEntry& entry = shortcutTable()[i];
        SCOPED_TRACE(entry.key);
        std::vector<std::optional<Shortcut>> heard;
        const Subscription follow = settings.followShortcut(
            entry.owner, [&heard](const std::optional<Shortcut>& s) { heard.push_back(s); },
            /*callNow=*/true);
        settings.setShortcutOf(entry.owner, ownCombination(i));
        EXPECT_EQ(heard, (std::vector<std::optional<Shortcut>>{entry.builtIn, ownCombination(i)}));
        EXPECT_EQ(settings.boundShortcutOf(entry.owner), ownCombination(i));
        if (entry.enabledBy) {
            ++switched;
            (settings.*entry.enabledBy).set(false);
            EXPECT_EQ(settings.boundShortcutOf(entry.owner), std::nullopt);
            EXPECT_EQ(settings.shortcutOf(entry.owner), ownCombination(i));
            (settings.*entry.enabledBy).set(true);
            EXPECT_EQ(settings.boundShortcutOf(entry.owner), ownCombination(i));
        }
    }
    EXPECT_EQ(switched, 3u) << "the three selected-text actions";
}

}  // namespace
}  // namespace korvane
