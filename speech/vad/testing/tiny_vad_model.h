#pragma once

// A tiny stand-in for the voice-activity model, written as a real program that the model runtime
// executes, for the detector's end-to-end tests. Its probability follows the loudness of the
// chunk: sigmoid(2 × (ln(mean square of the 4,096 chunk samples + 1e-10) + 12)), so digital
// silence gives about 0 and espeak-ng speech about 1. Its "new_hidden_state" is the hidden state
// plus one (it counts the chunks a state has seen) and its "new_cell_state" the first 128 values
// of the audio input: the 64 context samples, then the chunk's first 64. Test code only.

#include <filesystem>
#include <optional>
#include <string>

namespace korvane::speech::testing {

struct TinyVadModelOptions {
    // The name of the probability output.
    std::string probabilityName = "vad_output";
    // Whether the model gives "new_cell_state".
    bool cellStateOutput = true;
};

// The compiled folder "silero-vad-unified-256ms-v6.2.1.mlmodelc" in `folder`.
void writeTinyVadModel(const std::filesystem::path& folder,
                       const TinyVadModelOptions& options = {});

// The loudness rule above for one chunk, to compare with what the detector reports.
float tinyVadProbability(const float* chunk);

}  // namespace korvane::speech::testing
