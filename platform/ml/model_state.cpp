#include "platform/ml/model_state.h"

#include <fmt/core.h>

#include "platform/ml/model_error.h"

namespace korvane::platform::ml {

Result<std::shared_ptr<ModelState>> ModelState::make(const ModelDescription& description) {
    Buffers buffers;
    for (const FeatureDescription& state : description.states) {
        if (!state.dataType || state.shape.empty()) {
            return fail(modelError(ModelErrorKind::damagedFile,
                                   fmt::format("The model state \"{}\" has no fixed shape and "
                                               "element type.",
                                               state.name)));
        }
        auto array = MultiArray::create(state.shape, *state.dataType);
        if (!array)
            return fail(array.error());
        buffers.emplace(state.name, std::move(*array));
    }
    return std::shared_ptr<ModelState>(new ModelState(std::move(buffers)));
}

bool ModelState::withMultiArray(std::string_view name,
                                const std::function<void(MultiArray&)>& body) {
    std::lock_guard lock(mutex_);
    const auto found = buffers_.find(name);
    if (found == buffers_.end())
        return false;
    body(*found->second);
    return true;
}

}  // namespace korvane::platform::ml
