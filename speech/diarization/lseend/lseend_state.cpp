#include "speech/diarization/lseend/lseend_state.h"

#include "speech/ml/ane_memory_utils.h"
#include "speech/ml/multi_array_fill.h"

namespace korvane::speech {

namespace ml = platform::ml;

const std::array<LSEENDState::Tensor, 6>& LSEENDState::tensors() {
    static const std::array<Tensor, 6> table = {{
        {"enc_kv", "enc_kv_new", &LSEENDState::encRetKv},
        {"enc_scale", "enc_scale_new", &LSEENDState::encRetScale},
        {"enc_conv_cache", "enc_conv_cache_new", &LSEENDState::encConvCache},
        {"cnn_window", "cnn_window_new", &LSEENDState::cnnWindow},
        {"dec_kv", "dec_kv_new", &LSEENDState::decRetKv},
        {"dec_scale", "dec_scale_new", &LSEENDState::decRetScale},
    }};
    return table;
}

Result<LSEENDState> LSEENDState::make(const LSEENDMetadata& m) {
    const std::int64_t head = m.headDim();
    const std::vector<std::vector<std::int64_t>> shapes = {
        {m.encNLayers, 1, m.nHeads, head, head}, {m.encNLayers, 1},
        {m.encNLayers, 1, m.convKernelSize, m.nUnits}, {1, m.nUnits, 2 * m.convDelay},
        {m.decNLayers, m.maxNspks, m.nHeads, head, head}, {m.decNLayers, 1}};
    LSEENDState state;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        auto array = ANEMemoryUtils::createAlignedArray(shapes[i], ml::MultiArrayDataType::Float32, true);
        if (!array)
            return fail(array.error());
        fill(**array, 0);
        state.*tensors()[i].array = std::move(*array);
    }
    return state;
}

Result<LSEENDState> LSEENDState::copy() const {
    LSEENDState copied;
    for (const auto& tensor : tensors()) {
        const auto& source = this->*tensor.array;
        auto array = ANEMemoryUtils::createAlignedArray(source->shape(), source->dataType(), false);
        if (!array)
            return fail(array.error());
        if (auto copiedArray = ANEMemoryUtils::copyArray(*source, **array); !copiedArray)
            return fail(copiedArray.error());
        copied.*tensor.array = std::move(*array);
    }
    return copied;
}

void LSEENDState::copyInto(LSEENDState& other) const {
    for (const auto& tensor : tensors())
        (void)ANEMemoryUtils::copyArray(*(this->*tensor.array), *(other.*tensor.array));
}

void LSEENDState::reset() {
    for (const auto& tensor : tensors())
        fill(*(this->*tensor.array), 0);
}

}  // namespace korvane::speech
