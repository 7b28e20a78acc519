#include "speech/vad/testing/tiny_vad_model.h"

#include <cmath>

#include "speech/diarization/testing/toy_mil_program.h"
#include "speech/models/model_names.h"
#include "speech/vad/vad_segmentation.h"

namespace korvane::speech::testing {

void writeTinyVadModel(const std::filesystem::path& folder, const TinyVadModelOptions& options) {
    ToyMilProgram program;
    program.op("chunk", "fp32", {1, 4096},
               "slice_by_index(x = audio_input, begin = tensor<int32, [2]>([0, 64]), end = "
               "tensor<int32, [2]>([1, 4160]))");
    program.op("squares", "fp32", {1, 4096}, "mul(x = chunk, y = chunk)");
    program.op("energy", "fp32", {1, 1},
               "reduce_mean(x = squares, axes = tensor<int32, [1]>([1]), keep_dims = bool(true))");
    program.op("floored", "fp32", {1, 1}, "add(x = energy, y = fp32(1e-10))");
    program.op("level", "fp32", {1, 1}, "log(x = floored)");
    program.op("shifted", "fp32", {1, 1}, "add(x = level, y = fp32(12))");
    program.op("logit", "fp32", {1, 1}, "mul(x = shifted, y = fp32(2))");
    program.op(options.probabilityName, "fp32", {1, 1}, "sigmoid(x = logit)");
    program.op("new_hidden_state", "fp32", {1, 128}, "add(x = hidden_state, y = fp32(1))");
    std::vector<std::string> outputs{options.probabilityName, "new_hidden_state"};
    if (options.cellStateOutput) {
        program.op("new_cell_state", "fp32", {1, 128},
                   "slice_by_index(x = audio_input, begin = tensor<int32, [2]>([0, 0]), end = "
                   "tensor<int32, [2]>([1, 128]))");
        outputs.push_back("new_cell_state");
    }
    program.write(folder / ModelNames::VAD::modelFile,
                  "tensor<fp32, [1, 4160]> audio_input, tensor<fp32, [1, 128]> hidden_state, "
                  "tensor<fp32, [1, 128]> cell_state",
                  outputs);
}

float tinyVadProbability(const float* chunk) {
    double squares = 0;
    for (std::int64_t i = 0; i < kVadChunkSamples; ++i)
        squares += static_cast<double>(chunk[i]) * chunk[i];
    const double level = std::log(squares / static_cast<double>(kVadChunkSamples) + 1e-10);
    return static_cast<float>(1.0 / (1.0 + std::exp(-2.0 * (level + 12.0))));
}

}  // namespace korvane::speech::testing
