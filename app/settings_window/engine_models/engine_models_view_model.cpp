#include "app/settings_window/engine_models/engine_models_view_model.h"

#include <fmt/core.h>

#include "assistant/claude/claude_code_config.h"
#include "core/format/byte_count_format.h"
#include "core/localized.h"
#include "dictation/engines/remote_model_address.h"
#include "dictation/polish_models/polish_model_manager.h"
#include "settings/app_settings.h"
#include "settings/engines/remote_model_context_window.h"
#include "ui/text/qt_string.h"

namespace korvane {

RemoteModelRowItem remoteModelRow(const RemoteModel& model) {
    RemoteModelRowItem row;
    row.name = ui::qtString(model.name);
    row.address = ui::qtString(remoteModelAddressLabel(model));
    row.symbol = model.kind == RemoteModelKind::claudeCode
                     ? QStringLiteral("folder.badge.gearshape")
                     : QStringLiteral("network");
    // A Claude Code engine with its settings names its Claude model; any other engine its context
    // window, when known.
    const auto config =
        model.kind == RemoteModelKind::claudeCode ? ClaudeCodeConfig::of(model) : std::nullopt;
    if (config) {
        row.detail = ui::qtString(displayName(config->model));
    } else if (const auto window = contextWindowLabel(model)) {
        row.detail = ui::qtString(
            fmt::format(fmt::runtime(localized("EngineModelsView", "{} context")), *window));
    }
    return row;
}

EngineModelsViewModel::EngineModelsViewModel(AppSettings& settings, PolishModelManager& polish,
                                             OpenEditor openEditor, QObject* parent)
    : QObject(parent),
      settings_(settings),
      polish_(polish),
      openEditor_(std::move(openEditor)),
      onDevice_(polish, settings, true) {
    const auto tell = [this](const auto&) { emit changed(); };
    follows_.push_back(settings_.remoteModels.subscribe(tell));
    follows_.push_back(polish_.strayInstalls.subscribe(tell));
}

QList<StrayInstallRowItem> EngineModelsViewModel::strays() const {
    QList<StrayInstallRowItem> rows;
    for (const StrayInstall& stray : polish_.strayInstalls.get()) {
        // One text for the button and the message, from the same byte count.
        const std::string size = formatFileSize(stray.bytes);
        rows.push_back(
            {.name = ui::qtString(stray.id),
             .reclaimTitle = ui::qtString(
                 fmt::format(fmt::runtime(localized("EngineModelsView", "Reclaim {}")), size)),
             .confirmMessage = ui::qtString(fmt::format(
                 fmt::runtime(localized("EngineModelsView", "This frees {} of disk space.")),
                 size))});
    }
    return rows;
}

QList<RemoteModelRowItem> EngineModelsViewModel::remoteModels() const {
    QList<RemoteModelRowItem> rows;
    for (const RemoteModel& model : settings_.remoteModels.get())
        rows.push_back(remoteModelRow(model));
    return rows;
}

QString EngineModelsViewModel::remoteFooter() const {
    return ui::qtString(
        fmt::format(fmt::runtime(localized(
                        "EngineModelsView",
                        "Add an OpenAI-compatible server such as Ollama or LM Studio, on this "
                        "computer or elsewhere on your network. Your text is sent to it for "
                        "processing \u2014 keep it on this computer ({}) to stay fully "
                        "on-device.")),
                    "localhost"));
}

void EngineModelsViewModel::deleteStray(int index) {
    const std::vector<StrayInstall> strays = polish_.strayInstalls.get();
    if (index < 0 || index >= static_cast<int>(strays.size()))
        return;
    polish_.removeStrayInstall(strays[static_cast<std::size_t>(index)].id);
}

void EngineModelsViewModel::editRemoteModel(int index) {
    const std::vector<RemoteModel>& models = settings_.remoteModels.get();
    if (index < 0 || index >= static_cast<int>(models.size()) || !openEditor_)
        return;
    openEditor_(models[static_cast<std::size_t>(index)], false);
}

void EngineModelsViewModel::addModel() {
    if (!openEditor_)
        return;
    RemoteModel fresh;
    fresh.id = Uuid::random();
    fresh.name = "";
    fresh.host = std::string(kDefaultRemoteModelHost);
    fresh.port = kDefaultRemoteModelPort;
    openEditor_(fresh, true);
}

}  // namespace korvane

#include "moc_engine_models_view_model.cpp"
