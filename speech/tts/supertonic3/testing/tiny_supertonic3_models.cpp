#include "speech/tts/supertonic3/testing/tiny_supertonic3_models.h"

#include <fmt/core.h>

#include "platform/ml/testing/model_folder_fixture.h"
#include "speech/asr/testing/loopback_hub.h"

namespace korvane::speech::testing {

namespace {

using platform::testing::addCompiledProgramFiles;
using platform::testing::milProgram;
using platform::testing::milStatement;

std::string supertonic3DurationPredictor(float scale) {
    std::string body;
    body += milStatement("fp32, [1]", "count",
                         "reduce_sum(x = text_mask, axes = tensor<int32, [2]>([1, 2]), "
                         "keep_dims = bool(false))");
    body += milStatement("fp32, [1]", "per_position", "mul(x = count, y = fp32(0.02))");
    body += milStatement("fp32, [1]", "colour",
                         "reduce_mean(x = style_dp, axes = tensor<int32, [2]>([1, 2]), "
                         "keep_dims = bool(false))");
    body += milStatement("fp32, [1]", "seconds", "add(x = per_position, y = colour)");
    body += milStatement("fp32, [1]", "duration",
                         fmt::format("mul(x = seconds, y = fp32({:.6f}))", scale));
    return milProgram(
        "tensor<int32, [1, 128]> text_ids, tensor<fp32, [1, 1, 128]> text_mask, "
        "tensor<fp32, [1, 8, 16]> style_dp",
        body, "duration");
}

std::string supertonic3TextEncoder() {
    std::string body =
        "        tensor<fp32, [1, 4, 1]> w = const()[name = string(\"w\"), val = tensor<fp32, "
        "[1, 4, 1]>([0.001, 0.002, 0.003, 0.004])];\n";
    body += milStatement("fp32, [1, 128]", "ids", "cast(x = text_ids, dtype = string(\"fp32\"))");
    body += milStatement("fp32, [1, 1, 128]", "row",
                         "expand_dims(x = ids, axes = tensor<int32, [1]>([1]))");
    body += milStatement("fp32, [1, 1, 128]", "kept", "mul(x = row, y = text_mask)");
    body += milStatement("fp32, [1, 4, 128]", "text_emb", "mul(x = kept, y = w)");
    return milProgram(
        "tensor<int32, [1, 128]> text_ids, tensor<fp32, [1, 1, 128]> text_mask, "
        "tensor<fp32, [1, 50, 256]> style_ttl",
        body, "text_emb");
}

// `frames`: the fixed latent length of a bucket, or "?" for any.
std::string supertonic3VectorEstimatorProgram(const std::string& frames) {
    std::string body;
    body += milStatement("fp32, [1, 1, 1]", "mean",
                         "reduce_mean(x = text_emb, axes = tensor<int32, [2]>([1, 2]), "
                         "keep_dims = bool(true))");
    body += milStatement("fp32, [1, 1, 1]", "small", "mul(x = mean, y = fp32(0.001))");
    body += milStatement(fmt::format("fp32, [1, 1, {}]", frames), "lift",
                         "mul(x = latent_mask, y = small)");
    body += milStatement(fmt::format("fp32, [1, 144, {}]", frames), "half",
                         "mul(x = noisy_latent, y = fp32(0.5))");
    body += milStatement(fmt::format("fp32, [1, 144, {}]", frames), "denoised_latent",
                         "add(x = half, y = lift)");
    return milProgram(
        fmt::format("tensor<fp32, [1, 144, {0}]> noisy_latent, tensor<fp32, [1, 4, 128]> text_emb, "
                    "tensor<fp32, [1, 50, 256]> style_ttl, tensor<fp32, [1, 1, {0}]> latent_mask, "
                    "tensor<fp32, [1, 1, 128]> text_mask, tensor<fp32, [1]> current_step, "
                    "tensor<fp32, [1]> total_step",
                    frames),
        body, "denoised_latent");
}

std::string supertonic3Vocoder() {
    std::string body;
    body += milStatement("fp32, [1, 1, ?]", "level",
                         "reduce_mean(x = latent, axes = tensor<int32, [1]>([1]), keep_dims = "
                         "bool(true))");
    body += milStatement("fp32, [1, ?, 1]", "column",
                         "transpose(x = level, perm = tensor<int32, [3]>([0, 2, 1]))");
    body += milStatement("fp32, [1, ?, 3072]", "held",
                         "tile(x = column, reps = tensor<int32, [3]>([1, 1, 3072]))");
    body += milStatement("fp32, [1, ?]", "flat",
                         "reshape(x = held, shape = tensor<int32, [2]>([1, -1]))");
    body += milStatement("fp32, [1, ?]", "steep", "mul(x = flat, y = fp32(4.0))");
    body += milStatement("fp32, [1, ?]", "wav", "tanh(x = steep)");
    return milProgram("tensor<fp32, [1, 144, ?]> latent", body, "wav");
}

std::string supertonic3Nested(float value, const std::vector<int>& dims) {
    const int outer = dims.size() > 0 ? dims[0] : 0;
    const int rows = dims.size() > 1 ? dims[1] : 1;
    const int width = dims.size() > 2 ? dims[2] : 1;
    std::string row = "[";
    for (int i = 0; i < width; ++i)
        row += fmt::format("{}{}", i ? "," : "", value);
    row += "]";
    std::string block = "[";
    for (int r = 0; r < rows; ++r)
        block += (r ? "," : "") + row;
    block += "]";
    std::string all = "[";
    for (int o = 0; o < outer; ++o)
        all += (o ? "," : "") + block;
    return all + "]";
}

std::string supertonic3DimsText(const std::vector<int>& dims) {
    std::string text = "[";
    for (std::size_t i = 0; i < dims.size(); ++i)
        text += fmt::format("{}{}", i ? "," : "", dims[i]);
    return text + "]";
}

}  // namespace

std::string tinySupertonic3VoiceStyle(float value, std::vector<int> ttlDims,
                                      std::vector<int> dpDims) {
    return fmt::format(R"({{"style_ttl": {{"data": {}, "dims": {}, "type": "float32"}}, )"
                       R"("style_dp": {{"data": {}, "dims": {}, "type": "float32"}}}})",
                       supertonic3Nested(value, ttlDims), supertonic3DimsText(ttlDims),
                       supertonic3Nested(value, dpDims), supertonic3DimsText(dpDims));
}

std::vector<std::pair<std::string, std::string>> tinySupertonic3Files(
    const TinySupertonic3Options& options) {
    std::vector<std::pair<std::string, std::string>> files;
    addCompiledProgramFiles(files, "TextEncoder.mlmodelc", supertonic3TextEncoder());
    addCompiledProgramFiles(files, "DurationPredictor.mlmodelc",
                            supertonic3DurationPredictor(options.durationScale));
    addCompiledProgramFiles(files, "Vocoder.mlmodelc", supertonic3Vocoder());
    addCompiledProgramFiles(files, "VectorEstimator.mlmodelc",
                            supertonic3VectorEstimatorProgram("?"));
    for (const char* quantization : {"int8", "int6", "int4"}) {
        addCompiledProgramFiles(
            files, fmt::format("VectorEstimatorVariants/VectorEstimator_{}.mlmodelc", quantization),
            supertonic3VectorEstimatorProgram("?"));
        for (const int bucket : {128, 256, 512}) {
            addCompiledProgramFiles(
                files,
                fmt::format("VectorEstimatorVariants/VectorEstimator_L{}_{}.mlmodelc", bucket,
                            quantization),
                supertonic3VectorEstimatorProgram(std::to_string(bucket)));
        }
    }
    files.emplace_back(
        "tts.json", options.config.empty()
                        ? fmt::format(R"({{"ae": {{"sample_rate": {}, "base_chunk_size": 512}},)"
                                      R"( "ttl": {{"chunk_compress_factor": 6, "latent_dim": 24}},)"
                                      R"( "note": "tiny"}})",
                                      kTinySupertonic3SampleRate)
                        : options.config);
    std::string indexer = "[";
    for (int scalar = 0; scalar < 0x250; ++scalar)
        indexer += fmt::format("{}{}", scalar ? "," : "", 1 + scalar % 97);
    files.emplace_back("unicode_indexer.json", indexer + "]");
    const char* voices[] = {"F1", "F2", "F3", "F4", "F5", "M1", "M2", "M3", "M4", "M5"};
    for (int i = 0; i < 10; ++i) {
        files.emplace_back(fmt::format("voice_styles/{}.json", voices[i]),
                           tinySupertonic3VoiceStyle(0.01f * static_cast<float>(i)));
    }
    return files;
}

void writeTinySupertonic3Files(const std::filesystem::path& repoFolder,
                               const TinySupertonic3Options& options) {
    for (const auto& [path, content] : tinySupertonic3Files(options))
        platform::testing::writeBytes(repoFolder / path, content);
}

void publishTinySupertonic3Files(LoopbackHub& hub, const TinySupertonic3Options& options) {
    for (const auto& [path, content] : tinySupertonic3Files(options))
        hub.put("Tamberforge/supertonic-3-coreml", path, content);
}

}  // namespace korvane::speech::testing
