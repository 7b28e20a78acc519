#include "dictation/engines/local/local_model_selection.h"

#include "dictation/polish_models/polish_model_manager.h"

namespace korvane {

LocalModelSelection selectedLocalModel(const PolishModelManager& manager,
                                       std::optional<std::string_view> polishModelID) {
    const PolishModel& model = manager.model(polishModelID);
    const auto record = manager.installedRecord(model.id);
    LocalModelSelection selection;
    selection.key = model.id + "@" + (record ? record->revision : model.revision);
    selection.file = manager.installedFileURL(model).value_or(manager.modelsDirectory() / model.id /
                                                              model.fileName);
    if (record) {
        selection.expectedBytes = record->sizeBytes;
        selection.expectedSha256 = record->sha256;
    }
    return selection;
}

}  // namespace korvane
