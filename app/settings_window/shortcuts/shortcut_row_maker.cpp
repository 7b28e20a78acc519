#include "app/settings_window/shortcuts/shortcut_row_maker.h"

#include "core/localized.h"
#include "settings/app_settings.h"
#include "settings/app_settings_shortcuts.h"
#include "settings/shortcuts/default_shortcuts.h"

namespace korvane {
namespace {

const std::vector<ShortcutMode> kEveryMode{ShortcutMode::keyCombo, ShortcutMode::doubleTap,
                                           ShortcutMode::hold};

}  // namespace

std::string shortcutText(const char* english) {
    return localized("ShortcutSettings", english);
}

Shortcut suggestedCombo(std::int64_t keyCode, const char* key,
                        std::vector<HotKeyModifier> modifiers) {
    Shortcut shortcut;
    shortcut.mode = ShortcutMode::keyCombo;
    shortcut.keyCode = keyCode;
    shortcut.modifiers = std::move(modifiers);
    shortcut.keyDisplay = key;
    shortcut.doubleTapModifier = HotKeyModifier::command;
    shortcut.doubleTapSide = ModifierSide::either;
    return shortcut;
}

std::string withHoldNote(const char* english, const std::optional<Shortcut>& shortcut) {
    std::string text = shortcutText(english);
    if (shortcut && shortcut->mode == ShortcutMode::hold)
        text += localized("ShortcutSettings", " (Hold acts as a single press here.)");
    return text;
}

ShortcutRowMaker::ShortcutRowMaker(AppSettings& settings, ShortcutCaptureEnvironment capture)
    : settings_(settings), capture_(capture) {}

std::unique_ptr<ShortcutRowModel> ShortcutRowMaker::plain(Kind owner, RowTexts texts,
                                                          std::function<std::string()> caption) {
    return plain(
        owner, texts, [] { return Shortcut{}; }, std::move(caption));
}

std::unique_ptr<ShortcutRowModel> ShortcutRowMaker::plain(Kind owner, RowTexts texts,
                                                          std::function<Shortcut()> fallback,
                                                          std::function<std::string()> caption) {
    AppSettings& settings = settings_;
    return std::make_unique<ShortcutRowModel>(
        ShortcutRowModel::Kind::plain, shortcutText(texts.label),
        texts.info ? shortcutText(texts.info) : std::string(),
        ShortcutRowModel::Behaviour{.caption = caption},
        well(
            owner,
            [&settings, owner, fallback] {
                return settings.shortcutOf(owner).value_or(fallback());
            },
            caption));
}

// A row whose switch stores the setting's shortcut or `fallback()` and clears it when off.
std::unique_ptr<ShortcutRowModel> ShortcutRowMaker::optional(
    Kind owner, RowTexts texts, std::function<Shortcut()> fallback,
    std::function<std::string()> caption, std::function<std::string()> editorCaption) {
    AppSettings& settings = settings_;
    const auto shown = [&settings, owner, fallback] {
        return settings.shortcutOf(owner).value_or(fallback());
    };
    return std::make_unique<ShortcutRowModel>(
        ShortcutRowModel::Kind::toggle, shortcutText(texts.label),
        texts.info ? shortcutText(texts.info) : std::string(),
        ShortcutRowModel::Behaviour{
            .caption = std::move(caption),
            .isOn = [&settings, owner] { return settings.shortcutOf(owner).has_value(); },
            .setIsOn =
                [&settings, owner, shown](bool on) {
                    // Off forgets the recorded shortcut; on brings the suggested one back.
                    settings.setShortcutOf(owner, on ? std::optional(shown()) : std::nullopt);
                },
        },
        well(owner, shown, std::move(editorCaption)));
}

// A selection feature: its switch and its shortcut are two settings; off keeps the shortcut.
std::unique_ptr<ShortcutRowModel> ShortcutRowMaker::selection(Kind owner, Setting<bool>& enabled,
                                                              RowTexts texts,
                                                              const char* holdEditorCaption) {
    AppSettings& settings = settings_;
    const auto get = [&settings, owner] { return settings.shortcutOf(owner).value_or(Shortcut{}); };
    const auto editorCaption = [get, texts, holdEditorCaption] {
        return shortcutText(get().mode == ShortcutMode::hold ? holdEditorCaption
                                                             : texts.editorCaption);
    };
    const std::string caption = shortcutText(texts.caption);
    return std::make_unique<ShortcutRowModel>(
        ShortcutRowModel::Kind::toggle, shortcutText(texts.label), shortcutText(texts.info),
        ShortcutRowModel::Behaviour{
            .caption = [caption] { return caption; },
            .isOn = [&enabled] { return enabled.get(); },
            .setIsOn = [&enabled](bool on) { enabled.set(on); },
        },
        well(owner, get, editorCaption));
}

std::unique_ptr<ShortcutRowModel> ShortcutRowMaker::panel(AssistantPanelAction action) {
    AppSettings& settings = settings_;
    ShortcutWellBinding binding{
        .get = [&settings, action] { return panelShortcut(settings, action); },
        .set = [&settings, action](const Shortcut& s) { setPanelShortcut(settings, s, action); },
        .conflict = conflict(),
        .caption =
            [] {
                return localized("ShortcutSettings",
                                 "This shortcut works while the assistant panel is focused.");
            },
    };
    return std::make_unique<ShortcutRowModel>(
        ShortcutRowModel::Kind::panel, title(action), std::string(),
        ShortcutRowModel::Behaviour{
            .restorable =
                [&settings, action] {
                    return panelShortcut(settings, action) != defaultShortcut(action);
                },
            .restore = [&settings,
                        action] { setPanelShortcut(settings, defaultShortcut(action), action); },
        },
        std::make_unique<ShortcutWellModel>(
            std::move(binding), ShortcutOwner::assistantPanel(action),
            std::vector<ShortcutMode>{ShortcutMode::keyCombo}, capture_));
}

std::function<std::optional<std::string>(const Shortcut&, const ShortcutOwner&)>
ShortcutRowMaker::conflict() {
    AppSettings& settings = settings_;
    return [&settings](const Shortcut& candidate, const ShortcutOwner& owner) {
        return shortcutConflict(settings, candidate, owner);
    };
}

// A well that shows `get()`, stores what is recorded as the owner's shortcut, refuses a clash
// with another shortcut and captions itself with `caption()`; it offers every mode.
std::unique_ptr<ShortcutWellModel> ShortcutRowMaker::well(Kind owner, std::function<Shortcut()> get,
                                                          std::function<std::string()> caption) {
    AppSettings& settings = settings_;
    ShortcutWellBinding binding{
        .get = std::move(get),
        .set = [&settings, owner](const Shortcut& s) { settings.setShortcutOf(owner, s); },
        .conflict = conflict(),
        .caption = std::move(caption),
    };
    return std::make_unique<ShortcutWellModel>(std::move(binding), ShortcutOwner(owner), kEveryMode,
                                               capture_);
}

std::unique_ptr<ShortcutRowModel> makeStartRecordingRow(ShortcutRowMaker& make,
                                                        AppSettings& settings) {
    using Kind = ShortcutOwner::Kind;
    return make.plain(
        Kind::recording, {localizable("ShortcutSettings", "Start Recording"), nullptr},
        [&settings] {
            return shortcutText(settings.shortcutOf(Kind::recording).value_or(Shortcut{}).mode ==
                                        ShortcutMode::hold
                                    ? localizable("ShortcutSettings",
                                                  "Hold the modifier to record, push-to-talk "
                                                  "style; release to stop and insert the text.")
                                    : localizable("ShortcutSettings",
                                                  "Press your shortcut to start recording; press "
                                                  "it again to stop."));
        });
}

std::unique_ptr<ShortcutRowModel> makeTranslateDictationRow(ShortcutRowMaker& make,
                                                            AppSettings& settings, bool showsInfo) {
    using Kind = ShortcutOwner::Kind;
    const auto shown = [&settings] {
        if (auto current = settings.shortcutOf(Kind::translate))
            return *current;
        return settings.lastTranslateShortcut.get().value_or(DefaultShortcuts::translate());
    };
    return make.optional(
        Kind::translate,
        {localizable("ShortcutSettings", "Translate Dictation"), nullptr,
         showsInfo ? localizable("ShortcutSettings",
                                 "Translation needs a ready engine — set one up in Settings ▸ "
                                 "Dictation ▸ Translation, where you also pick the language to "
                                 "translate into.")
                   : nullptr},
        shown,
        [] {
            return shortcutText(localizable("ShortcutSettings",
                                            "A separate hotkey that records and translates into "
                                            "your target language, instead of transcribing."));
        },
        [&settings] {
            const auto current = settings.shortcutOf(Kind::translate);
            return shortcutText(
                current && current->mode == ShortcutMode::hold
                    ? localizable("ShortcutSettings",
                                  "Hold to record a translation; release to insert it.")
                    : localizable("ShortcutSettings",
                                  "Press to record and translate into your target language."));
        });
}

std::unique_ptr<ShortcutRowModel> makeReminderRow(ShortcutRowMaker& make, AppSettings& settings) {
    using Kind = ShortcutOwner::Kind;
    using enum HotKeyModifier;
    const Shortcut suggested = suggestedCombo(15, "R", {control, option, command});
    const auto modeOf = [&settings] {
        const auto current = settings.shortcutOf(Kind::reminder);
        return current ? current->mode : ShortcutMode::keyCombo;
    };
    return make.optional(
        Kind::reminder,
        {localizable("ShortcutSettings", "Add a Reminder"), nullptr,
         localizable("ShortcutSettings",
                     "Say what to remember and when — “call Tolvi tomorrow at 5”, “in 20 minutes "
                     "take the laundry out” — and it goes to your reminders. The Island shows what "
                     "it understood, with Undo and a click to another time. It works once Korvane "
                     "can reach your reminders: connect on the Reminders page in the Island.")},
        [suggested] { return suggested; },
        [modeOf] {
            const ShortcutMode mode = modeOf();
            if (mode == ShortcutMode::doubleTap)
                return shortcutText(
                    localizable("ShortcutSettings", "Double-tap, say it, double-tap again."));
            if (mode == ShortcutMode::hold)
                return shortcutText(
                    localizable("ShortcutSettings", "Hold while you say it, and let go."));
            return shortcutText(localizable(
                "ShortcutSettings", "Press, say it, press again — or hold while you speak."));
        },
        [] {
            return shortcutText(
                localizable("ShortcutSettings",
                            "Press to start, press again to set it — or hold while you speak."));
        });
}

SelectionShortcutRows makeSelectionShortcutRows(ShortcutRowMaker& make, AppSettings& settings) {
    using Kind = ShortcutOwner::Kind;
    SelectionShortcutRows rows;
    rows.translate = make.selection(
        Kind::translateSelection, settings.translateSelectionEnabled,
        {localizable("ShortcutSettings", "Translate Selection"),
         localizable("ShortcutSettings",
                     "Select any text and press this hotkey to see its translation — your text "
                     "is never changed."),
         localizable("ShortcutSettings",
                     "Translates the text you've selected in any app and shows it on a card from "
                     "the Island — in a window of its own when dictation doesn't show there — "
                     "already copied to the clipboard. The original is never touched. Pick the "
                     "language to translate into in Settings ▸ Selected Text. It uses the "
                     "Translation engine; with the on-device model nothing leaves this computer. "
                     "If no text is selected, nothing happens."),
         localizable("ShortcutSettings", "Press to translate the currently selected text.")},
        localizable("ShortcutSettings",
                    "Press to translate the currently selected text. (Hold acts as a single "
                    "press here.)"));
    rows.correct = make.selection(
        Kind::correctSelection, settings.correctSelectionEnabled,
        {localizable("ShortcutSettings", "Correct Selection"),
         localizable("ShortcutSettings",
                     "Select any text and press this hotkey to fix its grammar, spelling, and "
                     "punctuation in place."),
         localizable("ShortcutSettings",
                     "Corrects the text you've selected in any app — fixing grammar, spelling, "
                     "punctuation, and capitalization — and replaces it in place. The language is "
                     "detected automatically and never changed; only clear mistakes are touched, "
                     "your wording is kept, and a single Undo (Ctrl+Z) reverts it. It uses the "
                     "same engine as Cleanup; with the on-device model nothing leaves this "
                     "computer. If no text is selected, nothing happens."),
         localizable("ShortcutSettings", "Press to correct the currently selected text.")},
        localizable("ShortcutSettings",
                    "Press to correct the currently selected text. (Hold acts as a single press "
                    "here.)"));
    rows.edit = make.selection(
        Kind::editSelection, settings.editSelectionEnabled,
        {localizable("ShortcutSettings", "Edit Selection"),
         localizable("ShortcutSettings",
                     "Select any text, press this hotkey, and say what to change — the rewrite "
                     "replaces your selection."),
         localizable("ShortcutSettings",
                     "Rewrites the text you've selected in any app following your spoken "
                     "instruction — “make it shorter”, “turn into bullet points”, “reply saying I "
                     "can't make Tuesday”. The result replaces the selection in place, and a "
                     "single Undo (Ctrl+Z) reverts it. It uses the same engine as Cleanup; with "
                     "the on-device model nothing leaves this computer. If no text is selected, "
                     "nothing happens."),
         localizable("ShortcutSettings",
                     "Press, speak your instruction, then press again to apply it.")},
        localizable("ShortcutSettings",
                    "Hold while speaking your instruction; release to apply it."));
    return rows;
}

}  // namespace korvane
