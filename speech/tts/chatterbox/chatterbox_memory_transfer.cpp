#include "speech/tts/chatterbox/chatterbox_memory_transfer.h"

#include <fmt/core.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ml/model_state.h"
#include "platform/ml/multi_array.h"
#include "speech/tts/chatterbox/chatterbox_multi_array.h"
#include "speech/tts/chatterbox_error.h"

namespace korvane::speech::ChatterboxMemoryTransfer {

namespace ml = platform::ml;

namespace {

Error transferFailed(std::string message) {
    return ChatterboxError::processingFailed(std::move(message)).toError();
}

}  // namespace

Result<void> moveIntoState(const ml::MultiArray& keys, const ml::MultiArray& values,
                           ml::ModelState& state, int layerCount, std::int64_t valuesPerLayer) {
    const std::int64_t needed = valuesPerLayer * layerCount;
    for (const auto& [array, name] : {std::pair{&keys, "kv_k"}, std::pair{&values, "kv_v"}}) {
        if (array->count() < needed)
            return fail(transferFailed(fmt::format(
                "prefill {} holds {} values, expected at least {}", name, array->count(), needed)));
    }
    std::vector<float> layer(static_cast<std::size_t>(valuesPerLayer));
    for (int i = 0; i < layerCount; ++i) {
        for (const auto& [array, prefix] :
             {std::pair{&keys, "kv_k_"}, std::pair{&values, "kv_v_"}}) {
            if (auto read = ChatterboxMultiArray::floatRange(*array, i * valuesPerLayer, layer);
                !read)
                return read;
            const std::string name = prefix + std::to_string(i);
            std::optional<Error> fault;
            const bool found = state.withMultiArray(name, [&](ml::MultiArray& buffer) {
                if (buffer.dataType() != ml::MultiArrayDataType::Float16 ||
                    buffer.count() != valuesPerLayer || !buffer.isDense()) {
                    fault = transferFailed(fmt::format(
                        "decode state {} holds {} {} values, expected {} dense float16", name,
                        buffer.count(), ml::dataTypeName(buffer.dataType()), valuesPerLayer));
                    return;
                }
                ChatterboxMultiArray::storeFloat16(buffer, layer);
            });
            if (!found)
                return fail(transferFailed("decode state " + name + " missing"));
            if (fault)
                return fail(*fault);
        }
    }
    return {};
}

}  // namespace korvane::speech::ChatterboxMemoryTransfer
