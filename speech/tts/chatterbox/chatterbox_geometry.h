#pragma once

// ChatterboxGeometry: the widths a Chatterbox language model is built with: the embedding width
// and the layers, heads and values per head of its key/value memory. A bundle is loaded for one
// geometry (the real models' by default), checks its tables against its width and hands it to
// the synthesizer, which sizes the memory transfer by it. Token ids, windows and buckets are
// fixed (ChatterboxConstants); only tests load the tiny geometries of their stand-in models.

#include <cstdint>

#include "speech/tts/chatterbox/chatterbox_constants.h"
#include "speech/tts/chatterbox/nano/chatterbox_nano_constants.h"

namespace korvane::speech {

struct ChatterboxGeometry {
    int hiddenSize = ChatterboxConstants::hiddenSize;
    int layerCount = ChatterboxConstants::layerCount;
    int headCount = ChatterboxConstants::headCount;
    int headDim = ChatterboxConstants::headDim;
    int kvCacheLength = ChatterboxConstants::kvCacheLength;

    static constexpr ChatterboxGeometry nano() {
        return {ChatterboxNanoConstants::hiddenSize, ChatterboxNanoConstants::layerCount,
                ChatterboxNanoConstants::headCount, ChatterboxNanoConstants::headDim,
                ChatterboxNanoConstants::kvCacheLength};
    }

    // Values of one layer's key (or value) memory: both batch rows of the guided model, or the
    // single row of the Nano model.
    constexpr std::int64_t kvValuesPerLayer(int batch) const {
        return std::int64_t{batch} * headCount * kvCacheLength * headDim;
    }

    bool operator==(const ChatterboxGeometry&) const = default;
};

}  // namespace korvane::speech
