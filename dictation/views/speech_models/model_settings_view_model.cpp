#include "dictation/views/speech_models/model_settings_view_model.h"

#include <fmt/core.h>

#include <cmath>

#include "core/format/byte_count_format.h"
#include "core/format/percent_text.h"
#include "core/localized.h"
#include "dictation/speech_models/asr_model.h"
#include "dictation/speech_models/model_language_names.h"
#include "dictation/speech_models/model_manager.h"
#include "settings/dictation/dictation_settings.h"
#include "ui/text/qt_string.h"

namespace korvane {
namespace {

using ui::qtString;

}  // namespace

ModelSettingsViewModel::ModelSettingsViewModel(DictationSettings& settings, ModelManager& models,
                                               SystemLocaleQuery systemLocales, QObject* parent)
    : QObject(parent),
      settings_(settings),
      models_(models),
      systemLocales_(std::move(systemLocales)) {
    auto rowsChange = [this](const auto&) { emit rowsChanged(); };
    subscriptions_.push_back(models_.states.subscribe(rowsChange));
    subscriptions_.push_back(models_.reinstallErrors.subscribe(rowsChange));
    subscriptions_.push_back(settings_.selectedModelID.subscribe(rowsChange));
    subscriptions_.push_back(
        models_.retiredInstalls.subscribe([this](const auto&) { emit retiredInstallsChanged(); }));
    subscriptions_.push_back(
        settings_.keepModelReady.subscribe([this](const bool&) { emit keepModelReadyChanged(); }));
}

ModelSettingsViewModel::~ModelSettingsViewModel() = default;

QList<SpeechModelRow> ModelSettingsViewModel::rows() const {
    using Kind = ModelDownloadState::Kind;
    QList<SpeechModelRow> list;
    const auto& errors = models_.reinstallErrors.get();
    for (const ASRModel& model : ASRModel::all()) {
        const ModelDownloadState state = models_.state(model);
        const bool active = models_.isActive(model);
        const bool downloaded = state.kind == Kind::downloaded;
        const auto reinstallError = errors.find(model.id);
        const double progress = state.kind == Kind::downloading ? state.fraction : 0.0;
        // Installed with the system's packages, or not at all.
        const bool fromPackages = model.engine == ModelEngine::pocketSphinx;
        const bool missing = state.kind == Kind::notDownloaded || state.kind == Kind::failed;
        // Truncated: 99.9 % is not done yet.
        const int percent = static_cast<int>(std::floor(std::clamp(progress, 0.0, 1.0) * 100));
        list.append({
            .id = qtString(model.id),
            .name = qtString(model.name),
            .detail = qtString(model.localizedDetail()),
            .vendorLine = qtString(model.vendor + " \u00B7 " + model.localizedSizeDescription()),
            .symbol = qtString(model.symbol),
            .chip = qtString(languagesChipLabel(model)),
            .active = active,
            .downloading = state.kind == Kind::downloading,
            .progress = progress,
            .percent = qtString(formatPercent(percent, {})),
            .failure =
                state.kind == Kind::failed && !fromPackages ? qtString(state.message) : QString(),
            .reinstallError =
                reinstallError == errors.end() ? QString() : qtString(reinstallError->second),
            .installNote =
                fromPackages && missing
                    ? qtString(localized("ModelRow",
                                         "Its language models come with the system's packages: "
                                         "install pocketsphinx-en-us (or the package of your "
                                         "language) with the package manager, then look again."))
                    : QString(),
            .showDownload = state.kind == Kind::notDownloaded && !fromPackages,
            .showLookAgain = fromPackages && missing,
            .showCancel = state.kind == Kind::downloading,
            .showRetry = state.kind == Kind::failed && !fromPackages,
            .showSelect = downloaded && !active,
            .showReinstall = downloaded && model.canDelete,
            .showDelete = downloaded && model.canDelete,
            .deleteTitle = qtString(
                fmt::format(fmt::runtime(localized("ModelRow", "Delete {}?")), model.name)),
            .deleteMessage = qtString(fmt::format(
                fmt::runtime(localized(
                    "ModelRow", "This frees {} of disk space. You can download it again anytime.")),
                model.localizedSizeDescription())),
            .reinstallTitle = qtString(
                fmt::format(fmt::runtime(localized("ModelRow", "Reinstall {}?")), model.name)),
            .reinstallMessage = qtString(fmt::format(
                fmt::runtime(localized(
                    "ModelRow",
                    "This removes the current files first, then downloads {} again. Speech "
                    "recognition won't be available until it finishes.")),
                model.localizedSizeDescription())),
        });
    }
    return list;
}

QList<RetiredInstallRow> ModelSettingsViewModel::retiredInstalls() const {
    QList<RetiredInstallRow> list;
    for (const StrayInstall& install : models_.retiredInstalls.get()) {
        const std::string size = formatFileSize(install.bytes);
        const auto held = RetiredASRModel::find(install.id);
        list.append({
            .id = qtString(install.id),
            .name = qtString(held ? held->name : install.id),
            .reclaimTitle = qtString(
                fmt::format(fmt::runtime(localized("StrayInstallRow", "Reclaim {}")), size)),
            .confirmMessage = qtString(fmt::format(
                fmt::runtime(localized("StrayInstallRow", "This frees {} of disk space.")), size)),
        });
    }
    return list;
}

bool ModelSettingsViewModel::keepModelReady() const {
    return settings_.keepModelReady.get();
}

void ModelSettingsViewModel::setKeepModelReady(bool on) {
    settings_.keepModelReady.set(on);
}

void ModelSettingsViewModel::download(const QString& id) {
    if (auto model = ASRModel::find(id.toStdString()))
        models_.download(*model, true);
}

void ModelSettingsViewModel::lookAgain() {
    models_.refreshStates();
}

void ModelSettingsViewModel::cancelDownload(const QString& id) {
    if (auto model = ASRModel::find(id.toStdString()))
        models_.cancelDownload(*model);
}

void ModelSettingsViewModel::select(const QString& id) {
    if (auto model = ASRModel::find(id.toStdString()))
        settings_.selectedModelID.set(model->id);
}

void ModelSettingsViewModel::reinstall(const QString& id) {
    if (auto model = ASRModel::find(id.toStdString()))
        models_.reinstall(*model);
}

void ModelSettingsViewModel::deleteModel(const QString& id) {
    if (auto model = ASRModel::find(id.toStdString()))
        models_.deleteModel(*model);
}

void ModelSettingsViewModel::removeRetiredModel(const QString& id) {
    models_.removeRetiredModel(id.toStdString());
}

void ModelSettingsViewModel::showLanguages(const QString& id) {
    const auto model = ASRModel::find(id.toStdString());
    if (!model)
        return;
    popoverModel_ = id;
    const int generation = ++*popoverGeneration_;
    popoverNames_ = languagesPopoverNames(*model, std::nullopt);
    emit popoverChanged();
    if (model->engine != ModelEngine::pocketSphinx || !systemLocales_)
        return;
    std::weak_ptr<int> current = popoverGeneration_;
    systemLocales_([this, current, generation](std::vector<std::string> identifiers) {
        auto live = current.lock();
        if (!live || *live != generation)
            return;
        popoverNames_ = systemLocaleNames(identifiers);
        emit popoverChanged();
    });
}

QStringList ModelSettingsViewModel::popoverNames() const {
    QStringList names;
    if (popoverNames_) {
        for (const std::string& name : *popoverNames_)
            names.append(qtString(name));
    }
    return names;
}

QString ModelSettingsViewModel::popoverCount() const {
    return popoverNames_ ? QString::number(popoverNames_->size()) : QString();
}

bool ModelSettingsViewModel::popoverLoading() const {
    const auto model = ASRModel::find(popoverModel_.toStdString());
    return model && model->engine == ModelEngine::pocketSphinx && !popoverNames_;
}

QString ModelSettingsViewModel::popoverText() const {
    return qtString(
        localized("LanguagesPopover",
                  "Transcribes more than 100 languages across Latin, Cyrillic, CJK, and "
                  "other scripts."));
}

QString ModelSettingsViewModel::popoverFootnote() const {
    const auto model = ASRModel::find(popoverModel_.toStdString());
    return model ? qtString(languagesPopoverFootnote(*model)) : QString();
}

}  // namespace korvane

#include "moc_model_settings_view_model.cpp"
