#include "speech/tts/chatterbox/testing/tiny_chatterbox_nano_models.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "platform/ml/testing/model_folder_fixture.h"
#include "speech/asr/testing/loopback_hub.h"
#include "speech/models/model_names_tts.h"
#include "speech/tts/testing/safetensors_fixture.h"

namespace korvane::speech::testing {

namespace {

using platform::testing::addCompiledProgramFiles;
using platform::testing::milProgram;
using platform::testing::milStatement;

constexpr int kNanoWidth = 4;
constexpr int kNanoLayers = 2;
constexpr int kNanoPerLayer = 1 * 1 * 1536 * 2;

std::string nanoPrefill(const TinyChatterboxNanoOptions& options) {
    const int memory = kNanoLayers * kNanoPerLayer;
    std::string body;
    body += milStatement(fmt::format("fp32, [{}]", memory), "kv_k",
                         fmt::format("fill(shape = tensor<int32, [1]>([{}]), value = fp32({:.1f}))",
                                     memory, options.keyFill));
    body += milStatement(
        fmt::format("fp32, [{}]", memory), "kv_v",
        fmt::format("fill(shape = tensor<int32, [1]>([{}]), value = fp32(0.5))", memory));
    body += milStatement("int32, [1]", "first_id",
                         "fill(shape = tensor<int32, [1]>([1]), value = int32(100))");
    body +=
        milStatement(fmt::format("fp32, [1, {}]", options.prefillLogits), "logits",
                     fmt::format("one_hot(indices = first_id, one_hot_vector_size = int32({}), "
                                 "axis = int32(-1), on_value = fp32(50.0), off_value = fp32(0.0))",
                                 options.prefillLogits));
    return milProgram(
        fmt::format("tensor<fp32, [1, 512, {}]> inputs_embeds, tensor<int32, [1]> input_len",
                    kNanoWidth),
        body, "logits, kv_k, kv_v");
}

std::string nanoDecode(const TinyChatterboxNanoOptions& options) {
    const std::string stateType = "tensor<fp16, [1, 1, 1536, 2]>";
    std::string inputs;
    for (const char* kind : {"kv_k_", "kv_v_"}) {
        for (int layer = 0; layer < kNanoLayers; ++layer)
            inputs += fmt::format("state<{}> {}{}, ", stateType, kind, layer);
    }
    inputs += fmt::format("tensor<fp32, [1, 1, {}]> inputs_embeds, tensor<int32, [1]> cur_len",
                          kNanoWidth);
    std::string body;
    body += milStatement("fp16, [1, 1, 1536, 2]", "old", "read_state(input = kv_k_0)");
    body +=
        milStatement("fp32, [1, 1, 1536, 2]", "old32", "cast(x = old, dtype = string(\"fp32\"))");
    body += milStatement("fp32, [1, 1, 1536, 2]", "next32", "add(x = old32, y = fp32(1.0))");
    body +=
        milStatement("fp16, [1, 1, 1536, 2]", "next", "cast(x = next32, dtype = string(\"fp16\"))");
    body += milStatement("fp16, [1, 1, 1536, 2]", "stored",
                         "coreml_update_state(state = kv_k_0, value = next)");
    body +=
        milStatement("fp16, [1, 1, 1, 1]", "first",
                     "slice_by_size(x = stored, begin = tensor<int32, [4]>([0, 0, 0, 0]), size = "
                     "tensor<int32, [4]>([1, 1, 1, 1]))");
    body += milStatement("fp16, [1]", "counter16",
                         "reshape(x = first, shape = tensor<int32, [1]>([1]))");
    body += milStatement("fp32, [1]", "counter", "cast(x = counter16, dtype = string(\"fp32\"))");
    body +=
        milStatement("int32, [1]", "counter_id", "cast(x = counter, dtype = string(\"int32\"))");
    body += milStatement("bool, [1]", "done",
                         fmt::format("greater_equal(x = counter, y = fp32({:.1f}))",
                                     static_cast<float>(options.stopAt)));
    body += milStatement("int32, [1]", "stop_id",
                         "fill(shape = tensor<int32, [1]>([1]), value = int32(6562))");
    body +=
        milStatement("int32, [1]", "chosen", "select(cond = done, a = stop_id, b = counter_id)");
    body += milStatement("fp32, [1, 6563]", "logits",
                         "one_hot(indices = chosen, one_hot_vector_size = int32(6563), axis = "
                         "int32(-1), on_value = fp32(50.0), off_value = fp32(0.0))");
    return milProgram(inputs, body, "logits");
}

std::string nanoFlow(int tokens, int frames) {
    std::string body;
    body += milStatement(fmt::format("fp32, [1, {}]", tokens), "token_values",
                         "cast(x = tokens, dtype = string(\"fp32\"))");
    body += milStatement("fp32, [1, 1]", "token_sum",
                         "reduce_sum(x = token_values, axes = tensor<int32, [1]>([1]), keep_dims = "
                         "bool(true))");
    body += milStatement("fp32, [1, 1]", "offset", "mul(x = token_sum, y = fp32(0.001))");
    body += milStatement("fp32, [1, 1, 1]", "column",
                         "expand_dims(x = offset, axes = tensor<int32, [1]>([2]))");
    body += milStatement(fmt::format("fp32, [1, 80, {}]", frames), "mel", "add(x = z, y = column)");
    return milProgram(
        fmt::format("tensor<int32, [1, {0}]> tokens, tensor<int32, [1]> token_len, tensor<int32, "
                    "[1]> prompt_len, tensor<fp32, [1, {1}, 80]> prompt_feat, tensor<fp32, [1, "
                    "192]> embedding, tensor<fp32, [1, 80, {1}]> z",
                    tokens, frames),
        body, "mel");
}

std::string nanoVocoder(int frames) {
    const int samples = frames * 480;
    std::string body;
    body += milStatement("fp32, [1]", "level",
                         "reduce_mean(x = mel, axes = tensor<int32, [2]>([1, 2]), keep_dims = "
                         "bool(false))");
    body +=
        milStatement(fmt::format("fp32, [1, 1, {}]", samples), "channel",
                     fmt::format("slice_by_size(x = noise, begin = tensor<int32, [3]>([0, 0, 0]), "
                                 "size = tensor<int32, [3]>([1, 1, {}]))",
                                 samples));
    body += milStatement(
        fmt::format("fp32, [{}]", samples), "flat",
        fmt::format("reshape(x = channel, shape = tensor<int32, [1]>([{}]))", samples));
    body += milStatement(fmt::format("fp32, [{}]", samples), "audio", "add(x = flat, y = level)");
    return milProgram(fmt::format("tensor<fp32, [1, 80, {}]> mel, tensor<fp32, [1, 9, 1]> "
                                  "phase_vec, tensor<fp32, [1, 9, {}]> noise",
                                  frames, samples),
                      body, "audio");
}

Tensor nanoTable(const std::string& name, std::int64_t rows, float scale) {
    std::vector<float> values(static_cast<std::size_t>(rows * kNanoWidth));
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = scale * static_cast<float>(i % 5);
    return f32(name, {rows, kNanoWidth}, std::move(values));
}

std::string nanoVoice(const TinyChatterboxNanoOptions& options) {
    const int rows = 2 * options.promptTokens;
    std::vector<std::int32_t> prompt(static_cast<std::size_t>(options.promptTokens), 7);
    return safetensors({
        nanoTable("t3_cond_emb", 2, 0.01f),
        f32("prompt_feat", {1, rows, 80},
            std::vector<float>(static_cast<std::size_t>(rows) * 80, 0.25f)),
        {"prompt_token", "I32", {1, options.promptTokens}, bytesOf(prompt)},
        f32("embedding", {1, 192}, std::vector<float>(192, 0.1f)),
    });
}

}  // namespace

ChatterboxGeometry tinyChatterboxNanoGeometry() {
    return {kNanoWidth, kNanoLayers, 1, 2, 1536};
}

std::vector<std::pair<std::string, std::string>> tinyChatterboxNanoFiles(
    const TinyChatterboxNanoOptions& options) {
    namespace Names = ModelNames::ChatterboxNano;
    std::vector<std::pair<std::string, std::string>> files;
    addCompiledProgramFiles(files, Names::prefillFile, nanoPrefill(options));
    addCompiledProgramFiles(files, Names::decodeFile, nanoDecode(options));
    addCompiledProgramFiles(files, Names::flowFile, nanoFlow(500, 1000));
    addCompiledProgramFiles(files, Names::hiftFile, nanoVocoder(1000));
    addCompiledProgramFiles(files, Names::flowExtendedFile, nanoFlow(1000, 2000));
    addCompiledProgramFiles(files, Names::hiftExtendedFile, nanoVocoder(2000));
    files.emplace_back("tables/tables.safetensors",
                       safetensors({nanoTable("text_emb", 50276, 0.02f),
                                    nanoTable("speech_emb", options.speechRows, 0.03f)}));
    files.emplace_back("tables/voice-default.safetensors", nanoVoice(options));
    files.emplace_back("tokenizer/vocab.json",
                       R"({"H": 10, "i": 11, "Hi": 12, ".": 13, "\u0120": 14, "<x>": 20})");
    files.emplace_back("tokenizer/merges.txt", "#version: 0.2\nH i\n");
    files.emplace_back("tokenizer/added_tokens.json", R"({"<x>": 20})");
    return files;
}

void writeTinyChatterboxNanoRepository(const std::filesystem::path& repoFolder,
                                       const TinyChatterboxNanoOptions& options) {
    for (const auto& [path, content] : tinyChatterboxNanoFiles(options))
        platform::testing::writeBytes(repoFolder / path, content);
}

void publishTinyChatterboxNano(LoopbackHub& hub, const TinyChatterboxNanoOptions& options) {
    for (const auto& [path, content] : tinyChatterboxNanoFiles(options))
        hub.put(kTinyChatterboxNanoRepository, path, content);
}

}  // namespace korvane::speech::testing
