#include "speech/tts/styletts2/testing/tiny_styletts2_models.h"

#include <fmt/core.h>

#include "platform/ml/testing/model_folder_fixture.h"
#include "speech/asr/testing/loopback_hub.h"

namespace korvane::speech::testing {

namespace {

// A constant of `count` values start, start + step, ... as a tensor of `shape`.
std::string ramp(const std::string& name, const std::string& shape, int count, float start,
                 float step) {
    std::string values;
    for (int i = 0; i < count; ++i)
        values += fmt::format("{}{}", i ? ", " : "", start + step * static_cast<float>(i));
    return fmt::format(
        "        tensor<fp32, {}> {} = const()[name = string(\"{}\"), val = tensor<fp32, "
        "{}>([{}])];\n",
        shape, name, name, shape, values);
}

std::string program(const std::string& inputs, const std::string& body,
                    const std::string& outputs) {
    return "program(1.3)\n{\n    func main<ios18>(" + inputs + ") {\n" + body + "    } -> (" +
           outputs + ");\n}\n";
}

std::string textEncoder() {
    return program(
        "tensor<int32, [1, ?]> tokens, tensor<int32, [1]> input_lengths, "
        "tensor<fp32, [1, ?]> text_mask",
        ramp("w", "[1, 4, 1]", 4, 0.01f, 0.01f) +
            "        tensor<fp32, [1, ?]> ids = cast(x = tokens, dtype = string(\"fp32\"))[name = "
            "string(\"ids\")];\n"
            "        tensor<fp32, [1, 1, ?]> row = expand_dims(x = ids, axes = tensor<int32, "
            "[1]>([1]))[name = string(\"row\")];\n"
            "        tensor<fp32, [1, 4, ?]> t_en = mul(x = row, y = w)[name = "
            "string(\"t_en\")];\n",
        "t_en");
}

std::string bert() {
    return program(
        "tensor<int32, [1, ?]> tokens, tensor<int32, [1, ?]> attention_mask",
        ramp("we", "[1, 1, 3]", 3, 0.001f, 0.001f) + ramp("wd", "[1, 5, 1]", 5, 0.01f, 0.01f) +
            "        tensor<fp32, [1, ?]> ids = cast(x = tokens, dtype = string(\"fp32\"))[name = "
            "string(\"ids\")];\n"
            "        tensor<fp32, [1, ?]> mask = cast(x = attention_mask, dtype = "
            "string(\"fp32\"))[name = string(\"mask\")];\n"
            "        tensor<fp32, [1, ?, 1]> column = expand_dims(x = ids, axes = tensor<int32, "
            "[1]>([2]))[name = string(\"column\")];\n"
            "        tensor<fp32, [1, ?, 3]> bert_output = mul(x = column, y = we)[name = "
            "string(\"bert_output\")];\n"
            "        tensor<fp32, [1, ?]> kept = mul(x = ids, y = mask)[name = string(\"kept\")];\n"
            "        tensor<fp32, [1, 1, ?]> row = expand_dims(x = kept, axes = tensor<int32, "
            "[1]>([1]))[name = string(\"row\")];\n"
            "        tensor<fp32, [1, 5, ?]> wide = mul(x = row, y = wd)[name = "
            "string(\"wide\")];\n"
            "        tensor<fp16, [1, 5, ?]> d_en = cast(x = wide, dtype = string(\"fp16\"))[name "
            "= string(\"d_en\")];\n",
        "bert_output, d_en");
}

std::string refEncoder() {
    return program(
        "tensor<fp32, [1, 1, 80, ?]> mel",
        ramp("w", "[1, 256]", 256, 0.5f, 0.002f) +
            "        tensor<fp32, [1]> level = reduce_mean(x = mel, axes = tensor<int32, [3]>([1, "
            "2, 3]), keep_dims = bool(false))[name = string(\"level\")];\n"
            "        tensor<fp32, [1, 256]> style = mul(x = level, y = w)[name = "
            "string(\"style\")];\n",
        "style");
}

std::string sampler() {
    return program(
        "tensor<fp32, [1, 1, 256]> noise_init, tensor<fp32, [4, 1, 1, 256]> noises_all, "
        "tensor<fp32, [1, ?, 3]> embedding, tensor<fp32, [1, 256]> features",
        "        tensor<fp32, [1, 256]> noise = reshape(x = noise_init, shape = tensor<int32, "
        "[2]>([1, 256]))[name = string(\"noise\")];\n"
        "        tensor<fp32, [1, 256]> small = mul(x = noise, y = fp32(0.01))[name = "
        "string(\"small\")];\n"
        "        tensor<fp32, [1, 256]> s_pred = add(x = features, y = small)[name = "
        "string(\"s_pred\")];\n",
        "s_pred");
}

std::string durationPredictor() {
    return program(
        "tensor<fp32, [1, 5, ?]> d_en, tensor<fp32, [1, 128]> s, tensor<fp32, [1, ?]> text_mask",
        ramp("wd", "[6, 5]", 30, 0.0f, 0.01f) + ramp("wl", "[4, 5]", 20, 0.02f, 0.0f) +
            ramp("bl", "[4]", 4, -1.0f, 1.0f) +
            "        tensor<fp32, [1, 5, ?]> wide = cast(x = d_en, dtype = string(\"fp32\"))[name "
            "= string(\"wide\")];\n"
            "        tensor<fp32, [1, ?, 5]> rows = transpose(x = wide, perm = tensor<int32, "
            "[3]>([0, 2, 1]))[name = string(\"rows\")];\n"
            "        tensor<fp32, [1, ?, 6]> d = linear(x = rows, weight = wd)[name = "
            "string(\"d\")];\n"
            "        tensor<fp32, [1, ?, 4]> duration_logits = linear(x = rows, weight = wl, bias "
            "= bl)[name = string(\"duration_logits\")];\n",
        "d, duration_logits");
}

std::string f0nHarSource() {
    return program("tensor<fp32, [1, 6, ?]> en, tensor<fp32, [1, 128]> s",
                   "        tensor<fp32, [1, 1, ?]> level = reduce_mean(x = en, axes = "
                   "tensor<int32, [1]>([1]), keep_dims = bool(true))[name = string(\"level\")];\n"
                   "        tensor<fp32, [1, 1, ?]> twice = concat(values = (level, level), axis = "
                   "int32(2), interleave = bool(true))[name = string(\"twice\")];\n"
                   "        tensor<fp32, [1, ?]> F0_pred = squeeze(x = twice, axes = tensor<int32, "
                   "[1]>([1]))[name = string(\"F0_pred\")];\n"
                   "        tensor<fp32, [1, ?]> N_pred = mul(x = F0_pred, y = fp32(0.5))[name = "
                   "string(\"N_pred\")];\n"
                   "        tensor<fp32, [1, 1, ?]> har_source = tile(x = level, reps = "
                   "tensor<int32, [3]>([1, 1, 600]))[name = string(\"har_source\")];\n",
                   "F0_pred, N_pred, har_source");
}

std::string decoderPre() {
    return program(
        "tensor<fp32, [1, 4, ?]> asr, tensor<fp32, [1, ?]> f0_pred, tensor<fp32, [1, ?]> n_pred, "
        "tensor<fp32, [1, 128]> ref",
        ramp("w", "[1, 512, 1]", 512, 1.0f, 0.0f) +
            "        tensor<fp32, [1, 1, ?]> level = reduce_mean(x = asr, axes = tensor<int32, "
            "[1]>([1]), keep_dims = bool(true))[name = string(\"level\")];\n"
            "        tensor<fp32, [1, 1, ?]> twice = concat(values = (level, level), axis = "
            "int32(2), interleave = bool(true))[name = string(\"twice\")];\n"
            "        tensor<fp32, [1, 1, ?]> pitch = expand_dims(x = f0_pred, axes = tensor<int32, "
            "[1]>([1]))[name = string(\"pitch\")];\n"
            "        tensor<fp32, [1, 1, ?]> sum = add(x = twice, y = pitch)[name = "
            "string(\"sum\")];\n"
            "        tensor<fp32, [1, 512, ?]> x_pre = mul(x = sum, y = w)[name = "
            "string(\"x_pre\")];\n",
        "x_pre");
}

std::string decoderUpsample() {
    return program(
        "tensor<fp32, [1, 512, ?]> x_pre, tensor<fp32, [1, 128]> ref, "
        "tensor<fp32, [1, 1, ?]> har_source",
        "        tensor<fp32, [1, ?]> source = squeeze(x = har_source, axes = tensor<int32, "
        "[1]>([1]))[name = string(\"source\")];\n"
        "        tensor<fp32, [1, ?]> phase = mul(x = source, y = fp32(40.0))[name = "
        "string(\"phase\")];\n"
        "        tensor<fp32, [1, ?]> tone = sin(x = phase)[name = string(\"tone\")];\n"
        "        tensor<fp32, [1, ?]> quiet = mul(x = tone, y = fp32(0.3))[name = "
        "string(\"quiet\")];\n"
        "        tensor<fp32, [1, 1]> colour = reduce_mean(x = ref, axes = tensor<int32, "
        "[1]>([1]), keep_dims = bool(true))[name = string(\"colour\")];\n"
        "        tensor<fp32, [1, 1]> tint = mul(x = colour, y = fp32(0.01))[name = "
        "string(\"tint\")];\n"
        "        tensor<fp32, [1, ?]> waveform = add(x = quiet, y = tint)[name = "
        "string(\"waveform\")];\n",
        "waveform");
}

TinyModelFolder folder(std::string bundle, const std::string& text) {
    return {std::move(bundle),
            {{"coremldata.bin", std::string(32, '\x01')},
             {"metadata.json", platform::testing::metadataFor(std::nullopt).dump()},
             {"model.mil", text}}};
}

}  // namespace

std::vector<TinyModelFolder> tinyStyleTTS2Models(bool buckets) {
    std::vector<TinyModelFolder> folders{
        folder("text_encoder_fp16.mlmodelc", textEncoder()),
        folder("bert_fp16.mlmodelc", bert()),
        folder("ref_encoder_fp16.mlmodelc", refEncoder()),
        folder("fused_diffusion_sampler_fp16.mlmodelc", sampler()),
        folder("duration_predictor_fp16.mlmodelc", durationPredictor()),
        folder("fused_f0n_har_source.mlmodelc", f0nHarSource()),
        folder("decoder_pre_fp16.mlmodelc", decoderPre()),
        folder("decoder_upsample_fp16.mlmodelc", decoderUpsample()),
    };
    if (buckets) {
        for (const int tokens : {64, 128, 256}) {
            folders.push_back(folder(fmt::format("bert_fp16_t{}.mlmodelc", tokens), bert()));
            folders.push_back(folder(
                fmt::format("fused_diffusion_sampler_fp16_t{}.mlmodelc", tokens), sampler()));
        }
    }
    return folders;
}

void writeTinyModelFolders(const std::filesystem::path& repoFolder,
                           const std::vector<TinyModelFolder>& folders) {
    for (const TinyModelFolder& model : folders) {
        for (const auto& [path, content] : model.files)
            platform::testing::writeBytes(repoFolder / model.bundle / path, content);
    }
}

void publishTinyStyleTTS2Models(LoopbackHub& hub, const std::vector<TinyModelFolder>& folders) {
    for (const TinyModelFolder& model : folders) {
        for (const auto& [path, content] : model.files) {
            hub.put("Tamberforge/StyleTTS-2-coreml",
                    "iteration_3/compiled/" + model.bundle + "/" + path, content);
        }
    }
}

}  // namespace korvane::speech::testing
