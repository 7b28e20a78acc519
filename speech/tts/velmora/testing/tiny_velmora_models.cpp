#include "speech/tts/velmora/testing/tiny_velmora_models.h"

#include <fmt/core.h>

#include "platform/ml/testing/model_folder_fixture.h"
#include "speech/asr/testing/loopback_hub.h"
#include "speech/models/model_names_tts.h"

namespace korvane::speech::testing {

namespace {

using platform::testing::milProgram;
using platform::testing::milStatement;

std::string velmoraEncoder(int channels, const TinyVelmoraOptions& options) {
    std::string weights;
    for (int k = 0; k < channels; ++k)
        weights += fmt::format("{}{}", k ? ", " : "", 0.001f + 0.0001f * static_cast<float>(k));
    const int priorChannels = options.shortPrior ? 1 : channels;
    const std::string wide = fmt::format("fp32, [1, {}, 512]", channels);
    const std::string column = fmt::format("fp32, [1, {}, 1]", channels);
    std::string body = fmt::format(
        "        tensor<{0}> wm = const()[name = string(\"wm\"), val = tensor<{0}>([{1}])];\n",
        column, weights);
    body += milStatement("fp32, [1, 512]", "ids", "cast(x = tokens, dtype = string(\"fp32\"))");
    body += milStatement("fp32, [1, 1, 512]", "row",
                         "expand_dims(x = ids, axes = tensor<int32, [1]>([1]))");
    body += milStatement(wide, "mean_all", "mul(x = row, y = wm)");
    body += milStatement(
        fmt::format("fp32, [1, {}, 512]", priorChannels), "m_p",
        fmt::format("slice_by_size(x = mean_all, begin = tensor<int32, [3]>([0, 0, 0]), "
                    "size = tensor<int32, [3]>([1, {}, 512]))",
                    priorChannels));
    body += milStatement(column, "zeros", "mul(x = wm, y = fp32(0.0))");
    body += milStatement(column, "ones", "add(x = zeros, y = fp32(1.0))");
    body += milStatement(wide, "spread_mask", "mul(x = x_mask, y = ones)");
    body += milStatement(wide, "logs_p", "mul(x = spread_mask, y = fp32(-3.0))");
    if (options.nanDurations) {
        body += milStatement("fp32, [1, 1, 512]", "negative", "mul(x = row, y = fp32(-1.0))");
        body += milStatement("fp32, [1, 1, 512]", "logw", "sqrt(x = negative)");
    } else {
        body += milStatement("fp32, [1, 1, 512]", "spread", "mul(x = row, y = fp32(0.002))");
        const std::string name = options.integerDurations ? "logw_f" : "logw";
        body += milStatement("fp32, [1, 1, 512]", name,
                             fmt::format("add(x = spread, y = fp32({:.6f}))", options.logDuration));
        if (options.integerDurations) {
            body += milStatement("int32, [1, 1, 512]", "logw",
                                 "cast(x = logw_f, dtype = string(\"int32\"))");
        }
    }
    return milProgram("tensor<int32, [1, 512]> tokens, tensor<fp32, [1, 1, 512]> x_mask", body,
                      "m_p, logs_p, logw");
}

std::string velmoraDecoder(int channels, int frames, const TinyVelmoraOptions& options) {
    std::string body;
    body += milStatement(
        fmt::format("fp32, [1, 1, {}]", frames), "level",
        "reduce_mean(x = z_p, axes = tensor<int32, [1]>([1]), keep_dims = bool(true))");
    body += milStatement(fmt::format("fp32, [1, 1, {}]", frames), "masked",
                         "mul(x = level, y = y_mask)");
    body += milStatement(
        fmt::format("fp32, [1, {}, 1]", frames), "column",
        fmt::format("reshape(x = masked, shape = tensor<int32, [3]>([1, {}, 1]))", frames));
    body += milStatement(fmt::format("fp32, [1, {}, 256]", frames), "held",
                         "tile(x = column, reps = tensor<int32, [3]>([1, 1, 256]))");
    body += milStatement(
        fmt::format("fp32, [1, {}]", frames * 256), "flat",
        fmt::format("reshape(x = held, shape = tensor<int32, [2]>([1, {}]))", frames * 256));
    body += milStatement(fmt::format("fp32, [1, {}]", frames * 256), "steep",
                         "mul(x = flat, y = fp32(8.0))");
    body += milStatement(fmt::format("fp32, [1, {}]", frames * 256), "bent", "tanh(x = steep)");
    const std::string name = options.halfAudio ? "audio_f" : "audio";
    body += milStatement(fmt::format("fp32, [1, {}]", frames * 256), name,
                         fmt::format("mul(x = bent, y = fp32({:.6f}))", options.audioGain));
    if (options.halfAudio)
        body += milStatement(fmt::format("fp16, [1, {}]", frames * 256), "audio",
                             "cast(x = audio_f, dtype = string(\"fp16\"))");
    return milProgram(
        fmt::format("tensor<fp32, [1, {0}, {1}]> z_p, tensor<fp32, [1, 1, {1}]> y_mask", channels,
                    frames),
        body, "audio");
}

TinyModelFolder velmoraFolder(std::string bundle, const std::string& text) {
    return {std::move(bundle),
            {{"coremldata.bin", std::string(32, '\x01')},
             {"metadata.json", platform::testing::metadataFor(std::nullopt).dump()},
             {"model.mil", text}}};
}

}  // namespace

std::vector<TinyModelFolder> tinyVelmoraModels(VelmoraVariant variant,
                                               const TinyVelmoraOptions& options) {
    const int channels = VelmoraConstants::latentChannels(variant);
    std::vector<TinyModelFolder> folders{velmoraFolder(
        std::string(ModelNames::Velmora::encoderFile), velmoraEncoder(channels, options))};
    for (const int frames : VelmoraConstants::bucketSizes) {
        folders.push_back(velmoraFolder(ModelNames::Velmora::synthesizerFile(frames),
                                        velmoraDecoder(channels, frames, options)));
    }
    return folders;
}

void publishTinyVelmoraModels(LoopbackHub& hub, VelmoraVariant variant,
                              const std::vector<TinyModelFolder>& folders) {
    for (const TinyModelFolder& model : folders) {
        for (const auto& [path, content] : model.files) {
            hub.put("Tamberforge/velmora-v2-coreml",
                    std::string(rawValue(variant)) + "/" + model.bundle + "/" + path, content);
        }
    }
}

}  // namespace korvane::speech::testing
