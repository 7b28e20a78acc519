#include "speech/tts/chatterbox/internal/chatterbox_audio_finish.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/model.h"
#include "platform/ml/multi_array.h"
#include "speech/tts/chatterbox/chatterbox_multi_array.h"
#include "speech/tts/chatterbox/internal/chatterbox_model_io.h"

namespace korvane::speech::chatterbox_audio {

namespace ml = platform::ml;

namespace {

// Pi as a 32-bit float rounded toward zero (3.1415925), as the models were trained with.
constexpr float kRoundedPi = 3.1415925f;
constexpr std::int64_t kFinishSamplesPerFrame = 480;

}  // namespace

void fillPhases(std::span<float> phases, ChatterboxRandom& random) {
    if (phases.empty())
        return;
    phases[0] = 0.0f;
    for (std::size_t i = 1; i < phases.size(); ++i)
        phases[i] = static_cast<float>(random.uniform()) * 2.0f * kRoundedPi - kRoundedPi;
}

void finish(std::vector<float>& samples, std::int64_t generatedFrames) {
    const auto limit = static_cast<std::size_t>(std::max<std::int64_t>(0, generatedFrames) *
                                                kFinishSamplesPerFrame);
    if (samples.size() > limit)
        samples.resize(limit);
    const std::size_t silent = std::min<std::size_t>(samples.size(), kFinishSamplesPerFrame);
    std::fill(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(silent), 0.0f);
    for (std::int64_t k = 0; k < kFinishSamplesPerFrame; ++k) {
        const auto at = static_cast<std::size_t>(kFinishSamplesPerFrame + k);
        if (at >= samples.size())
            break;
        samples[at] *=
            (std::cos(static_cast<float>(k) * kRoundedPi / -479.0f + kRoundedPi) + 1.0f) * 0.5f;
    }
}

Result<std::vector<float>> vocode(ml::Model& vocoder, const VocoderInput& input,
                                  ChatterboxRandom& random) {
    const std::int64_t noiseSamples = input.melFrames * kFinishSamplesPerFrame;
    auto mel = chatterbox_io::makeArray({1, input.melBins, input.melFrames},
                                        ml::MultiArrayDataType::Float32);
    auto phases =
        chatterbox_io::makeArray({1, input.harmonicChannels, 1}, ml::MultiArrayDataType::Float32);
    auto harmonicNoise = ml::MultiArray::create({1, input.harmonicChannels, noiseSamples},
                                                ml::MultiArrayDataType::Float32, std::nullopt,
                                                ml::InitialContents::Uninitialized);
    for (const auto* made : {&mel, &phases, &harmonicNoise}) {
        if (!*made)
            return fail(made->error());
    }
    {
        float* out = (*mel)->dataAs<float>();
        for (int bin = 0; bin < input.melBins; ++bin) {
            const float* from =
                input.mel.data() + std::int64_t{bin} * input.melFrames + input.promptFrames;
            std::copy(from, from + input.generatedFrames,
                      out + std::int64_t{bin} * input.melFrames);
        }
        fillPhases(std::span<float>((*phases)->dataAs<float>(),
                                    static_cast<std::size_t>(input.harmonicChannels)),
                   random);
        random.fillGaussian(std::span<float>((*harmonicNoise)->dataAs<float>(),
                                             static_cast<std::size_t>(input.harmonicChannels) *
                                                 static_cast<std::size_t>(noiseSamples)));
    }
    auto vocoded = vocoder.prediction(ml::DictionaryFeatureProvider(
        {{"mel", ml::FeatureValue::fromMultiArray(*mel)},
         {"phase_vec", ml::FeatureValue::fromMultiArray(*phases)},
         {"noise", ml::FeatureValue::fromMultiArray(*harmonicNoise)}}));
    if (!vocoded)
        return fail(vocoded.error());
    const chatterbox_io::Array audio = chatterbox_io::namedOutput(**vocoded, "audio");
    if (!audio)
        return fail(chatterbox_io::processingFailed("vocoder output missing"));
    auto samples = ChatterboxMultiArray::floatArray(*audio);
    if (!samples)
        return fail(samples.error());
    finish(*samples, input.generatedFrames);
    return samples;
}

}  // namespace korvane::speech::chatterbox_audio
