#include "dictation/views/translation/engine_picker_model.h"

#include "core/localized.h"
#include "dictation/polish_models/polish_model.h"
#include "settings/engines/engine_settings.h"
#include "settings/engines/polish_engine_choice.h"

namespace korvane {

EnginePickerModel::EnginePickerModel(EngineSettings& settings, Setting<std::string>& engineID,
                                     QObject* parent)
    : QObject(parent), settings_(settings), engineID_(engineID) {
    modelsChanges_ = settings_.remoteModels.subscribe([this](const auto&) {
        emit optionsChanged();
        emit selectionChanged();
    });
    choiceChanges_ = engineID_.subscribe([this](const std::string&) { emit selectionChanged(); });
    // The on-device option is named by the selected polish model.
    polishModelChanges_ =
        settings_.polishModelID.subscribe([this](const std::string&) { emit optionsChanged(); });
}

std::vector<std::pair<QString, std::string>> EnginePickerModel::entries() const {
    // The catalogue gives its default model for an id it does not list.
    std::vector<std::pair<QString, std::string>> list{
        {QString::fromStdString(PolishModel::model(settings_.polishModelID.get()).name),
         std::string(PolishEngineChoice::kBuiltinID)}};
    for (const auto& model : settings_.remoteModels.get()) {
        QString label = QString::fromStdString(model.name);
        if (model.kind == RemoteModelKind::claudeCode) {
            label += QString::fromStdString(
                localized("EnginePickerSection", " \u00B7 seconds to minutes"));
        }
        list.emplace_back(label, PolishEngineChoice::remote(model.id).id());
    }
    return list;
}

QList<EnginePickerOptionRow> EnginePickerModel::options() const {
    QList<EnginePickerOptionRow> list;
    for (const auto& [label, value] : entries())
        list.append({.label = label, .value = QString::fromStdString(value)});
    return list;
}

int EnginePickerModel::selectedIndex() const {
    const auto list = entries();
    // Stored choices compare by what they name, so "remote:" with a lower-case id still selects.
    const std::string current = PolishEngineChoice::fromID(engineID_.get()).id();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].second == current)
            return static_cast<int>(i);
    }
    return -1;
}

void EnginePickerModel::choose(int index) {
    const auto list = entries();
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        return;
    engineID_.set(list[static_cast<std::size_t>(index)].second);
}

}  // namespace korvane

#include "moc_engine_picker_model.cpp"
