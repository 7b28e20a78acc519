#include "speech/tts/kokoro/testing/tiny_kokoro_models.h"

#include <fmt/core.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/ml/testing/model_folder_fixture.h"
#include "speech/asr/testing/loopback_hub.h"
#include "speech/models/repo.h"

namespace korvane::speech::testing {

namespace {

using platform::testing::milStatement;

// Current bundles carry the flexible-shape attribute the cache migration looks for.
constexpr std::string_view kTinyKokoroFlexible =
    " [FlexibleShapeInformation = string(\"input_ids\")]";

std::string tinyKokoroProgram(const std::string& inputs, const std::string& body,
                              const std::string& outputs) {
    return platform::testing::milProgram(inputs, body, outputs, kTinyKokoroFlexible);
}

std::string tinyKokoroAlbert() {
    std::string body =
        "        tensor<fp32, [1, 1, 2]> w = const()[name = string(\"w\"), val = tensor<fp32, "
        "[1, 1, 2]>([0.01, 0.02])];\n";
    body += milStatement("fp32, [1, ?]", "ids", "cast(x = input_ids, dtype = string(\"fp32\"))");
    body +=
        milStatement("fp32, [1, ?]", "mask", "cast(x = attention_mask, dtype = string(\"fp32\"))");
    body += milStatement("fp32, [1, ?]", "kept", "mul(x = ids, y = mask)");
    body += milStatement("fp32, [1, ?, 1]", "column",
                         "expand_dims(x = kept, axes = tensor<int32, [1]>([2]))");
    body += milStatement("fp32, [1, ?, 2]", "bert_dur", "mul(x = column, y = w)");
    return tinyKokoroProgram(
        "tensor<int32, [1, ?]> input_ids, tensor<int32, [1, ?]> attention_mask", body, "bert_dur");
}

std::string tinyKokoroPostAlbert(const TinyKokoroOptions& options) {
    std::string body;
    body += milStatement("fp32, [1, ?]", "ids", "cast(x = input_ids, dtype = string(\"fp32\"))");
    body += milStatement("fp32, [1]", "rate", "cast(x = speed, dtype = string(\"fp32\"))");
    if (options.nanDurations) {
        body += milStatement("fp32, [1, ?]", "negative", "mul(x = ids, y = fp32(-1.0))");
        body += milStatement("fp32, [1, ?]", "duration", "sqrt(x = negative)");
    } else {
        body += milStatement("fp32, [1, ?]", "scaled",
                             fmt::format("mul(x = ids, y = fp32({:.6f}))", options.durationPerId));
        body +=
            milStatement("fp32, [1, ?]", "frames",
                         fmt::format("add(x = scaled, y = fp32({:.6f}))", options.durationOffset));
        body += milStatement("fp32, [1, ?]", "duration", "real_div(x = frames, y = rate)");
    }
    body += milStatement("fp32, [1, 128]", "style", "cast(x = style_s, dtype = string(\"fp32\"))");
    body += milStatement(
        "fp32, [1, 1]", "style_level",
        "reduce_mean(x = style, axes = tensor<int32, [1]>([1]), keep_dims = bool(true))");
    body += milStatement("fp32, [1, 1, 1]", "style_cube",
                         "expand_dims(x = style_level, axes = tensor<int32, [1]>([2]))");
    body += milStatement("fp32, [1, ?, 2]", "bert", "cast(x = bert_dur, dtype = string(\"fp32\"))");
    body += milStatement("fp32, [1, ?, 2]", "d", "add(x = bert, y = style_cube)");
    body += milStatement("fp32, [1, 2, ?]", "t_en",
                         "transpose(x = d, perm = tensor<int32, [3]>([0, 2, 1]))");
    return tinyKokoroProgram(
        "tensor<fp16, [1, ?, 2]> bert_dur, tensor<int32, [1, ?]> input_ids, "
        "tensor<fp16, [1, 128]> style_s, tensor<fp16, [1]> speed, "
        "tensor<int32, [1, ?]> attention_mask",
        body, "duration, d, t_en");
}

std::string tinyKokoroAlignment(const TinyKokoroOptions& options) {
    std::string body;
    body +=
        milStatement("int32, [?]", "dur", "squeeze(x = pred_dur, axes = tensor<int32, [1]>([0]))");
    body += milStatement(
        "int32, [?]", "ends",
        "cumsum(x = dur, axis = int32(0), exclusive = bool(false), reverse = bool(false))");
    body += milStatement(
        "int32, []", "total",
        "reduce_sum(x = dur, axes = tensor<int32, [1]>([0]), keep_dims = bool(false))");
    body += milStatement("int32, [?]", "positions",
                         "range_1d(end = total, start = int32(0), step = int32(1))");
    body += milStatement("int32, [?, 1]", "position_column",
                         "expand_dims(x = positions, axes = tensor<int32, [1]>([1]))");
    body += milStatement("int32, [1, ?]", "ends_row",
                         "expand_dims(x = ends, axes = tensor<int32, [1]>([0]))");
    body +=
        milStatement("bool, [?, ?]", "past", "greater_equal(x = position_column, y = ends_row)");
    body +=
        milStatement("int32, [?, ?]", "past_count", "cast(x = past, dtype = string(\"int32\"))");
    body += milStatement(
        "int32, [?]", "token",
        "reduce_sum(x = past_count, axes = tensor<int32, [1]>([1]), keep_dims = bool(false))");
    body += milStatement("fp32, [1, 2, ?]", "features", "cast(x = t_en, dtype = string(\"fp32\"))");
    body += milStatement("fp32, [1, 2, ?]", "en",
                         "gather(x = features, indices = token, axis = int32(2))");
    std::string outputs = "en";
    if (!options.withoutAsr) {
        body += milStatement("fp32, [1, 2, ?]", "asr", "mul(x = en, y = fp32(0.5))");
        outputs += ", asr";
    }
    return tinyKokoroProgram(
        "tensor<int32, [1, ?]> pred_dur, tensor<fp16, [1, ?, 2]> d, tensor<fp16, [1, 2, ?]> t_en",
        body, outputs);
}

std::string tinyKokoroProsody() {
    std::string body;
    body += milStatement("fp32, [1, 2, ?]", "features", "cast(x = en, dtype = string(\"fp32\"))");
    body += milStatement(
        "fp32, [1, ?]", "level",
        "reduce_mean(x = features, axes = tensor<int32, [1]>([1]), keep_dims = bool(false))");
    body += milStatement("fp32, [1, ?]", "pitch", "mul(x = level, y = fp32(100.0))");
    body += milStatement("fp32, [1, ?]", "F0", "add(x = pitch, y = fp32(120.0))");
    body += milStatement("fp32, [1, ?]", "N", "mul(x = level, y = fp32(0.1))");
    return tinyKokoroProgram("tensor<fp16, [1, 2, ?]> en, tensor<fp16, [1, 128]> style_s", body,
                             "F0, N");
}

std::string tinyKokoroNoise() {
    std::string body;
    body +=
        milStatement("fp32, [1, 1]", "timbre",
                     "reduce_mean(x = style_timbre, axes = tensor<int32, [1]>([1]), keep_dims = "
                     "bool(true))");
    body += milStatement("fp32, [1, ?]", "phase", "mul(x = F0_curve, y = fp32(0.05))");
    body += milStatement("fp32, [1, ?]", "sine", "sin(x = phase)");
    body += milStatement("fp32, [1, ?]", "x_source_0", "add(x = sine, y = timbre)");
    body += milStatement("fp32, [1, ?]", "x_source_1", "cos(x = phase)");
    return tinyKokoroProgram("tensor<fp32, [1, ?]> F0_curve, tensor<fp32, [1, 128]> style_timbre",
                             body, "x_source_0, x_source_1");
}

std::string tinyKokoroVocoder() {
    std::string body;
    body += milStatement("fp32, [1, 2, ?]", "features", "cast(x = asr, dtype = string(\"fp32\"))");
    body += milStatement(
        "fp32, [1, ?]", "level",
        "reduce_mean(x = features, axes = tensor<int32, [1]>([1]), keep_dims = bool(false))");
    body +=
        milStatement("fp32, [1, ?]", "source", "cast(x = x_source_0, dtype = string(\"fp32\"))");
    body += milStatement("fp32, [1, ?]", "half_source", "mul(x = source, y = fp32(0.5))");
    body += milStatement("fp32, [1, ?]", "mixed", "add(x = level, y = half_source)");
    body += milStatement("fp32, [1, ?]", "bent", "tanh(x = mixed)");
    body += milStatement("fp32, [1, 1, ?]", "x_pre",
                         "expand_dims(x = bent, axes = tensor<int32, [1]>([1]))");
    return tinyKokoroProgram(
        "tensor<fp16, [1, 2, ?]> asr, tensor<fp16, [1, ?]> F0_curve, tensor<fp16, [1, ?]> N_pred, "
        "tensor<fp16, [1, ?]> x_source_0, tensor<fp16, [1, ?]> x_source_1, "
        "tensor<fp16, [1, 128]> style_timbre",
        body, "x_pre");
}

std::string tinyKokoroTail() {
    std::string body;
    body += milStatement("fp32, [1, ?, 1]", "column",
                         "reshape(x = x_pre, shape = tensor<int32, [3]>([1, -1, 1]))");
    body += milStatement("fp32, [1, ?, 600]", "held",
                         "tile(x = column, reps = tensor<int32, [3]>([1, 1, 600]))");
    body += milStatement("fp32, [1, ?]", "flat",
                         "reshape(x = held, shape = tensor<int32, [2]>([1, -1]))");
    body += milStatement("fp32, [1, ?]", "audio", "mul(x = flat, y = fp32(0.8))");
    return tinyKokoroProgram("tensor<fp32, [1, 1, ?]> x_pre", body, "audio");
}

TinyModelFolder tinyKokoroFolder(KokoroAneStage stage, const std::string& text) {
    return {std::string(modelFileName(stage)),
            {{"coremldata.bin", std::string(32, '\x01')},
             {"metadata.json", platform::testing::metadataFor(std::nullopt).dump()},
             {"model.mil", text}}};
}

}  // namespace

std::vector<TinyModelFolder> tinyKokoroModels(const TinyKokoroOptions& options) {
    using Stage = KokoroAneStage;
    std::vector<TinyModelFolder> folders{
        tinyKokoroFolder(Stage::albert, tinyKokoroAlbert()),
        tinyKokoroFolder(Stage::postAlbert, tinyKokoroPostAlbert(options)),
        tinyKokoroFolder(Stage::alignment, tinyKokoroAlignment(options)),
        tinyKokoroFolder(Stage::prosody, tinyKokoroProsody()),
        tinyKokoroFolder(Stage::noise, tinyKokoroNoise()),
        tinyKokoroFolder(Stage::vocoder, tinyKokoroVocoder()),
        tinyKokoroFolder(Stage::tail, tinyKokoroTail())};
    if (options.legacy) {
        for (TinyModelFolder& folder : folders) {
            for (auto& [path, content] : folder.files) {
                if (const auto at = content.find(kTinyKokoroFlexible); at != std::string::npos)
                    content.erase(at, kTinyKokoroFlexible.size());
            }
        }
    }
    return folders;
}

const std::vector<std::string>& tinyKokoroSymbols() {
    static const std::vector<std::string> symbols = [] {
        std::vector<std::string> list;
        for (const char c : std::string_view(" !\"(),-.:;?'abcdefghijklmnopqrstuvwxyzAIOW"))
            list.emplace_back(1, c);
        for (const char* symbol :
             {"ə", "ɪ", "ˈ", "ˌ", "ː", "æ", "ʃ", "θ", "ð",      "ŋ", "ɹ",      "ᵻ",     "ʊ", "ɛ",
              "ɔ", "ɑ", "ʌ", "ɜ", "ʒ", "ʧ", "ʤ", "ɡ", "\u0303", "ɥ", "ø",      "œ",     "ɲ", "ʁ",
              "ɐ", "ɯ", "ɕ", "ʑ", "ɸ", "ç", "ɴ", "ɾ", "«",      "»", "\u2014", "\u2026"})
            list.emplace_back(symbol);
        return list;
    }();
    return symbols;
}

std::string tinyKokoroVocabJson() {
    nlohmann::json vocab = nlohmann::json::object();
    int id = 1;
    for (const std::string& symbol : tinyKokoroSymbols())
        vocab[symbol] = id++;
    return vocab.dump();
}

std::vector<float> tinyKokoroVoiceValues(float base) {
    std::vector<float> values;
    values.reserve(static_cast<std::size_t>(KokoroAneConstants::voicePackRows) *
                   KokoroAneConstants::styleRowLength);
    for (int row = 0; row < KokoroAneConstants::voicePackRows; ++row) {
        for (int column = 0; column < KokoroAneConstants::styleRowLength; ++column)
            values.push_back(base + static_cast<float>(row) / 1000.0f +
                             static_cast<float>(column) / 100000.0f);
    }
    return values;
}

std::string tinyKokoroVoiceBinary(float base) {
    const std::vector<float> values = tinyKokoroVoiceValues(base);
    std::string bytes(values.size() * sizeof(float), '\0');
    std::memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
}

std::string tinyKokoroVoiceJson(float base) {
    const std::vector<float> values = tinyKokoroVoiceValues(base);
    nlohmann::json pack = nlohmann::json::object();
    const auto width = static_cast<std::size_t>(KokoroAneConstants::styleRowLength);
    for (int row = 0; row < KokoroAneConstants::voicePackRows; ++row) {
        const auto start = values.begin() + static_cast<std::ptrdiff_t>(row * width);
        pack[std::to_string(row + 1)] =
            std::vector<float>(start, start + static_cast<std::ptrdiff_t>(width));
    }
    return pack.dump();
}

void publishTinyKokoro(LoopbackHub& hub, KokoroAneVariant variant,
                       const TinyKokoroOptions& options) {
    const std::string repo(KokoroAneConstants::repositoryId);
    const std::string subFolder(subPath(repository(variant)).value_or(""));
    for (const TinyModelFolder& model : tinyKokoroModels(options)) {
        for (const auto& [path, content] : model.files)
            hub.put(repo, subFolder + "/" + model.bundle + "/" + path, content);
    }
    hub.put(repo, subFolder + "/vocab.json", tinyKokoroVocabJson());
    const std::string voices = hasDedicatedRepository(variant) ? "voices/" : "";
    hub.put(repo, subFolder + "/" + voices + std::string(defaultVoice(variant)) + ".bin",
            tinyKokoroVoiceBinary(0.01f));
    // The shared folder's download always takes the English default voice along.
    if (!hasDedicatedRepository(variant))
        hub.put(repo, subFolder + "/af_heart.bin", tinyKokoroVoiceBinary(0.01f));
}

}  // namespace korvane::speech::testing
