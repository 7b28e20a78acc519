#include "dictation/views/polish_model_rows_view_model.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/localized.h"
#include "dictation/polish_models/polish_model_manager.h"
#include "settings/engine_settings.h"
#include "ui/qt_string.h"

namespace korvane {
namespace {

using ui::qtString;

constexpr const char* kRowContext = "PolishModelRow";

QString rowText(const char* english, const std::string& value) {
    return qtString(fmt::format(fmt::runtime(localized(kRowContext, english)), value));
}

// The integer part of the percentage: 99.9 % is not done yet.
QString percentText(double fraction) {
    const int percent = static_cast<int>(std::floor(std::clamp(fraction, 0.0, 1.0) * 100));
    return QString::number(percent) + QStringLiteral("%");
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

QVariantList PolishModelRowsViewModel::rows() const {
    using Kind = ModelDownloadState::Kind;
    const auto& updates = manager_.updatesAvailable.get();
    const auto& updating = manager_.updatingIDs.get();
    const auto& errors = manager_.updateErrors.get();
    const std::string& selectedID = settings_.polishModelID.get();
    QVariantList list;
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
        const QString versionText = !showsVersion ? QString()
                                    : label       ? rowText("Version {}", *label)
                                            : qtString(localized(kRowContext, "Version unknown"));
        list.append(QVariantMap{
            {QStringLiteral("id"), qtString(model.id)},
            {QStringLiteral("name"), qtString(model.name)},
            {QStringLiteral("symbol"), qtString(model.symbol)},
            {QStringLiteral("detail"), qtString(model.localizedDetail())},
            {QStringLiteral("metaLine"),
             qtString(model.vendor + " \u00B7 " + model.sizeDescription + " \u00B7 " +
                      model.localizedLanguages())},
            {QStringLiteral("iconAccent"), downloaded && selected},
            {QStringLiteral("inUse"), selected && showsVersion},
            {QStringLiteral("updateOffered"), updateOffered},
            {QStringLiteral("versionText"), versionText},
            {QStringLiteral("downloading"), downloading},
            {QStringLiteral("progress"), downloading ? state.fraction : 0.0},
            {QStringLiteral("percent"), percentText(downloading ? state.fraction : 0.0)},
            {QStringLiteral("failure"),
             state.kind == Kind::failed ? qtString(state.message) : QString()},
            {QStringLiteral("updateError"),
             updateError == errors.end() ? QString() : qtString(updateError->second)},
            {QStringLiteral("releaseNote"),
             updateOffered && model.releaseNote ? qtString(*model.releaseNote) : QString()},
            {QStringLiteral("showDownload"), state.kind == Kind::notDownloaded},
            {QStringLiteral("showCancel"), downloading},
            {QStringLiteral("showRetry"), state.kind == Kind::failed},
            {QStringLiteral("showUpdate"), downloaded && updateListed},
            {QStringLiteral("showUse"), downloaded && !selected},
            {QStringLiteral("showDelete"), downloaded},
            {QStringLiteral("deleteTitle"), rowText("Delete {}?", model.name)},
            {QStringLiteral("deleteMessage"),
             rowText("This frees {} of disk space. You can download it again anytime.",
                     model.sizeDescription)},
            {QStringLiteral("updateTitle"), rowText("Update {}?", model.name)},
            {QStringLiteral("updateMessage"),
             rowText("Downloads {}. Your current version keeps working until the new one is "
                     "verified.",
                     model.sizeDescription)},
            {QStringLiteral("meteredNote"),
             manager_.isNetworkExpensive.get()
                 ? qtString(localized(kRowContext, "You're on a metered connection."))
                 : QString()},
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
