#pragma once

// The flow stage both Chatterbox synthesizers share: the voice's prompt tokens followed by the
// kept speech tokens (padded with zeros to the flow's token count), the voice's prompt mel and
// speaker embedding, and Gaussian noise over the first 2 × (prompt + kept) frames of each mel
// bin, through the flow model to its mel. Over the call's own buffers; any thread.

#include <cstdint>
#include <memory>
#include <span>

#include "core/result.h"
#include "speech/tts/chatterbox/chatterbox_random.h"
#include "speech/tts/chatterbox_tables.h"

namespace korvane::platform::ml {
class Model;
class MultiArray;
}  // namespace korvane::platform::ml

namespace korvane::speech::chatterbox_flow {

// The flow model's input shapes.
struct FlowShape {
    std::int64_t tokens = 0;
    int melBins = 0;
    std::int64_t melFrames = 0;
    int speakerEmbedding = 0;
};

// The flow's "mel" output; a missing one is processingFailed and model errors pass through. The
// caller has checked that prompt and kept tokens fit `shape.tokens` and the voice its shapes.
Result<std::shared_ptr<platform::ml::MultiArray>> run(platform::ml::Model& flow,
                                                      const ChatterboxTables::Voice& voice,
                                                      std::span<const std::int32_t> kept,
                                                      const FlowShape& shape,
                                                      ChatterboxRandom& random);

}  // namespace korvane::speech::chatterbox_flow
