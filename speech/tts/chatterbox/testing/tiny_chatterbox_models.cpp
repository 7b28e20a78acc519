#include "speech/tts/chatterbox/testing/tiny_chatterbox_models.h"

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

constexpr int kTinyChatterboxWidth = 4;
constexpr int kTinyChatterboxLayers = 2;
constexpr int kTinyChatterboxPerLayer = 2 * 1 * 1024 * 2;

std::string chatterboxPrefill(const TinyChatterboxOptions& options) {
    const int vocabulary = options.shortPrefillLogits ? 100 : 8194;
    std::string body;
    body += milStatement(
        fmt::format("fp32, [{}]", kTinyChatterboxLayers * kTinyChatterboxPerLayer), "kv_k",
        fmt::format("fill(shape = tensor<int32, [1]>([{}]), value = fp32({:.1f}))",
                    kTinyChatterboxLayers * kTinyChatterboxPerLayer, options.keyFill));
    body += milStatement(fmt::format("fp32, [{}]", kTinyChatterboxLayers * kTinyChatterboxPerLayer),
                         "kv_v",
                         fmt::format("fill(shape = tensor<int32, [1]>([{}]), value = fp32(0.5))",
                                     kTinyChatterboxLayers * kTinyChatterboxPerLayer));
    body += milStatement("fp32, [3, 2, 1024]", "align_attn",
                         "fill(shape = tensor<int32, [3]>([3, 2, 1024]), value = fp32(0.0))");
    body += milStatement("int32, [2]", "first_ids",
                         "fill(shape = tensor<int32, [1]>([2]), value = int32(100))");
    body += milStatement(
        fmt::format("fp32, [2, {}]", vocabulary), "logits",
        fmt::format("one_hot(indices = first_ids, one_hot_vector_size = int32({}), axis = "
                    "int32(-1), on_value = fp32(50.0), off_value = fp32(0.0))",
                    vocabulary));
    return milProgram(
        fmt::format("tensor<fp32, [2, 256, {}]> inputs_embeds, tensor<int32, [1]> input_len",
                    kTinyChatterboxWidth),
        body, "logits, align_attn, kv_k, kv_v");
}

std::string chatterboxDecode(const TinyChatterboxOptions& options) {
    const int positions = options.shortStateBuffers ? 512 : 1024;
    const std::string stateType = fmt::format("tensor<fp16, [2, 1, {}, 2]>", positions);
    std::string inputs;
    for (const char* kind : {"kv_k_", "kv_v_"}) {
        for (int layer = 0; layer < kTinyChatterboxLayers; ++layer)
            inputs += fmt::format("state<{}> {}{}, ", stateType, kind, layer);
    }
    inputs += fmt::format("tensor<fp32, [2, 1, {}]> inputs_embeds, tensor<int32, [1]> cur_len",
                          kTinyChatterboxWidth);
    const std::string shape = fmt::format("fp16, [2, 1, {}, 2]", positions);
    const std::string wide = fmt::format("fp32, [2, 1, {}, 2]", positions);
    std::string body;
    body += milStatement(shape, "old", "read_state(input = kv_k_0)");
    body += milStatement(wide, "old32", "cast(x = old, dtype = string(\"fp32\"))");
    body += milStatement(wide, "next32", "add(x = old32, y = fp32(1.0))");
    body += milStatement(shape, "next", "cast(x = next32, dtype = string(\"fp16\"))");
    body += milStatement(shape, "stored", "coreml_update_state(state = kv_k_0, value = next)");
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
    body += milStatement(
        "int32, [2]", "pair",
        "concat(values = (chosen, chosen), axis = int32(0), interleave = bool(false))");
    body +=
        milStatement("fp32, [2, 8194]", "logits",
                     "one_hot(indices = pair, one_hot_vector_size = int32(8194), axis = int32(-1), "
                     "on_value = fp32(50.0), off_value = fp32(0.0))");
    const int alignment = options.shortDecodeAlignment ? 100 : 1024;
    body += milStatement(fmt::format("fp32, [3, {}]", alignment), "align_attn",
                         fmt::format("fill(shape = tensor<int32, [2]>([3, {}]), value = "
                                     "fp32(0.0))",
                                     alignment));
    return milProgram(inputs, body,
                      options.decodeWithoutAlignment ? "logits" : "logits, align_attn");
}

std::string chatterboxFlow(bool shortMel) {
    std::string body;
    body += milStatement("fp32, [1, 500]", "token_values",
                         "cast(x = tokens, dtype = string(\"fp32\"))");
    body += milStatement("fp32, [1, 1]", "token_sum",
                         "reduce_sum(x = token_values, axes = tensor<int32, [1]>([1]), keep_dims = "
                         "bool(true))");
    body += milStatement("fp32, [1, 1]", "offset", "mul(x = token_sum, y = fp32(0.001))");
    body += milStatement("fp32, [1, 1, 1]", "column",
                         "expand_dims(x = offset, axes = tensor<int32, [1]>([2]))");
    body += milStatement("fp32, [1, 80, 1000]", "full_mel", "add(x = z, y = column)");
    body += milStatement(fmt::format("fp32, [1, 80, {}]", shortMel ? 500 : 1000), "mel",
                         fmt::format("slice_by_size(x = full_mel, begin = tensor<int32, [3]>([0, "
                                     "0, 0]), size = tensor<int32, [3]>([1, 80, {}]))",
                                     shortMel ? 500 : 1000));
    return milProgram(
        "tensor<int32, [1, 500]> tokens, tensor<int32, [1]> token_len, tensor<int32, [1]> "
        "prompt_len, tensor<fp32, [1, 1000, 80]> prompt_feat, tensor<fp32, [1, 192]> embedding, "
        "tensor<fp32, [1, 80, 1000]> z",
        body, "mel");
}

