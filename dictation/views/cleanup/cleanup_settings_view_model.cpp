#include "dictation/views/cleanup/cleanup_settings_view_model.h"

#include "core/localized.h"
#include "dictation/polish/polish_engine_factory.h"
#include "settings/app_settings.h"
#include "settings/settings_router.h"
#include "ui/text/qt_string.h"

namespace korvane {

CleanupSettingsViewModel::CleanupSettingsViewModel(
    AppSettings& settings, const PolishEngineFactory& engines, SettingsRouter& router,
    Observable<std::map<std::string, ModelDownloadState>>* polishStates, QObject* parent)
    : QObject(parent),
      settings_(settings),
      engines_(engines),
      router_(router),
      enginePicker_(settings, settings.cleanupEngineID) {
    const auto tell = [this](const auto&) { emit changed(); };
    follows_.push_back(settings_.cleanupEnabled.subscribe(tell));
    follows_.push_back(settings_.cleanupEngineID.subscribe(tell));
    follows_.push_back(settings_.keepPolishModelReady.subscribe(tell));
    follows_.push_back(settings_.remoteModels.subscribe(tell));
    follows_.push_back(settings_.polishModelID.subscribe(tell));
    if (polishStates)
        follows_.push_back(polishStates->subscribe(tell));
}

bool CleanupSettingsViewModel::cleanupEnabled() const {
    return settings_.cleanupEnabled.get();
}

void CleanupSettingsViewModel::setCleanupEnabled(bool on) {
    // The view greys the switch out; a stray call while the engine cannot run is not obeyed.
    if (!engineReady())
        return;
    settings_.cleanupEnabled.set(on);
}

bool CleanupSettingsViewModel::engineReady() const {
    return engines_.isReady(settings_.cleanupEngineID.get());
}

bool CleanupSettingsViewModel::usesRemoteEngine() const {
    return korvane::usesRemoteEngine(settings_.cleanupEngineID.get());
}

QString CleanupSettingsViewModel::statusFooter() const {
    if (!engineReady())
        return ui::qtString(
            localized("CleanupSettingsView",
                      "Set up the selected engine in Engine Models to enable polishing."));
    if (usesRemoteEngine())
        return ui::qtString(
            localized("CleanupSettingsView",
                      "Polished by your selected model. If a result drifts from what you said, the "
                      "original transcription is kept."));
    return ui::qtString(
        localized("CleanupSettingsView",
                  "Polished with the downloaded model on this computer. If a result drifts from "
                  "what you said, the original transcription is kept."));
}

QString CleanupSettingsViewModel::setupHintSymbol() const {
    return usesRemoteEngine() ? QStringLiteral("network.slash")
                              : QStringLiteral("arrow.down.circle");
}

QString CleanupSettingsViewModel::setupHintText() const {
    if (usesRemoteEngine())
        return ui::qtString(
            localized("EngineSetupHint", "This model needs setting up before it can be used."));
    return ui::qtString(localized("EngineSetupHint", "The on-device model isn't downloaded yet."));
}

bool CleanupSettingsViewModel::advancedVisible() const {
    return cleanupEnabled() && engineReady() && !usesRemoteEngine();
}

bool CleanupSettingsViewModel::keepModelReady() const {
    return settings_.keepPolishModelReady.get();
}

void CleanupSettingsViewModel::setKeepModelReady(bool on) {
    settings_.keepPolishModelReady.set(on);
}

void CleanupSettingsViewModel::openEngineModels() {
    router_.open(SettingsDestination{SettingsPane::engineModels, std::nullopt});
}

}  // namespace korvane

#include "moc_cleanup_settings_view_model.cpp"
