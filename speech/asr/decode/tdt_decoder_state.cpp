#include "speech/asr/decode/tdt_decoder_state.h"

#include "speech/app_logger.h"
#include "speech/ml/ane_memory_utils.h"
#include "speech/ml/multi_array_fill.h"

namespace korvane::speech {

namespace {

using platform::ml::MultiArray;
using platform::ml::MultiArrayDataType;

Result<std::shared_ptr<MultiArray>> makeZeroedLstmArray(std::int64_t layerCount) {
    auto array = ANEMemoryUtils::createAlignedArray({layerCount, 1, TdtDecoderState::kHiddenSize},
                                                    MultiArrayDataType::Float32, true);
    if (!array)
        return array;
    fill(**array, 0.0);
    return array;
}

Result<std::shared_ptr<MultiArray>> copyOf(const MultiArray& source, MLArrayCache* pool) {
    auto array = pool ? pool->getArray(source.shape(), MultiArrayDataType::Float32)
                      : MultiArray::create(source.shape(), MultiArrayDataType::Float32);
    if (!array)
        return array;
    auto copied = copy(**array, source);
    if (!copied) {
        if (pool)
            pool->returnArray(std::move(*array));
        return fail(copied.error());
    }
    return array;
}

}  // namespace

Result<TdtDecoderState> TdtDecoderState::make(std::int64_t layerCount) {
    if (layerCount < 1) {
        return fail(Error{std::string(platform::ml::kInvalidShapeError),
                          "A decoder state needs at least one layer."});
    }
    auto hidden = makeZeroedLstmArray(layerCount);
    if (!hidden)
        return fail(hidden.error());
    auto cell = makeZeroedLstmArray(layerCount);
    if (!cell)
        return fail(cell.error());
    TdtDecoderState state;
    state.hiddenState = std::move(*hidden);
    state.cellState = std::move(*cell);
    return state;
}

Result<TdtDecoderState> TdtDecoderState::makeOrStop(std::int64_t layerCount) {
    auto state = make(layerCount);
    if (!state)
        AppLogger("TDT").fault("Failed to allocate decoder state: {}", state.error().message);
    return state;
}

Result<TdtDecoderState> TdtDecoderState::deepCopy(const TdtDecoderState& source,
                                                  MLArrayCache* pool) {
    if (!source.hiddenState || !source.cellState) {
        return fail(Error{std::string(platform::ml::kInvalidShapeError),
                          "The decoder state to copy has no LSTM arrays."});
    }
    auto hidden = copyOf(*source.hiddenState, pool);
    if (!hidden)
        return fail(hidden.error());
    auto cell = copyOf(*source.cellState, pool);
    if (!cell) {
        if (pool)
            pool->returnArray(std::move(*hidden));
        return fail(cell.error());
    }
    TdtDecoderState state;
    state.hiddenState = std::move(*hidden);
    state.cellState = std::move(*cell);
    state.lastToken = source.lastToken;
    state.timeJump = source.timeJump;
    return state;
}

void TdtDecoderState::returnArrays(MLArrayCache& pool) {
    pool.returnArray(std::move(hiddenState));
    pool.returnArray(std::move(cellState));
    hiddenState.reset();
    cellState.reset();
}

void TdtDecoderState::updateFromOutputs(const platform::ml::FeatureProvider& outputs) {
    if (auto value = outputs.featureValue("h_out"); value && value->multiArrayValue())
        hiddenState = value->multiArrayValue();
    if (auto value = outputs.featureValue("c_out"); value && value->multiArrayValue())
        cellState = value->multiArrayValue();
}

}  // namespace korvane::speech
