#include "speech/tts/pockettts/testing/tiny_pocket_tts_models.h"

#include <fmt/core.h>

#include "platform/ml/testing/model_folder_fixture.h"
#include "speech/asr/testing/loopback_hub.h"
#include "speech/tts/pockettts/testing/pocket_tts_pack_fixture.h"

namespace korvane::speech::testing {

namespace {

constexpr int kTinyPocketLayers = 6;
constexpr const char* kCacheType = "fp32, [2, 1, 512, 16, 64]";

std::string pocketLine(const std::string& type, const std::string& name, const std::string& call) {
    return fmt::format("        tensor<{}> {} = {}[name = string(\"{}\")];\n", type, name, call,
                       name);
}

std::string pocketProgram(const std::string& inputs, const std::string& body,
                          const std::string& outputs) {
    return "program(1.3)\n{\n    func main<ios18>(" + inputs + ") {\n" + body + "    } -> (" +
           outputs + ");\n}\n";
}

// The cache inputs of every layer, and the body and outputs that pass them on with the counters
// advanced by `step` (a variable or a constant).
struct CacheParts {
    std::string inputs, body, outputs;
};

CacheParts cacheParts(const std::string& step) {
    CacheParts parts;
    for (int layer = 0; layer < kTinyPocketLayers; ++layer) {
        parts.inputs += fmt::format(", tensor<{}> cache{}, tensor<fp32, [1]> position{}",
                                    kCacheType, layer, layer);
        const std::string cache = fmt::format("new_cache_{}_out", 2 * layer + 1);
        const std::string position = fmt::format("new_position_out_{}", layer);
        parts.body += pocketLine(kCacheType, cache, fmt::format("identity(x = cache{})", layer));
        parts.body += pocketLine("fp32, [1]", position,
                                 fmt::format("add(x = position{}, y = {})", layer, step));
        parts.outputs += (parts.outputs.empty() ? "" : ", ") + cache + ", " + position;
    }
    return parts;
}

std::string conditionerProgram() {
    const CacheParts parts = cacheParts("valid_len");
    return pocketProgram(
        "tensor<fp32, [1, 256, 1024]> conditioning, tensor<fp32, [1]> valid_len" + parts.inputs,
        parts.body, parts.outputs);
}

std::string flowStepProgram(const TinyPocketOptions& options) {
    const CacheParts parts = cacheParts("fp32(1.0)");
    std::string body = parts.body;
    body += pocketLine("fp32, [1]", "level", "mul(x = position0, y = fp32(0.001))");
    body += pocketLine("fp32, [1, 1, 1]", "level3",
                       "reshape(x = level, shape = tensor<int32, [3]>([1, 1, 1]))");
    body += pocketLine("fp32, [1, 1, 1024]", "hidden_out",
                       "tile(x = level3, reps = tensor<int32, [3]>([1, 1, 1024]))");
    body += pocketLine("fp32, [1]", "eos_flat",
                       fmt::format("sub(x = position0, y = fp32({:.1f}))", options.stopAt));
    body += pocketLine("fp32, [1, 1, 1]", "eos_out",
                       "reshape(x = eos_flat, shape = tensor<int32, [3]>([1, 1, 1]))");
    return pocketProgram(
        "tensor<fp32, [1, 1, 32]> sequence, tensor<fp32, [32]> bos_emb" + parts.inputs, body,
        parts.outputs + ", hidden_out, eos_out");
}

std::string flowDecoderProgram() {
    std::string body;
    body += pocketLine("fp32, [1, 32]", "head",
                       "slice_by_size(x = transformer_out, begin = tensor<int32, [2]>([0, 0]), "
                       "size = tensor<int32, [2]>([1, 32]))");
    body += pocketLine("fp32, [1, 32]", "latent_final", "add(x = latent_init, y = head)");
    return pocketProgram(
        "tensor<fp32, [1, 1024]> transformer_out, tensor<fp32, [1, 32]> latent_init", body,
        "latent_final");
}

std::string mimiProgram(const TinyPocketOptions& options) {
    std::string body;
    body += pocketLine("fp32, [1, 1]", "first",
                       "slice_by_size(x = latent, begin = tensor<int32, [2]>([0, 0]), size = "
                       "tensor<int32, [2]>([1, 1]))");
    body += pocketLine("fp32, [1, 1]", "count",
                       "reduce_mean(x = upsample_partial, axes = tensor<int32, [2]>([0, 1]), "
                       "keep_dims = bool(true))");
    body += pocketLine("fp32, [1, 1]", "level", "add(x = first, y = count)");
    body += pocketLine("fp32, [1, 1, 1]", "level3",
                       "reshape(x = level, shape = tensor<int32, [3]>([1, 1, 1]))");
    const int width = options.mimiWithoutAudio ? 1000 : 1920;
    body +=
        pocketLine(fmt::format("fp32, [1, 1, {}]", width), "audio_out",
                   fmt::format("tile(x = level3, reps = tensor<int32, [3]>([1, 1, {}]))", width));
    body += pocketLine("fp32, [1, 4]", "var_7", "add(x = upsample_partial, y = fp32(1.0))");
    body += pocketLine("fp32, [2, 3]", "attn0_cache_next", "identity(x = attn0_cache)");
    return pocketProgram(
        "tensor<fp32, [1, 32]> latent, tensor<fp32, [1, 4]> upsample_partial, tensor<fp32, [2, "
        "3]> attn0_cache",
        body, "audio_out, var_7, attn0_cache_next");
}

std::string mimiEncoderProgram() {
    std::string body;
    body += pocketLine("fp32, [1, 1, 128000]", "head",
                       "slice_by_size(x = audio, begin = tensor<int32, [3]>([0, 0, 0]), size = "
                       "tensor<int32, [3]>([1, 1, 128000]))");
    body += pocketLine("fp32, [1, 125, 1024]", "conditioning",
                       "reshape(x = head, shape = tensor<int32, [3]>([1, 125, 1024]))");
    return pocketProgram("tensor<fp32, [1, 1, 240000]> audio", body, "conditioning");
}

// Both functions declare the same state: a key and a value cache of every layer.
std::string stateInputs() {
    std::string inputs;
    for (int layer = 0; layer < kTinyPocketLayers; ++layer) {
        for (const char* kind : {"k_cache", "v_cache"})
            inputs += fmt::format(", state<tensor<fp16, [1, 512, 16, 64]>> {}{}", kind, layer);
    }
    return inputs;
}

std::string stateProgram(const TinyPocketOptions& options) {
    const char* cache = "fp16, [1, 512, 16, 64]";
    const char* wide = "fp32, [1, 512, 16, 64]";
    const std::string firstValue =
        "slice_by_size(x = {}, begin = tensor<int32, [4]>([0, 0, 0, 0]), size = tensor<int32, "
        "[4]>([1, 1, 1, 1]))";
    std::string prefill;
    prefill += pocketLine(cache, "old", "read_state(input = k_cache0)");
    prefill += pocketLine(wide, "old32", "cast(x = old, dtype = string(\"fp32\"))");
    prefill += pocketLine(wide, "next32", "add(x = old32, y = fp32(1.0))");
    prefill += pocketLine(cache, "next", "cast(x = next32, dtype = string(\"fp16\"))");
    prefill += pocketLine(cache, "stored", "coreml_update_state(state = k_cache0, value = next)");
    prefill +=
        pocketLine("fp16, [1, 1, 1, 1]", "first", fmt::format(fmt::runtime(firstValue), "stored"));
    prefill +=
        pocketLine("fp16, [1]", "first1", "reshape(x = first, shape = tensor<int32, [1]>([1]))");
    prefill += pocketLine("fp32, [1]", "first32", "cast(x = first1, dtype = string(\"fp32\"))");
    prefill += pocketLine("fp32, [1]", "nothing", "mul(x = first32, y = fp32(0.0))");
    prefill += pocketLine("fp32, [1]", "advanced", "add(x = position, y = valid_len)");
    prefill += pocketLine("fp32, [1]", "new_position", "add(x = advanced, y = nothing)");
    std::string generate;
    generate += pocketLine(cache, "cache", "read_state(input = k_cache0)");
    generate +=
        pocketLine("fp16, [1, 1, 1, 1]", "first", fmt::format(fmt::runtime(firstValue), "cache"));
    generate += pocketLine("fp16, [1, 1]", "first2",
                           "reshape(x = first, shape = tensor<int32, [2]>([1, 1]))");
    generate += pocketLine("fp32, [1, 1]", "level", "cast(x = first2, dtype = string(\"fp32\"))");
    generate += pocketLine("fp32, [1, 32]", "latent_final", "add(x = latent_init, y = level)");
    generate += pocketLine("fp32, [1]", "is_eos",
                           fmt::format("sub(x = position, y = fp32({:.1f}))", options.stopAt));
    return "program(1.3)\n{\n    func prefill<ios18>(tensor<fp32, [1, 256, 1024]> conditioning, "
           "tensor<fp32, [1]> valid_len, tensor<fp32, [1]> position" +
           stateInputs() + ") {\n" + prefill +
           "    } -> (new_position);\n    func generate<ios18>(tensor<fp32, [1, 1, 32]> sequence, "
           "tensor<fp32, [1, 32]> latent_init, tensor<fp32, [1]> position" +
           stateInputs() + ") {\n" + generate + "    } -> (latent_final, is_eos);\n}\n";
}

void addPocketModel(std::vector<std::pair<std::string, std::string>>& files,
                    const std::string& bundle, const std::string& program) {
    files.emplace_back(bundle + "/coremldata.bin", std::string(32, '\x01'));
    files.emplace_back(bundle + "/metadata.json",
                       platform::testing::metadataFor(std::nullopt).dump());
    files.emplace_back(bundle + "/model.mil", program);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> tinyPocketPackFiles(
    const TinyPocketOptions& options) {
    std::vector<std::pair<std::string, std::string>> files;
    addPocketModel(files, "cond_prefill.mlmodelc", conditionerProgram());
    addPocketModel(files, "flowlm_step.mlmodelc", flowStepProgram(options));
    addPocketModel(files, "flow_decoder_fused.mlmodelc", flowDecoderProgram());
    addPocketModel(files, "mimi_decoder.mlmodelc", mimiProgram(options));
    std::vector<float> bos(32);
    for (std::size_t i = 0; i < bos.size(); ++i)
        bos[i] = 0.01f * static_cast<float>(i);
    files.emplace_back("constants_bin/bos_emb.bin", floatBytes(bos));
    std::vector<float> table(80 * 1024);
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<float>(i / 1024) / 1000.0f;
    files.emplace_back("constants_bin/text_embed_table.bin", floatBytes(table));
    files.emplace_back("constants_bin/tokenizer.model", sentencePieceModel(tinyPocketPieces()));
    files.emplace_back("constants_bin/bos_before_voice.bin",
                       floatBytes(std::vector<float>(1024, 0.25f)));
    files.emplace_back("constants_bin/alba.safetensors",
                       tinyVoiceFile({.offset = options.voiceOffset}));
    files.emplace_back("constants_bin/mimi_init_state/upsample_partial.bin",
                       floatBytes(std::vector<float>(4, 0.5f)));
    return files;
}

void writeTinyPocketPack(const std::filesystem::path& languageFolder,
                         const TinyPocketOptions& options) {
    for (const auto& [path, content] : tinyPocketPackFiles(options))
        platform::testing::writeBytes(languageFolder / path, content);
}

void writeTinyPocketStateModel(const std::filesystem::path& languageFolder,
                               const TinyPocketOptions& options) {
    std::vector<std::pair<std::string, std::string>> files;
    addPocketModel(files, "pocket_state.mlmodelc", stateProgram(options));
    for (const auto& [path, content] : files)
        platform::testing::writeBytes(languageFolder / path, content);
}

void publishTinyPocketPack(LoopbackHub& hub, const TinyPocketOptions& options) {
    for (const auto& [path, content] : tinyPocketPackFiles(options))
        hub.put(kTinyPocketRepository, "v2.1/english/" + path, content);
    std::vector<std::pair<std::string, std::string>> encoder;
    addPocketModel(encoder, "mimi_encoderv2.mlmodelc", mimiEncoderProgram());
    for (const auto& [path, content] : encoder)
        hub.put(kTinyPocketRepository, path, content);
}

}  // namespace korvane::speech::testing
