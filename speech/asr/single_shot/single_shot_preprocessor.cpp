#include "speech/asr/single_shot/single_shot_preprocessor.h"

#include <fmt/core.h>

#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/model.h"
#include "platform/ml/multi_array.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/single_shot/single_shot_arrays.h"

namespace korvane::speech {

namespace ml = platform::ml;

Result<std::shared_ptr<ml::MultiArray>> runSingleShotPreprocessor(const ml::Model& preprocessor,
                                                                  std::span<const float> samples,
                                                                  float waveformScale,
                                                                  std::string_view engineName) {
    auto waveform = scaledWaveformArray(samples, waveformScale);
    if (!waveform)
        return fail(waveform.error());
    const ml::DictionaryFeatureProvider input(
        {{"waveform", ml::FeatureValue::fromMultiArray(std::move(*waveform))}});
    auto output = preprocessor.prediction(input);
    if (!output)
        return fail(output.error());
    auto features = multiArrayOutput(**output, "features");
    if (!features) {
        return fail(ASRError::processingFailed(
                        fmt::format("{} preprocessor produced no `features`", engineName))
                        .toError());
    }
    return features;
}

}  // namespace korvane::speech
