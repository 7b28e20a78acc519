#pragma once

// Tiny stand-ins for the Nemotron 3 models, written as real programs the model runtime executes:
// the monolithic graph (see speech/diarization/testing/tiny_streaming_head.h) and the split
// graph, whose projection file folds the ToyVoiceClassifier's two logits over a model frame's
// eight mel frames into the first two embedding values, and whose program smooths those over
// neighbouring packed rows and turns every valid row into slot probabilities (slot 0 voice A of twoVoiceConversation(), slot 1 voice B). The
// silence embedding reads as no speech. Test code only.

#include <filesystem>
#include <optional>

#include "platform/ml/model_description.h"

#include "speech/diarization/nemotron3/nemotron3_config.h"

namespace korvane::speech::testing {

// The compiled model named by the configuration directly in `folder`, with its weight files.
void writeTinyNemotron3Installation(const std::filesystem::path& folder, const Nemotron3Config& config);
// The same laid out as the repository holds it: the model in its subdirectory, the weight files
// at the top.
void writeTinyNemotron3Repository(const std::filesystem::path& folder, const Nemotron3Config& config);

// The inputs and outputs of the configuration's graph, for a scripted stand-in: the outputs with
// the given element type (none: undeclared), the embeddings output when asked for.
platform::ml::ModelDescription nemotron3ModelDescription(
    const Nemotron3Config& config,
    std::optional<platform::ml::MultiArrayDataType> outputType = platform::ml::MultiArrayDataType::Float32,
    bool embeddings = true);

}  // namespace korvane::speech::testing
