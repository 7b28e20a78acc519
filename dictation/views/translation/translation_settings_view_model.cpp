#include "dictation/views/translation/translation_settings_view_model.h"

#include "core/localized.h"
#include "dictation/polish/polish_engine_factory.h"
#include "settings/app_settings.h"
#include "settings/dictation/translation_language.h"
#include "settings/settings_router.h"

namespace korvane {

TranslationSettingsViewModel::TranslationSettingsViewModel(AppSettings& settings,
                                                           const PolishEngineFactory& engines,
                                                           SettingsRouter& router, QObject* parent)
    : QObject(parent),
      settings_(settings),
      engines_(engines),
      router_(router),
      enginePicker_(settings, settings.translationEngineID) {
    languageChanges_ = settings_.translationTargetLanguage.subscribe(
        [this](const std::string&) { emit targetLanguageChanged(); });
    engineChanges_ = settings_.translationEngineID.subscribe(
        [this](const std::string&) { emit readinessChanged(); });
    modelsChanges_ =
        settings_.remoteModels.subscribe([this](const auto&) { emit readinessChanged(); });
}

QList<TranslationLanguageRow> TranslationSettingsViewModel::languages() const {
    QList<TranslationLanguageRow> list;
    for (const auto& language : TranslationLanguage::all()) {
        list.append({.code = QString::fromStdString(language.code),
                     .label = QString::fromStdString(language.label())});
    }
    return list;
}

int TranslationSettingsViewModel::targetLanguageIndex() const {
    const auto& all = TranslationLanguage::all();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].code == settings_.translationTargetLanguage.get())
            return static_cast<int>(i);
    }
    return -1;
}

void TranslationSettingsViewModel::chooseTargetLanguage(int index) {
    const auto& all = TranslationLanguage::all();
    if (index < 0 || static_cast<std::size_t>(index) >= all.size())
        return;
    settings_.translationTargetLanguage.set(all[static_cast<std::size_t>(index)].code);
}

QString TranslationSettingsViewModel::languageFooter() const {
    if (engineReady()) {
        return QString::fromStdString(localized(
            "TranslationSettingsView",
            "Press your translate shortcut and speak \u2014 Korvane inserts what you said in this "
            "language. You can also pick the language on the Quick Controls page at the top of the "
            "screen."));
    }
    return QString::fromStdString(
        localized("TranslationSettingsView",
                  "Set up the selected engine in Engine Models to enable the translate shortcut."));
}

bool TranslationSettingsViewModel::setupHintVisible() const {
    return !engineReady();
}

QString TranslationSettingsViewModel::setupHintSymbol() const {
    return usesRemote() ? QStringLiteral("network.slash") : QStringLiteral("arrow.down.circle");
}

QString TranslationSettingsViewModel::setupHintText() const {
    if (usesRemote()) {
        return QString::fromStdString(
            localized("EngineSetupHint", "This model needs setting up before it can be used."));
    }
    return QString::fromStdString(
        localized("EngineSetupHint", "The on-device model isn't downloaded yet."));
}

void TranslationSettingsViewModel::openEngineModels() {
    router_.open(SettingsPane::engineModels);
}

bool TranslationSettingsViewModel::engineReady() const {
    return engines_.isReady(settings_.translationEngineID.get());
}

bool TranslationSettingsViewModel::usesRemote() const {
    return usesRemoteEngine(settings_.translationEngineID.get());
}

}  // namespace korvane

#include "moc_translation_settings_view_model.cpp"
