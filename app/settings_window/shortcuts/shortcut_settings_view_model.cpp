#include "app/settings_window/shortcuts/shortcut_settings_view_model.h"

#include <QVariantMap>

#include "app/settings_window/shortcuts/shortcut_row_maker.h"
#include "core/localized.h"
#include "settings/app_settings.h"
#include "settings/app_settings_shortcuts.h"
#include "ui/text/qt_string.h"

namespace korvane {
namespace {

using Kind = ShortcutOwner::Kind;
using enum HotKeyModifier;

// A shortcut of the feature sections: always present when nothing is suggested (its caption gains
// the hold note and is the editor's caption too), else switchable, and switching it on suggests
// `suggested`.
struct FeatureRow {
    Kind owner;
    RowTexts texts;
    std::optional<Shortcut> suggested = std::nullopt;
    // The editor caption of a switchable row gains the hold note.
    bool editorHoldNote = false;
};

struct FeatureSection {
    const char* header;
    std::vector<FeatureRow> rows;
    const char* footer = nullptr;
    // The assistant panel's own shortcuts end the section.
    bool panelGroup = false;
};

// The feature sections after Reminders, in the order the pane shows them.
std::vector<FeatureSection> featureSections() {
    return {
        {localizable("ShortcutSettings", "AI Assistant"),
         {
             {Kind::assistant,
              {localizable("ShortcutSettings", "AI Assistant"),
               localizable("ShortcutSettings", "Press to show or hide the AI Assistant panel."),
               localizable("ShortcutSettings",
                           "Shows or hides the AI Assistant panel — the same as choosing “Show AI "
                           "Assistant” in the tray menu.")}},
             {Kind::assistantAnswer,
              {localizable("ShortcutSettings", "Answer"),
               localizable("ShortcutSettings",
                           "Press to answer the last question without leaving the call."),
               localizable("ShortcutSettings",
                           "Works from any app, so you never have to click into the panel to get "
                           "an answer — the thing most likely to give the assistant away on "
                           "camera. The panel appears if it was hidden."),
               localizable("ShortcutSettings", "Press to answer the last question from any app.")},
              suggestedCombo(0, "A", {option, command}),
              true},
             {Kind::assistantListen,
              {localizable("ShortcutSettings", "Start or Stop Listening"),
               localizable("ShortcutSettings",
                           "Press to start or stop the assistant's listening from any app."),
               localizable("ShortcutSettings",
                           "Starts or stops the transcription of the call without focusing the "
                           "panel. The panel appears so the listening state is visible."),
               localizable("ShortcutSettings", "Press to start listening; press again to stop.")},
              suggestedCombo(37, "L", {option, command}),
              true},
             {Kind::meetingRecord,
              {localizable("ShortcutSettings", "Record a Meeting"),
               localizable("ShortcutSettings",
                           "Press to record a meeting from any app; press again to stop."),
               localizable("ShortcutSettings",
                           "Records a meeting nobody scheduled and opens it on the Meetings page "
                           "in the Island — or, while a meeting is being recorded, stops it and "
                           "writes it up."),
               localizable("ShortcutSettings", "Press to record a meeting; press again to stop.")},
              suggestedCombo(15, "R", {option, shift, command}),
              true},
         },
         localizable("ShortcutSettings",
                     "These work from any app, even while the panel is hidden."),
         true},
        {localizable("ShortcutSettings", "Screenshots and Recordings"),
         {
             {Kind::screenshot,
              {localizable("ShortcutSettings", "Capture Area"),
               localizable("ShortcutSettings",
                           "Press to take a screenshot of part of the screen from any app."),
               localizable("ShortcutSettings",
                           "Opens the selector — drag across what you want, or press Space and "
                           "click a window. The screenshot goes where Settings ▸ Island sends it, "
                           "and drops out of the Island. It's the way to capture a menu that's "
                           "open: clicking the Island would close it."),
               localizable("ShortcutSettings",
                           "Press to take a screenshot of part of the screen.")},
              suggestedCombo(21, "4", {option, shift, command})},
             {Kind::screenshotText,
              {localizable("ShortcutSettings", "Capture Text"),
               localizable("ShortcutSettings",
                           "Press, then drag across any text on the screen to copy it."),
               localizable("ShortcutSettings",
                           "Reads the words in the part of the screen you select — in a picture, "
                           "a video, a window that won't let you select them — and puts them on "
                           "the clipboard. Everything is read on this computer."),
               localizable("ShortcutSettings", "Press, then drag across text to copy it.")},
              suggestedCombo(17, "T", {option, shift, command})},
             {Kind::screenRecording,
              {localizable("ShortcutSettings", "Start or Stop Screen Recording"),
               localizable("ShortcutSettings",
                           "Press to record the screen from any app; press again to stop and "
                           "save."),
               localizable("ShortcutSettings",
                           "Opens the recording selector — drag across an area or click a window, "
                           "then press Enter. While it records, the same keys stop it, and the "
                           "recording drops out of the Island, saved where Settings ▸ Island "
                           "says."),
               localizable("ShortcutSettings", "Press to start recording; press again to stop.")},
              suggestedCombo(23, "5", {option, shift, command})},
         }},
        {localizable("ShortcutSettings", "Color Picker"),
         {
             {Kind::colorPicker,
              {localizable("ShortcutSettings", "Pick Color"),
               localizable("ShortcutSettings",
                           "Press to pick a color from anywhere on the screen."),
               localizable("ShortcutSettings",
                           "Turns the pointer into a crosshair wherever you are — click a pixel "
                           "to copy its color, or press Esc. It's the way to pick a color from a "
                           "menu that's open: clicking the Island would close it."),
               localizable("ShortcutSettings", "Press to pick a color.")},
              suggestedCombo(8, "C", {option, shift, command})},
         }},
        {localizable("ShortcutSettings", "Camera Mirror"),
         {
             {Kind::cameraMirror,
              {localizable("ShortcutSettings", "Show Camera Mirror"),
               localizable("ShortcutSettings",
                           "Press to see yourself in a floating mirror from any app; press again "
                           "to close it."),
               localizable("ShortcutSettings",
                           "Opens the camera mirror under the Island, or wherever you last left "
                           "it. Drag it anywhere, resize it by its edges, and point at it for its "
                           "options. The camera turns off the moment the mirror closes."),
               localizable("ShortcutSettings", "Press to show or close the mirror.")},
              suggestedCombo(22, "6", {option, shift, command})},
         }},
        {localizable("ShortcutSettings", "Microphone"),
         {
             {Kind::microphoneMute,
              {localizable("ShortcutSettings", "Mute Microphone"),
               localizable("ShortcutSettings",
                           "Press to mute every microphone at once; press again to unmute."),
               localizable("ShortcutSettings",
                           "Mutes every microphone this computer has, so every app — a video "
                           "call, a browser tab — hears silence, whichever one you're in. The "
                           "Island shows the microphone crossed out until you unmute it. "
                           "Dictation hears the silence too."),
               localizable("ShortcutSettings", "Press to mute or unmute every microphone.")},
              suggestedCombo(46, "M", {option, shift, command})},
         }},
        {localizable("ShortcutSettings", "Island"),
         {
             {Kind::island,
              {localizable("ShortcutSettings", "Open Island"),
               localizable("ShortcutSettings", "Press to open or close the Island from any app."),
               localizable("ShortcutSettings",
                           "Opens the Island on the screen you're working on, on the page it was "
                           "last on — the same as choosing “Open Island” in the tray menu. Press "
                           "again to close it.")}},
             {Kind::quickPanel,
              {localizable("ShortcutSettings", "Quick Controls"),
               localizable("ShortcutSettings",
                           "Press to show or hide Quick Controls in the Island."),
               localizable("ShortcutSettings",
                           "Opens the Island on its Quick Controls page, with every Korvane "
                           "feature as one tile — switch each on or off, and change the language "
                           "you dictate in or translate into, or the model, without opening "
                           "Settings. Holding the Dictate button in the Island opens it too.")}},
             {Kind::askBar,
              {localizable("ShortcutSettings", "Ask Korvane"),
               localizable("ShortcutSettings", "Press to ask Korvane a question from any app."),
               localizable("ShortcutSettings",
                           "Opens the Island on its Chat page, ready for a question. Type — or "
                           "dictate with your recording shortcut — and press Enter: the answer "
                           "appears right under it, in the conversation you had going. New Chat "
                           "starts a fresh one. A call the assistant is recording keeps "
                           "running.")}},
         }},
        {localizable("ShortcutSettings", "App"),
         {
             {Kind::openSettings,
              {localizable("ShortcutSettings", "Open Settings"),
               localizable("ShortcutSettings", "Press to open Korvane Settings from any app."),
               localizable("ShortcutSettings",
                           "Opens the Korvane Settings window from anywhere — the same as "
                           "choosing “Settings…” in the tray menu, but it works while another "
                           "app is active.")}},
         }},
    };
}

// The rows as QML lists them.
QVariantList rowObjects(const std::vector<ShortcutRowModel*>& rows) {
    QVariantList list;
    for (ShortcutRowModel* row : rows)
        list.append(QVariant::fromValue<QObject*>(row));
    return list;
}

}  // namespace

ShortcutSettingsViewModel::ShortcutSettingsViewModel(AppSettings& settings,
                                                     ShortcutCaptureEnvironment capture,
                                                     QObject* parent)
    : QObject(parent), settings_(settings) {
    ShortcutRowMaker make(settings, capture);
    const auto keep = [this](std::unique_ptr<ShortcutRowModel> row) {
        rows_.push_back(std::move(row));
        return rows_.back().get();
    };
    const auto section = [this](const char* header, std::vector<ShortcutRowModel*> rows,
                                const char* footer = nullptr, bool panelGroup = false) {
        sections_.push_back({ui::qtString(shortcutText(header)),
                             footer ? ui::qtString(shortcutText(footer)) : QString(),
                             std::move(rows), panelGroup});
    };
    const auto shortcutOf = [&settings](Kind owner) { return settings.shortcutOf(owner); };

    // Dictation.
    ShortcutRowModel* startRecording = keep(makeStartRecordingRow(make, settings));
    section(localizable("ShortcutSettings", "Dictation"), {startRecording});

    SelectionShortcutRows selection = makeSelectionShortcutRows(make, settings);
    ShortcutRowModel* translateSelection = keep(std::move(selection.translate));
    ShortcutRowModel* correct = keep(std::move(selection.correct));
    ShortcutRowModel* edit = keep(std::move(selection.edit));

    // Translation.
    ShortcutRowModel* translateDictation =
        keep(makeTranslateDictationRow(make, settings, /*showsInfo=*/true));
    section(localizable("ShortcutSettings", "Translation"),
            {translateDictation, translateSelection});

    // Selected text.
    section(localizable("ShortcutSettings", "Selected Text"), {correct, edit});

    ShortcutRowModel* reminder = keep(makeReminderRow(make, settings));
    section(localizable("ShortcutSettings", "Reminders"), {reminder});

    // The feature sections: a switchable row's editor caption may gain the hold note; an
    // always-present row's caption gains it and is the editor's caption too.
    std::vector<Kind> owners{Kind::recording,     Kind::translate,          Kind::correctSelection,
                             Kind::editSelection, Kind::translateSelection, Kind::reminder};
    for (const FeatureSection& feature : featureSections()) {
        std::vector<ShortcutRowModel*> rows;
        for (const FeatureRow& row : feature.rows) {
            const Kind owner = row.owner;
            const RowTexts texts = row.texts;
            owners.push_back(owner);
            if (!row.suggested) {
                rows.push_back(keep(make.plain(owner, texts, [shortcutOf, owner, texts] {
                    return withHoldNote(texts.caption, shortcutOf(owner));
                })));
                continue;
            }
            const bool note = row.editorHoldNote;
            rows.push_back(keep(make.optional(
                owner, texts, [suggested = *row.suggested] { return suggested; },
                [texts] { return shortcutText(texts.caption); },
                [shortcutOf, owner, texts, note] {
                    return note ? withHoldNote(texts.editorCaption, shortcutOf(owner))
                                : shortcutText(texts.editorCaption);
                })));
        }
        section(feature.header, std::move(rows), feature.footer, feature.panelGroup);
    }

    // The assistant panel's own shortcuts, by group.
    for (const AssistantPanelActionGroup group : allAssistantPanelActionGroups) {
        const char* heading = group == AssistantPanelActionGroup::actions
                                  ? localizable("ShortcutSettings", "Actions")
                              : group == AssistantPanelActionGroup::navigation
                                  ? localizable("ShortcutSettings", "Navigation")
                                  : localizable("ShortcutSettings", "Display");
        PanelGroup shown{ui::qtString(shortcutText(heading)), {}};
        for (const AssistantPanelAction action : actions(group))
            shown.rows.push_back(keep(make.panel(action)));
        panelGroups_.push_back(std::move(shown));
    }

    // Every change of the settings shown redraws the rows.
    for (const Kind owner : owners)
        follows_.push_back(
            settings.followShortcut(owner, [this](const std::optional<Shortcut>&) { refresh(); }));
    for (Setting<bool>* enabled :
         {&settings.correctSelectionEnabled, &settings.editSelectionEnabled,
          &settings.translateSelectionEnabled})
        follows_.push_back(enabled->subscribe([this](bool) { refresh(); }));
    follows_.push_back(
        settings.assistantPanelShortcuts.subscribe([this](const PanelShortcuts&) { refresh(); }));
}

ShortcutSettingsViewModel::~ShortcutSettingsViewModel() = default;

QVariantList ShortcutSettingsViewModel::sections() const {
    QVariantList list;
    for (const Section& section : sections_)
        list.append(QVariantMap{{QStringLiteral("header"), section.header},
                                {QStringLiteral("footer"), section.footer},
                                {QStringLiteral("rows"), rowObjects(section.rows)},
                                {QStringLiteral("panelGroup"), section.panelGroup}});
    return list;
}

QVariantList ShortcutSettingsViewModel::panelGroups() const {
    QVariantList list;
    for (const PanelGroup& group : panelGroups_)
        list.append(QVariantMap{{QStringLiteral("heading"), group.heading},
                                {QStringLiteral("rows"), rowObjects(group.rows)}});
    return list;
}

void ShortcutSettingsViewModel::setPanelExpanded(bool expanded) {
    if (expanded == panelExpanded_)
        return;
    panelExpanded_ = expanded;
    emit changed();
}

bool ShortcutSettingsViewModel::canRestorePanelDefaults() const {
    return !settings_.assistantPanelShortcuts.get().empty();
}

void ShortcutSettingsViewModel::restorePanelDefaults() {
    settings_.assistantPanelShortcuts.set({});
}

ShortcutRowModel* ShortcutSettingsViewModel::row(const QString& label) const {
    for (const auto& row : rows_)
        if (row->label() == label)
            return row.get();
    return nullptr;
}

void ShortcutSettingsViewModel::refresh() {
    for (const auto& row : rows_)
        row->refresh();
    emit changed();
}

}  // namespace korvane

#include "moc_shortcut_settings_view_model.cpp"
