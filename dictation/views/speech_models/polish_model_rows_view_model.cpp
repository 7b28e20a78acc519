#include "dictation/views/speech_models/polish_model_rows_view_model.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/format/percent_text.h"
#include "core/localized.h"
#include "dictation/polish_models/polish_model_manager.h"
#include "settings/engines/engine_settings.h"
#include "ui/text/qt_string.h"

namespace korvane {
namespace {

using ui::qtString;

// The integer part of the percentage: 99.9 % is not done yet.
QString percentText(double fraction) {
    const int percent = static_cast<int>(std::floor(std::clamp(fraction, 0.0, 1.0) * 100));
    return qtString(formatPercent(percent, {}));
}

}  // namespace

PolishModelRowsViewModel::PolishModelRowsViewModel(PolishModelManager& manager,
                                                   EngineSettings& settings, bool showsUpdates,
                                                   QObject* parent)
    : QObject(parent), manager_(manager), settings_(settings), showsUpdates_(showsUpdates) {
    auto rowsChange = [this](const auto&) { emit rowsChanged(); };
    subscriptions_.push_back(manager_.states.subscribe(rowsChange));
    subscriptions_.push_back(manager_.updatesAvailable.subscribe(rowsChange));
    subscriptions_.push_back(manager_.updatingIDs.subscribe(rowsChange));
    subscriptions_.push_back(manager_.updateErrors.subscribe(rowsChange));
    subscriptions_.push_back(manager_.isNetworkExpensive.subscribe(rowsChange));
    subscriptions_.push_back(settings_.polishModelID.subscribe(rowsChange));
}

PolishModelRowsViewModel::~PolishModelRowsViewModel() = default;

QList<PolishModelStateRow> PolishModelRowsViewModel::rows() const {
    using Kind = ModelDownloadState::Kind;
    const auto& updates = manager_.updatesAvailable.get();
    const auto& updating = manager_.updatingIDs.get();
    const auto& errors = manager_.updateErrors.get();
    const std::string& selectedID = settings_.polishModelID.get();
    QList<PolishModelStateRow> list;
    for (const PolishModel& model : manager_.catalogue()) {
        const ModelDownloadState state = manager_.state(model);
        const bool downloaded = state.kind == Kind::downloaded;
        const bool downloading = state.kind == Kind::downloading;
        const bool selected = selectedID == model.id;
        const bool showsVersion = downloaded || updating.contains(model.id);
        const bool updateListed = showsUpdates_ && updates.contains(model.id);
        const bool updateOffered = updateListed && !downloading;
        const auto label = manager_.revisionLabel(model);
        const auto updateError = errors.find(model.id);
        const QString versionText =
            !showsVersion ? QString()
            : label ? qtString(fmt::format(fmt::runtime(localized("PolishModelRow", "Version {}")),
                                           *label))
                    : qtString(localized("PolishModelRow", "Version unknown"));
        list.append({
            .id = qtString(model.id),
            .name = qtString(model.name),
            .symbol = qtString(model.symbol),
            .detail = qtString(model.localizedDetail()),
            .metaLine = qtString(model.vendor + " \u00B7 " + model.localizedSizeDescription() +
                                 " \u00B7 " + model.localizedLanguages()),
            .iconAccent = downloaded && selected,
            .inUse = selected && showsVersion,
            .updateOffered = updateOffered,
            .versionText = versionText,
            .downloading = downloading,
            .progress = downloading ? state.fraction : 0.0,
            .percent = percentText(downloading ? state.fraction : 0.0),
            .failure = state.kind == Kind::failed ? qtString(state.message) : QString(),
            .updateError = updateError == errors.end() ? QString() : qtString(updateError->second),
            .releaseNote =
                updateOffered && model.releaseNote ? qtString(*model.releaseNote) : QString(),
            .showDownload = state.kind == Kind::notDownloaded,
            .showCancel = downloading,
            .showRetry = state.kind == Kind::failed,
            .showUpdate = downloaded && updateListed,
            .showUse = downloaded && !selected,
            .showDelete = downloaded,
            .deleteTitle = qtString(
                fmt::format(fmt::runtime(localized("PolishModelRow", "Delete {}?")), model.name)),
            .deleteMessage = qtString(
                fmt::format(fmt::runtime(localized(
                                "PolishModelRow",
                                "This frees {} of disk space. You can download it again anytime.")),
                            model.localizedSizeDescription())),
            .updateTitle = qtString(
                fmt::format(fmt::runtime(localized("PolishModelRow", "Update {}?")), model.name)),
            .updateMessage = qtString(
                fmt::format(fmt::runtime(localized(
                                "PolishModelRow",
                                "Downloads {}. Your current version keeps working until the new "
                                "one is verified.")),
                            model.localizedSizeDescription())),
            .meteredNote =
                manager_.isNetworkExpensive.get()
                    ? qtString(localized("PolishModelRow", "You're on a metered connection."))
                    : QString(),
        });
    }
    return list;
}

const PolishModel* PolishModelRowsViewModel::find(const QString& id) const {
    const std::string wanted = id.toStdString();
    for (const PolishModel& model : manager_.catalogue()) {
        if (model.id == wanted)
            return &model;
    }
    return nullptr;
}

void PolishModelRowsViewModel::download(const QString& id) {
    if (const PolishModel* model = find(id))
        manager_.download(*model, false);
}

void PolishModelRowsViewModel::cancelDownload(const QString& id) {
    if (const PolishModel* model = find(id))
        manager_.cancelDownload(*model);
}

void PolishModelRowsViewModel::use(const QString& id) {
    if (const PolishModel* model = find(id))
        settings_.polishModelID.set(model->id);
}

void PolishModelRowsViewModel::update(const QString& id) {
    if (const PolishModel* model = find(id))
        manager_.download(*model, true);
}

void PolishModelRowsViewModel::deleteModel(const QString& id) {
    if (const PolishModel* model = find(id))
        manager_.deleteModel(*model);
}

}  // namespace korvane

#include "moc_polish_model_rows_view_model.cpp"
