#include "speech/tts/neutts/testing/tiny_neutts_models.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/testing/loopback_hub.h"
#include "speech/models/model_names_tts.h"
#include "speech/tts/neutts/neutts_bpe_tokenizer.h"
#include "speech/tts/neutts/neutts_constants.h"
#include "speech/tts/neutts/neutts_prompt.h"

namespace korvane::speech::testing {

namespace {

using platform::testing::addCompiledProgramFiles;
using platform::testing::milProgram;
using platform::testing::milStatement;

constexpr int kTinyNeuTtsScores = kTinyNeuTtsSpeechZero + kTinyNeuTtsSpeechCodes;

// Text tokens and the specials far below, speech code c at (c mod 7) / 2.
std::string tinyNeuTtsBaseScores() {
    std::string values;
    for (int id = 0; id < kTinyNeuTtsScores; ++id) {
        const float score = id < kTinyNeuTtsSpeechZero
                                ? -30.0f
                                : static_cast<float>((id - kTinyNeuTtsSpeechZero) % 7) / 2;
        values += fmt::format("{}{:.1f}", id ? ", " : "", score);
    }
    return fmt::format(
        "        tensor<fp32, [1, {0}]> base = const()[name = string(\"base\"), val = "
        "tensor<fp32, [1, {0}]>([{1}])];\n",
        kTinyNeuTtsScores, values);
}

std::string tinyNeuTtsPrefill(const TinyNeuTtsOptions& options) {
    const int layers =
        options.shortCaches ? NeuTtsConstants::numLayers - 1 : NeuTtsConstants::numLayers;
    const std::string cache = fmt::format("fp32, [{}, 4, 2048, 128]", layers);
    std::string body = tinyNeuTtsBaseScores();
    body += milStatement("fp32, [1]", "length", "cast(x = input_len, dtype = string(\"fp32\"))");
    body += milStatement("fp32, [1, 1, 1, 1]", "cell",
                         "reshape(x = length, shape = tensor<int32, [4]>([1, 1, 1, 1]))");
    const std::string reps = fmt::format("tensor<int32, [4]>([{}, 4, 2048, 128])", layers);
    const std::string keys = options.halfCaches ? "kv_k_f" : "kv_k";
    const std::string values = options.halfCaches ? "kv_v_f" : "kv_v";
    body += milStatement(cache, keys, "tile(x = cell, reps = " + reps + ")");
    body += milStatement(cache, values, "add(x = " + keys + ", y = fp32(1.0))");
    if (options.halfCaches) {
        const std::string half = fmt::format("fp16, [{}, 4, 2048, 128]", layers);
        body += milStatement(half, "kv_k", "cast(x = kv_k_f, dtype = string(\"fp16\"))");
        body += milStatement(half, "kv_v", "cast(x = kv_v_f, dtype = string(\"fp16\"))");
    }
    const std::string row = fmt::format("fp32, [1, {}]", kTinyNeuTtsScores);
    if (options.doubleScores) {
        body += milStatement(row, "scores", "add(x = base, y = fp32(0.0))");
        body += milStatement(fmt::format("fp64, [1, {}]", kTinyNeuTtsScores), "logits_last",
                             "cast(x = scores, dtype = string(\"fp64\"))");
    } else {
        body += milStatement(row, "logits_last", "add(x = base, y = fp32(0.0))");
    }
    return milProgram("tensor<int32, [1, 768]> input_ids, tensor<int32, [1]> input_len", body,
                      "logits_last, kv_k, kv_v");
}

std::string tinyNeuTtsDecode(const TinyNeuTtsOptions& options) {
    std::string inputs;
    for (const char* kind : {"k", "v"}) {
        for (int layer = 0; layer < NeuTtsConstants::numLayers; ++layer)
            inputs += fmt::format("state<tensor<fp16, [1, 4, 2048, 128]>> kv_{}_{}, ", kind, layer);
    }
    inputs += "tensor<int32, [1, 1]> input_ids, tensor<int32, [1]> cur_len";
    std::string body = tinyNeuTtsBaseScores();
    std::string onehot;
    for (int id = 0; id < kTinyNeuTtsScores; ++id)
        onehot += fmt::format("{}{}", id ? ", " : "", id == kTinyNeuTtsEndToken ? "1.0" : "0.0");
    body += fmt::format(
        "        tensor<fp32, [1, {0}]> end_hot = const()[name = string(\"end_hot\"), val = "
        "tensor<fp32, [1, {0}]>([{1}])];\n",
        kTinyNeuTtsScores, onehot);
    const std::string first =
        "begin = tensor<int32, [4]>([0, 0, 0, 0]), size = tensor<int32, "
        "[4]>([1, 1, 1, 1])";
    body += milStatement("fp16, [1, 4, 2048, 128]", "keys", "read_state(input = kv_k_0)");
    body += milStatement("fp16, [1, 4, 2048, 128]", "values", "read_state(input = kv_v_27)");
    body +=
        milStatement("fp16, [1, 1, 1, 1]", "key_cell", "slice_by_size(x = keys, " + first + ")");
    body += milStatement("fp16, [1, 1, 1, 1]", "value_cell",
                         "slice_by_size(x = values, " + first + ")");
    body +=
        milStatement("fp32, [1, 1, 1, 1]", "key_f", "cast(x = key_cell, dtype = string(\"fp32\"))");
    body += milStatement("fp32, [1, 1, 1, 1]", "value_f",
                         "cast(x = value_cell, dtype = string(\"fp32\"))");
    body +=
        milStatement("fp32, [1]", "key_p", "reshape(x = key_f, shape = tensor<int32, [1]>([1]))");
    body += milStatement("fp32, [1]", "value_p",
                         "reshape(x = value_f, shape = tensor<int32, [1]>([1]))");
    // The prompt length as the two caches tell it: (P + (P + 1) - 1) / 2.
    body += milStatement("fp32, [1]", "both", "add(x = key_p, y = value_p)");
    body += milStatement("fp32, [1]", "both_less", "sub(x = both, y = fp32(1.0))");
    body += milStatement("fp32, [1]", "prompt", "mul(x = both_less, y = fp32(0.5))");
    body += milStatement("fp32, [1]", "position", "cast(x = cur_len, dtype = string(\"fp32\"))");
    body += milStatement("fp32, [1]", "since", "sub(x = position, y = prompt)");
    body += milStatement(
        "fp32, [1]", "late",
        fmt::format("sub(x = since, y = fp32({}))", options.neverEnd ? "100000.0" : "55.5"));
    body += milStatement("fp32, [1]", "end_score", "mul(x = late, y = fp32(100.0))");
    body += milStatement(fmt::format("fp32, [1, {}]", kTinyNeuTtsScores), "end_row",
                         "mul(x = end_hot, y = end_score)");
    const std::string row = fmt::format("fp32, [1, {}]", kTinyNeuTtsScores);
    const std::string name = options.noDecodeLogits ? "other" : "logits";
    if (options.nanScores) {
        body += milStatement(row, "negative", "sub(x = fp32(-1.0), y = end_hot)");
        body += milStatement(row, name, "sqrt(x = negative)");
    } else {
        body += milStatement(row, name, "add(x = base, y = end_row)");
    }
    return milProgram(inputs, body, name);
}

std::string tinyNeuTtsCodec() {
    std::string body;
    body += milStatement("fp32, [1, ?]", "level", "cast(x = codes, dtype = string(\"fp32\"))");
    body += milStatement("fp32, [1, ?, 1]", "column",
                         "expand_dims(x = level, axes = tensor<int32, [1]>([2]))");
    body += milStatement("fp32, [1, ?, 480]", "held",
                         "tile(x = column, reps = tensor<int32, [3]>([1, 1, 480]))");
    body += milStatement("fp32, [1, ?]", "flat",
                         "reshape(x = held, shape = tensor<int32, [2]>([1, -1]))");
    body += milStatement("fp32, [1, ?]", "scaled", "mul(x = flat, y = fp32(0.015625))");
    body += milStatement("fp32, [1, ?]", "audio", "sub(x = scaled, y = fp32(0.5))");
    return milProgram("tensor<int32, [1, ?]> codes", body, "audio");
}

}  // namespace

std::string tinyNeuTtsTokenizerJson() {
    nlohmann::json vocab = nlohmann::json::object();
    const auto& table = NeuTtsBpeTokenizer::byteCharacters();
    for (int byte = 0; byte < 256; ++byte)
        vocab[table[byte]] = byte;
    vocab["he"] = 300;
    vocab["hel"] = 301;
    nlohmann::json added = nlohmann::json::array();
    std::int64_t id = 256;
    const auto add = [&](std::string content, std::int64_t tokenId) {
        added.push_back({{"id", tokenId}, {"content", std::move(content)}, {"special", true}});
    };
    for (const std::string_view special :
         {NeuTtsPrompt::textPromptStart, NeuTtsPrompt::textPromptEnd,
          NeuTtsPrompt::speechGenerationStart, NeuTtsPrompt::speechGenerationEnd})
        add(std::string(special), id++);
    for (const std::string_view emotion : NeuTtsConstants::emotions) {
        if (emotion != NeuTtsConstants::defaultEmotion)
            add(NeuTtsPrompt::emotionMarker(emotion), id++);
    }
    add(std::string(NeuTtsPrompt::speechZero), id);
    const nlohmann::json root = {
        {"added_tokens", added},
        {"model", {{"type", "BPE"}, {"vocab", vocab}, {"merges", {"h e", "he l"}}}},
    };
    return root.dump();
}

std::vector<std::pair<std::string, std::string>> tinyNeuTtsFiles(const TinyNeuTtsOptions& options) {
    std::vector<std::pair<std::string, std::string>> files;
    addCompiledProgramFiles(files, ModelNames::NeuTts::prefillFile, tinyNeuTtsPrefill(options));
    addCompiledProgramFiles(files, ModelNames::NeuTts::decodeFile, tinyNeuTtsDecode(options));
    addCompiledProgramFiles(files, ModelNames::NeuTts::codecDecoderFile, tinyNeuTtsCodec());
    files.emplace_back(ModelNames::NeuTts::tokenizer, tinyNeuTtsTokenizerJson());
    std::int64_t first = 1;
    for (const std::string_view speaker : NeuTtsConstants::speakers) {
        NeuTtsPrompt::SpeakerReference reference{{first, first + 1, first + 2}, "Hi there."};
        files.emplace_back("samples/" + std::string(speaker) + ".json",
                           NeuTtsPrompt::referenceJson(reference));
        first += 10;
    }
    return files;
}

void writeTinyNeuTtsRepository(const std::filesystem::path& repoFolder,
                               const TinyNeuTtsOptions& options) {
    for (const auto& [path, content] : tinyNeuTtsFiles(options))
        platform::testing::writeBytes(repoFolder / path, content);
}

void publishTinyNeuTts(LoopbackHub& hub, const TinyNeuTtsOptions& options) {
    for (const auto& [path, content] : tinyNeuTtsFiles(options))
        hub.put(std::string(NeuTtsConstants::repositoryId), path, content);
}

}  // namespace korvane::speech::testing
