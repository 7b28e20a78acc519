#include "app/settings_window/selected_text/selected_text_settings_view_model.h"

#include <QTimer>

#include "app/settings_window/shortcuts/shortcut_row_maker.h"
#include "dictation/polish_models/polish_model.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "settings/dictation/translation_language.h"
#include "settings/engines/polish_engine_choice.h"
#include "settings/settings_router.h"
#include "ui/text/qt_string.h"

namespace korvane {

std::string selectedTextEngineName(const AppSettings& settings, const std::string& engineID) {
    const PolishEngineChoice choice = PolishEngineChoice::fromID(engineID);
    if (choice.remoteID) {
        if (const auto remote = remoteModel(settings, *choice.remoteID))
            return remote->name;
    }
    const std::string& id = settings.polishModelID.get();
    return PolishModel::model(id.empty() ? std::nullopt : std::optional<std::string_view>(id)).name;
}

SelectedTextSettingsViewModel::SelectedTextSettingsViewModel(AppSettings& settings,
                                                             SettingsRouter& router,
                                                             ShortcutCaptureEnvironment capture,
                                                             QObject* parent)
    : QObject(parent), settings_(settings), router_(router) {
    ShortcutRowMaker make(settings, capture);
    SelectionShortcutRows selection = makeSelectionShortcutRows(make, settings);
    rows_.push_back(std::move(selection.correct));
    rows_.push_back(std::move(selection.edit));
    rows_.push_back(std::move(selection.translate));
    using Kind = ShortcutOwner::Kind;
    for (const Kind owner : {Kind::correctSelection, Kind::editSelection, Kind::translateSelection})
        follows_.push_back(
            settings.followShortcut(owner, [this](const std::optional<Shortcut>&) { refresh(); }));
    for (Setting<bool>* enabled : {&settings.correctSelectionEnabled,
                                   &settings.editSelectionEnabled,
                                   &settings.translateSelectionEnabled})
        follows_.push_back(enabled->subscribe([this](bool) { refresh(); }));
    for (Setting<std::string>* text :
         {&settings.selectionTranslationTargetLanguage, &settings.cleanupEngineID,
          &settings.translationEngineID, static_cast<Setting<std::string>*>(&settings.polishModelID)})
        follows_.push_back(text->subscribe([this](const std::string&) { refresh(); }));
    follows_.push_back(
        settings.remoteModels.subscribe([this](const auto&) { refresh(); }));
}

SelectedTextSettingsViewModel::~SelectedTextSettingsViewModel() = default;

QVariantList SelectedTextSettingsViewModel::rows() const {
    QVariantList rows;
    for (const auto& row : rows_)
        rows.append(QVariant::fromValue<QObject*>(row.get()));
    return rows;
}

QStringList SelectedTextSettingsViewModel::languages() const {
    QStringList labels;
    for (const TranslationLanguage& language : TranslationLanguage::all())
        labels.append(ui::qtString(language.label()));
    return labels;
}

int SelectedTextSettingsViewModel::languageIndex() const {
    const auto& all = TranslationLanguage::all();
    const std::string& code = settings_.selectionTranslationTargetLanguage.get();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].code == code)
            return static_cast<int>(i);
    return -1;
}

void SelectedTextSettingsViewModel::setLanguageIndex(int index) {
    const auto& all = TranslationLanguage::all();
    if (index < 0 || static_cast<std::size_t>(index) >= all.size() || index == languageIndex())
        return;
    settings_.selectionTranslationTargetLanguage.set(all[static_cast<std::size_t>(index)].code);
}

QString SelectedTextSettingsViewModel::cleanupEngine() const {
    return ui::qtString(selectedTextEngineName(settings_, settings_.cleanupEngineID.get()));
}

QString SelectedTextSettingsViewModel::translationEngine() const {
    return ui::qtString(selectedTextEngineName(settings_, settings_.translationEngineID.get()));
}

void SelectedTextSettingsViewModel::openCleanup() {
    open(DictationSettingsPage::cleanup);
}

void SelectedTextSettingsViewModel::openTranslation() {
    open(DictationSettingsPage::translation);
}

void SelectedTextSettingsViewModel::open(DictationSettingsPage page) {
    // This page's view goes with the move, so the move waits until the click has returned.
    QTimer::singleShot(0, this, [this, page] {
        router_.open(SettingsDestination{SettingsPane::dictation, page});
    });
}

void SelectedTextSettingsViewModel::refresh() {
    for (const auto& row : rows_)
        row->refresh();
    emit changed();
}

}  // namespace korvane

#include "moc_selected_text_settings_view_model.cpp"
