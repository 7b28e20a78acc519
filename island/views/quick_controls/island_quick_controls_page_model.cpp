#include "island/views/quick_controls/island_quick_controls_page_model.h"

#include <array>
#include <cstddef>

#include "core/localized.h"
#include "dictation/quick_control_page.h"
#include "dictation/quick_tile_key.h"
#include "dictation/speech_models/asr_model.h"
#include "island/island_model.h"
#include "island/views/island_actions_object.h"
#include "settings/app_settings.h"
#include "ui/text/qt_string.h"

namespace korvane {
namespace {

QStringList capsOf(const QuickTileKey& key) {
    QStringList caps;
    for (const std::string& cap : key.caps)
        caps.append(ui::qtString(cap));
    return caps;
}

// The desktop's named colours, as the dark appearance draws them.
const QColor kQuickBlue = QColor(0x0a, 0x84, 0xff);
const QColor kQuickPurple = QColor(0xbf, 0x5a, 0xf2);
const QColor kQuickGreen = QColor(0x30, 0xd1, 0x58);
const QColor kQuickTeal = QColor(0x40, 0xc8, 0xe0);
const QColor kQuickOrange = QColor(0xff, 0x9f, 0x0a);
const QColor kQuickIndigo = QColor(0x5e, 0x5c, 0xe6);

struct QuickLook {
    const char* symbol;
    QColor tint;
};

QuickLook quickControlLook(QuickControl control) {
    switch (control) {
    case QuickControl::dictate:
        return {"mic.fill", kQuickBlue};
    case QuickControl::translateDictation:
        return {"globe", kQuickPurple};
    case QuickControl::cleanup:
        return {"wand.and.sparkles", kQuickGreen};
    case QuickControl::correctSelection:
        return {"checkmark.circle.fill", kQuickTeal};
    case QuickControl::editSelection:
        return {"pencil.line", kQuickOrange};
    case QuickControl::translateSelection:
        break;
    }
    return {"character.bubble.fill", kQuickIndigo};
}

QuickLook quickPickerLook(QuickPicker picker) {
    switch (picker) {
    case QuickPicker::spokenLanguage:
        return {"mic.fill", kQuickBlue};
    case QuickPicker::translationTarget:
        return {"globe", kQuickPurple};
    case QuickPicker::selectionTranslationTarget:
        return {"character.bubble.fill", kQuickIndigo};
    case QuickPicker::speechModel:
        return {"mic.fill", kQuickBlue};
    case QuickPicker::cleanupEngine:
        return {"wand.and.sparkles", kQuickGreen};
    case QuickPicker::translationEngine:
        break;
    }
    return {"globe", kQuickPurple};
}

bool isQuickLanguagePicker(QuickPicker picker) {
    return picker <= QuickPicker::selectionTranslationTarget;
}

}  // namespace

IslandQuickControlsPageModel::IslandQuickControlsPageModel(IslandModel& model,
                                                           AppSettings& settings,
                                                           IslandQuickControlsSources sources,
                                                           IslandActionsObject& actions,
                                                           QObject* parent)
    : QObject(parent),
      model_(model),
      settings_(settings),
      sources_(std::move(sources)),
      actions_(actions) {
    const auto redraw = [this](const auto&) { Q_EMIT changed(); };
    watches_.push_back(model_.quickList.subscribe(redraw));
    watches_.push_back(sources_.speechStates.subscribe(redraw));
    watches_.push_back(sources_.polishStates.subscribe(redraw));
    watches_.push_back(sources_.polishUpdates.subscribe(redraw));
    watches_.push_back(sources_.polishUpdating.subscribe(redraw));
    AppSettings& s = settings_;
    watches_.push_back(s.translateShortcut.subscribe(redraw));
    watches_.push_back(s.lastTranslateShortcut.subscribe(redraw));
    watches_.push_back(s.cleanupEnabled.subscribe(redraw));
    watches_.push_back(s.correctSelectionEnabled.subscribe(redraw));
    watches_.push_back(s.editSelectionEnabled.subscribe(redraw));
    watches_.push_back(s.translateSelectionEnabled.subscribe(redraw));
    watches_.push_back(s.cleanupEngineID.subscribe(redraw));
    watches_.push_back(s.translationEngineID.subscribe(redraw));
    watches_.push_back(s.polishModelID.subscribe(redraw));
    watches_.push_back(s.remoteModels.subscribe(redraw));
    watches_.push_back(s.selectedModelID.subscribe(redraw));
    watches_.push_back(s.dictationLanguage.subscribe(redraw));
    watches_.push_back(s.translationTargetLanguage.subscribe(redraw));
    watches_.push_back(s.selectionTranslationTargetLanguage.subscribe(redraw));
    watches_.push_back(s.pinnedLanguages.subscribe(redraw));
    watches_.push_back(s.shortcut.subscribe(redraw));
    watches_.push_back(s.correctSelectionShortcut.subscribe(redraw));
    watches_.push_back(s.editSelectionShortcut.subscribe(redraw));
    watches_.push_back(s.translateSelectionShortcut.subscribe(redraw));
    watches_.push_back(s.quickPanelShortcut.subscribe(redraw));
    watches_.push_back(s.askBarShortcut.subscribe(redraw));
}

IslandQuickControlsPageModel::~IslandQuickControlsPageModel() = default;

QString IslandQuickControlsPageModel::dictationTitle() const {
    return ui::qtString(quickControlGroupTitle(QuickControlGroup::dictation));
}

QString IslandQuickControlsPageModel::selectedTextTitle() const {
    return ui::qtString(quickControlGroupTitle(QuickControlGroup::selectedText));
}

QList<IslandQuickTileRow> IslandQuickControlsPageModel::tilesOf(int first) const {
    const PolishModelStates polish{sources_.polishStates.get(), sources_.polishUpdating.get(),
                                   sources_.polishUpdates.get()};
    const QuickControlContext context = makeQuickControlContext(
        settings_, {sources_.speechStates.get(), polish, sources_.engineReady});
    QList<IslandQuickTileRow> tiles;
    for (int i = first; i < first + 3; ++i) {
        const QuickControl control = kAllQuickControls[static_cast<std::size_t>(i)];
        const QuickControlState state = context.state(control);
        const std::optional<Shortcut> shortcut = quickControlShortcut(settings_, control);
        const QuickLook look = quickControlLook(control);
        const bool lit = state.isOn && state.isAvailable;
        IslandQuickTileRow tile;
        tile.control = i;
        tile.title = ui::qtString(quickControlTitle(control));
        tile.symbol = QLatin1String(look.symbol);
        tile.tint = look.tint;
        tile.lit = lit;
        tile.available = state.isAvailable;
        if (!state.isAvailable)
            tile.badge = QStringLiteral("warning");
        else if (control == QuickControl::dictate)
            tile.badge = QStringLiteral("lock");
        tile.help = ui::qtString(quickTileHelp(control, state.unavailableReason, shortcut));
        tile.accessibleValue =
            state.unavailableReason
                ? ui::qtString(*state.unavailableReason)
                : ui::qtString(lit ? localized("QuickTile", "On") : localized("QuickTile", "Off"));
        tile.pressable = quickTilePressable(control, state);
        bool anyPicker = false;
        for (const QuickChipSegment& segment : state.chip) {
            anyPicker = anyPicker || segment.picker.has_value();
            tile.chip.append(IslandQuickChipSegmentRow{
                .text = ui::qtString(segment.text),
                .picker = segment.picker ? static_cast<int>(*segment.picker) : -1,
                .pickerTitle =
                    segment.picker ? ui::qtString(quickPickerTitle(*segment.picker)) : QString(),
            });
        }
        tile.chipTinted = lit && anyPicker;
        tile.chipSingle = state.chip.size() == 1 && state.chip.front().picker.has_value();
        if (control != QuickControl::cleanup) {
            const QuickTileKey key = QuickTileKey::of(shortcut);
            tile.hasKey = true;
            tile.keyCaps = capsOf(key);
            tile.keySpoken = ui::qtString(key.spoken);
            tile.keyDimmed = !lit;
        }
        tiles.append(tile);
    }
    return tiles;
}

QList<IslandQuickTileRow> IslandQuickControlsPageModel::dictationTiles() const {
    return tilesOf(0);
}

QList<IslandQuickTileRow> IslandQuickControlsPageModel::selectedTextTiles() const {
    return tilesOf(3);
}

QList<IslandQuickSettingRow> IslandQuickControlsPageModel::settingButtons() const {
    const auto row = [](QuickPicker picker, const char* title, std::string value) {
        return IslandQuickSettingRow{
            .picker = static_cast<int>(picker),
            .title = ui::qtString(localized("IslandQuickControlsPage", title)),
            .symbol = QLatin1String(quickPickerLook(picker).symbol),
            .value = ui::qtString(value),
            .help = ui::qtString(quickPickerHelp(picker).value_or(std::string())),
        };
    };
    return {
        row(QuickPicker::speechModel, localizable("IslandQuickControlsPage", "Speech"),
            ASRModel::model(settings_.selectedModelID.get()).name),
        row(QuickPicker::cleanupEngine, localizable("IslandQuickControlsPage", "Cleanup"),
            quickEngineName(settings_, settings_.cleanupEngineID.get())),
        row(QuickPicker::translationEngine, localizable("IslandQuickControlsPage", "Translation"),
            quickEngineName(settings_, settings_.translationEngineID.get())),
    };
}

QStringList IslandQuickControlsPageModel::showHideCaps() const {
    return capsOf(QuickTileKey::of(settings_.quickPanelShortcut.get()));
}

QString IslandQuickControlsPageModel::showHideSpoken() const {
    return ui::qtString(QuickTileKey::of(settings_.quickPanelShortcut.get()).spoken);
}

QString IslandQuickControlsPageModel::showHideHelp() const {
    return ui::qtString(localized("IslandQuickControlsPage", "Show or hide") + " \u00B7 " +
                        settings_.quickPanelShortcut.get().text());
}

QString IslandQuickControlsPageModel::askHelp() const {
    return ui::qtString(localized("IslandQuickControlsPage", "Ask Korvane…") + " \u00B7 " +
                        settings_.askBarShortcut.get().text());
}

QStringList IslandQuickControlsPageModel::askCaps() const {
    return capsOf(QuickTileKey::of(settings_.askBarShortcut.get()));
}

QString IslandQuickControlsPageModel::askSpoken() const {
    return ui::qtString(QuickTileKey::of(settings_.askBarShortcut.get()).spoken);
}

bool IslandQuickControlsPageModel::listOpen() const {
    return model_.quickList.get().has_value();
}

QString IslandQuickControlsPageModel::listTitle() const {
    const auto& list = model_.quickList.get();
    return list ? ui::qtString(quickPickerTitle(list->picker)) : QString();
}

QString IslandQuickControlsPageModel::listDetail() const {
    const auto& list = model_.quickList.get();
    if (!list)
        return {};
    // The two targets name the control they serve instead of a help line.
    if (list->picker == QuickPicker::translationTarget)
        return ui::qtString(quickControlTitle(QuickControl::translateDictation));
    if (list->picker == QuickPicker::selectionTranslationTarget)
        return ui::qtString(quickControlTitle(QuickControl::translateSelection));
    return ui::qtString(quickPickerHelp(list->picker).value_or(std::string()));
}

QString IslandQuickControlsPageModel::listSymbol() const {
    const auto& list = model_.quickList.get();
    return list ? QLatin1String(quickPickerLook(list->picker).symbol) : QString();
}

QColor IslandQuickControlsPageModel::listTint() const {
    const auto& list = model_.quickList.get();
    return list ? quickPickerLook(list->picker).tint : QColor();
}

int IslandQuickControlsPageModel::listColumns() const {
    const auto& list = model_.quickList.get();
    return list && isQuickLanguagePicker(list->picker) ? 5 : 2;
}

bool IslandQuickControlsPageModel::listScrolls() const {
    // Seven rows or more scroll inside a fixed height.
    const int columns = listColumns();
    const auto count = static_cast<int>(choices().size());
    return (count + columns - 1) / columns >= 7;
}

QList<IslandQuickChoiceRow> IslandQuickControlsPageModel::choices() const {
    const auto& list = model_.quickList.get();
    if (!list)
        return {};
    const PolishModelStates polish{sources_.polishStates.get(), sources_.polishUpdating.get(),
                                   sources_.polishUpdates.get()};
    QList<IslandQuickChoiceRow> rows;
    for (const QuickChoice& choice :
         quickChoices(settings_, list->picker, list->pinnedWhenOpened,
                      {sources_.speechStates.get(), polish, sources_.engineReady})) {
        rows.append(IslandQuickChoiceRow{
            .id = ui::qtString(choice.id),
            .title = ui::qtString(choice.title),
            .detail = ui::qtString(choice.detail.value_or(std::string())),
            .selected = choice.isSelected,
            .pinnable = choice.isPinned.has_value(),
            .pinned = choice.isPinned.value_or(false),
            .help = ui::qtString(choice.detail ? choice.title + " \u00B7 " + *choice.detail
                                               : choice.title),
        });
    }
    return rows;
}

void IslandQuickControlsPageModel::press(int control) {
    if (control < 0 || control >= static_cast<int>(kAllQuickControls.size()))
        return;
    const QuickControl which = kAllQuickControls[static_cast<std::size_t>(control)];
    const PolishModelStates polish{sources_.polishStates.get(), sources_.polishUpdating.get(),
                                   sources_.polishUpdates.get()};
    const QuickControlState state =
        makeQuickControlContext(settings_, {sources_.speechStates.get(), polish,
                                            sources_.engineReady})
            .state(which);
    if (!quickTilePressable(which, state))
        return;
    const QuickTilePress pressed = pressQuickTile(settings_, which, state);
    if (pressed.settings) {
        if (auto* settings = actions_.record().settings())
            settings->openSettingsAt(*pressed.settings);
    }
    if (pressed.open)
        openList(static_cast<int>(*pressed.open));
}

void IslandQuickControlsPageModel::openList(int picker) {
    if (picker < 0 || picker > static_cast<int>(QuickPicker::translationEngine))
        return;
    model_.quickList.set(
        IslandQuickList{static_cast<QuickPicker>(picker), settings_.pinnedLanguages.get()});
}

void IslandQuickControlsPageModel::closeList() {
    model_.quickList.set(std::nullopt);
}

void IslandQuickControlsPageModel::choose(int index) {
    const auto list = model_.quickList.get();
    if (!list)
        return;
    const PolishModelStates polish{sources_.polishStates.get(), sources_.polishUpdating.get(),
                                   sources_.polishUpdates.get()};
    const std::vector<QuickChoice> entries =
        quickChoices(settings_, list->picker, list->pinnedWhenOpened,
                     {sources_.speechStates.get(), polish, sources_.engineReady});
    if (index < 0 || index >= static_cast<int>(entries.size()))
        return;
    // A pick that leads to the settings leaves the list open behind them.
    if (auto destination =
            applyQuickPick(settings_, list->picker, entries[static_cast<std::size_t>(index)].pick)) {
        if (auto* settings = actions_.record().settings())
            settings->openSettingsAt(*destination);
        return;
    }
    closeList();
}

void IslandQuickControlsPageModel::togglePin(const QString& code) {
    toggleQuickPin(settings_, code.toStdString());
}

void IslandQuickControlsPageModel::ask() {
    if (auto* assistant = actions_.record().assistant())
        assistant->assistant(IslandAssistantAction{.kind = IslandAssistantAction::Kind::ask});
}

}  // namespace korvane

#include "moc_island_quick_controls_page_model.cpp"
