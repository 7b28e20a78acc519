#include "speech/tts/luxtts/testing/tiny_luxtts_models.h"

#include <fmt/core.h>

#include "platform/ml/testing/model_folder_fixture.h"
#include "speech/asr/testing/loopback_hub.h"

namespace korvane::speech::testing {

namespace {

using platform::testing::addCompiledProgramFiles;
using platform::testing::milProgram;

std::string luxTextEncoder() {
    std::string weights;
    for (int c = 0; c < 100; ++c)
        weights += fmt::format("{}{}", c ? ", " : "", 0.01f + 0.001f * static_cast<float>(c));
    return milProgram(
        "tensor<int32, [1, 256]> tokens, tensor<fp32, [1, 256]> padding_mask",
        "        tensor<fp32, [1, 1, 100]> w = const()[name = string(\"w\"), val = tensor<fp32, "
        "[1, 1, 100]>([" +
            weights +
            "])];\n"
            "        tensor<fp32, [1, 256]> ids = cast(x = tokens, dtype = string(\"fp32\"))[name "
            "= "
            "string(\"ids\")];\n"
            "        tensor<fp32, [1, 256, 1]> column = expand_dims(x = ids, axes = tensor<int32, "
            "[1]>([2]))[name = string(\"column\")];\n"
            "        tensor<fp32, [1, 256, 100]> token_embeds = mul(x = column, y = w)[name = "
            "string(\"token_embeds\")];\n",
        "token_embeds");
}

std::string luxFmDecoder() {
    return milProgram(
        "tensor<fp32, [1]> t, tensor<fp32, [1, 1024, 100]> x, "
        "tensor<fp32, [1, 1024, 100]> text_condition, "
        "tensor<fp32, [1, 1024, 100]> speech_condition, tensor<fp32, [1]> guidance_scale, "
        "tensor<fp32, [1, 1024]> padding_mask",
        "        tensor<fp32, [1, 1024, 100]> target = add(x = text_condition, y = "
        "speech_condition)[name = string(\"target\")];\n"
        "        tensor<fp32, [1, 1024, 100]> towards = sub(x = target, y = x)[name = "
        "string(\"towards\")];\n"
        "        tensor<fp32, [1, 1024, 100]> v = add(x = towards, y = t)[name = string(\"v\")];\n",
        "v");
}

std::string luxVocoder(int bucket) {
    return milProgram(
        fmt::format("tensor<fp32, [1, 100, {}]> mel", bucket),
        fmt::format(
            "        tensor<fp32, [1, {0}]> level = reduce_mean(x = mel, axes = tensor<int32, "
            "[1]>([1]), keep_dims = bool(false))[name = string(\"level\")];\n"
            "        tensor<fp32, [1, {1}]> wide = tile(x = level, reps = tensor<int32, [2]>([1, "
            "512]))[name = string(\"wide\")];\n"
            "        tensor<fp32, [1, {1}]> tone = sin(x = wide)[name = string(\"tone\")];\n"
            "        tensor<fp32, [1, {1}]> audio = mul(x = tone, y = fp32(0.5))[name = "
            "string(\"audio\")];\n",
            bucket, bucket * 512),
        "audio");
}

}  // namespace

std::string tinyLuxTtsTokens() {
    static const char* const symbols[] = {
        " ",      "!",      ",",      ".",      "?",      ";",      ":",      "\u2014", "\u2026",
        "'",      "\"",     "(",      ")",      "a",      "b",      "d",      "e",      "f",
        "h",      "i",      "j",      "k",      "l",      "m",      "n",      "o",      "p",
        "s",      "t",      "u",      "v",      "w",      "z",      "\u00E6", "\u00F0", "\u014B",
        "\u0251", "\u0254", "\u0259", "\u025A", "\u025B", "\u025C", "\u0261", "\u026A", "\u0279",
        "\u027E", "\u0283", "\u028A", "\u028C", "\u0292", "\u0294", "\u03B8", "\u02C8", "\u02CC"};
    std::string text = "_\t0\n";
    int id = 1;
    for (const char* symbol : symbols)
        text += fmt::format("{}\t{}\n", symbol, id++);
    return text;
}

TinyLuxTtsFiles tinyLuxTtsRepository(const std::string& variant) {
    TinyLuxTtsFiles files;
    addCompiledProgramFiles(files, variant + "/TextEncoder.mlmodelc", luxTextEncoder());
    addCompiledProgramFiles(files, variant + "/FmDecoder.mlmodelc", luxFmDecoder());
    addCompiledProgramFiles(files, "vocoder/Vocoder282.mlmodelc", luxVocoder(282));
    addCompiledProgramFiles(files, "vocoder/Vocoder555.mlmodelc", luxVocoder(555));
    files.emplace_back("tokens.txt", tinyLuxTtsTokens());
    files.emplace_back("config.json", "{\"sample_rate\": 48000}");
    return files;
}

void writeTinyLuxTtsRepository(const std::filesystem::path& repoFolder,
                               const TinyLuxTtsFiles& files) {
    for (const auto& [path, content] : files)
        platform::testing::writeBytes(repoFolder / path, content);
}

void publishTinyLuxTtsRepository(LoopbackHub& hub, const TinyLuxTtsFiles& files) {
    for (const auto& [path, content] : files)
        hub.put("Tamberforge/luxtts-coreml", path, content);
}

}  // namespace korvane::speech::testing