std::string chatterboxVocoder() {
    std::string body;
    body += milStatement("fp32, [1]", "level",
                         "reduce_mean(x = mel, axes = tensor<int32, [2]>([1, 2]), keep_dims = "
                         "bool(false))");
    body += milStatement("fp32, [1, 1, 480000]", "channel",
                         "slice_by_size(x = noise, begin = tensor<int32, [3]>([0, 0, 0]), size = "
                         "tensor<int32, [3]>([1, 1, 480000]))");
    body += milStatement("fp32, [480000]", "flat",
                         "reshape(x = channel, shape = tensor<int32, [1]>([480000]))");
    body += milStatement("fp32, [480000]", "audio", "add(x = flat, y = level)");
    return milProgram(
        "tensor<fp32, [1, 80, 1000]> mel, tensor<fp32, [1, 9, 1]> phase_vec, tensor<fp32, [1, 9, "
        "480000]> noise",
        body, "audio");
}

Tensor chatterboxTable(const std::string& name, std::int64_t rows, float scale) {
    std::vector<float> values(static_cast<std::size_t>(rows * kTinyChatterboxWidth));
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = scale * static_cast<float>(i % 7);
    return f32(name, {rows, kTinyChatterboxWidth}, std::move(values));
}

std::string chatterboxTokenizer() {
    nlohmann::json vocab = {{"[UNK]", 1}, {".", 4}, {",", 5}, {"hi", 40}};
    for (char letter = 'a'; letter <= 'z'; ++letter)
        vocab[std::string(1, letter)] = 10 + (letter - 'a');
    return nlohmann::json{
        {"model", {{"vocab", vocab}, {"merges", {"h i"}}}},
        {"added_tokens", {{{"content", "[en]"}, {"id", 2}}, {{"content", "[SPACE]"}, {"id", 3}}}}}
        .dump();
}

}  // namespace

ChatterboxGeometry tinyChatterboxGeometry() {
    return {kTinyChatterboxWidth, kTinyChatterboxLayers, 1, 2, 1024};
}

std::string tinyChatterboxVoice(const TinyChatterboxOptions& options) {
    const int rows =
        options.promptFeatureRows >= 0 ? options.promptFeatureRows : 2 * options.promptTokens;
    std::vector<std::int32_t> prompt;
    for (int i = 0; i < options.promptTokens; ++i)
        prompt.push_back(7 + i);
    return safetensors({
        chatterboxTable("t3_cond_emb", 2, 0.01f),
        f32("prompt_feat", {1, rows, 80},
            std::vector<float>(static_cast<std::size_t>(rows) * 80, 0.25f)),
        {"prompt_token", "I32", {1, options.promptTokens}, bytesOf(prompt)},
        f32("embedding", {1, 192}, std::vector<float>(192, 0.1f)),
    });
}

std::vector<std::pair<std::string, std::string>> tinyChatterboxFiles(
    const TinyChatterboxOptions& options) {
    std::vector<std::pair<std::string, std::string>> files;
    addCompiledProgramFiles(files, ModelNames::Chatterbox::prefillFile, chatterboxPrefill(options));
    addCompiledProgramFiles(files, ModelNames::Chatterbox::decodeFile, chatterboxDecode(options));
    addCompiledProgramFiles(files, ModelNames::Chatterbox::flowFile,
                            chatterboxFlow(options.shortMel));
    addCompiledProgramFiles(files, ModelNames::Chatterbox::hiftFile, chatterboxVocoder());
    files.emplace_back("tables/tables.safetensors",
                       safetensors({chatterboxTable("text_emb", 2454, 0.02f),
                                    chatterboxTable("speech_emb", 8194, 0.03f),
                                    chatterboxTable("text_pos_emb", 256, 0.04f),
                                    chatterboxTable("speech_pos_emb", 1024, 0.05f)}));
    files.emplace_back("tables/voice-default.safetensors", tinyChatterboxVoice(options));
    files.emplace_back("tokenizer/grapheme_mtl_merged_expanded_v1.json", chatterboxTokenizer());
    return files;
}

void writeTinyChatterboxRepository(const std::filesystem::path& repoFolder,
                                   const TinyChatterboxOptions& options) {
    for (const auto& [path, content] : tinyChatterboxFiles(options))
        platform::testing::writeBytes(repoFolder / path, content);
}

void publishTinyChatterbox(LoopbackHub& hub, const TinyChatterboxOptions& options) {
    for (const auto& [path, content] : tinyChatterboxFiles(options))
        hub.put(kTinyChatterboxRepository, path, content);
}

}  // namespace korvane::speech::testing
