#include "speech/diarization/chunked/segmentation_processor.h"

#include "platform/ml/model.h"
#include "speech/diarization/diarizer_error.h"
#include "speech/diarization/zero_copy_diarizer_feature_provider.h"

namespace korvane::speech {

namespace ml = platform::ml;

namespace {

// Local speakers active in each powerset class.
constexpr std::array<std::array<float, 3>, 7> kPowersetSpeakers = {{
    {0, 0, 0},
    {1, 0, 0},
    {0, 1, 0},
    {0, 0, 1},
    {1, 1, 0},
    {1, 0, 1},
    {0, 1, 1},
}};

Unexpected<Error> missingSegments() {
    return fail(
        DiarizerError::processingFailed("Missing segments output from segmentation model").toError());
}

}  // namespace

Result<LocalSpeakerActivity> SegmentationProcessor::getSegments(std::span<const float> audioChunk,
                                                                const ml::Model& segmentationModel,
                                                                std::int64_t chunkSize) {
    auto input = memoryOptimizer_.createAlignedArray({1, 1, chunkSize},
                                                     ml::MultiArrayDataType::Float32);
    if (!input)
        return fail(input.error());
    // The array starts zero-filled: a short chunk is padded with zeros.
    memoryOptimizer_.optimizedCopy(audioChunk, **input, 0);
    const ZeroCopyDiarizerFeatureProvider provider(
        {{"audio", ml::FeatureValue::fromMultiArray(*input)}});
    auto output = segmentationModel.prediction(provider);
    if (!output)
        return fail(output.error());
    const auto segments = (*output)->featureValue("segments");
    if (!segments || !segments->multiArrayValue())
        return missingSegments();
    const ml::MultiArray& scores = *segments->multiArrayValue();
    if (scores.shape().size() < 3 || scores.shape()[1] < 0 || scores.shape()[2] < 1)
        return missingSegments();
    const std::int64_t frames = scores.shape()[1];
    const std::int64_t classes = scores.shape()[2];
    if (frames * classes > scores.count())
        return missingSegments();

    std::vector<std::array<float, 3>> activity(static_cast<std::size_t>(frames), {0, 0, 0});
    for (std::int64_t f = 0; f < frames; ++f) {
        // Strictly greater: among equal scores the lowest class wins.
        std::int64_t best = 0;
        double bestScore = scores.value(f * classes).valueOr(0);
        for (std::int64_t c = 1; c < classes; ++c) {
            const double score = scores.value(f * classes + c).valueOr(0);
            if (score > bestScore) {
                bestScore = score;
                best = c;
            }
        }
        // The model has seven classes; any other index activates nobody.
        if (best < static_cast<std::int64_t>(kPowersetSpeakers.size()))
            activity[static_cast<std::size_t>(f)] = kPowersetSpeakers[static_cast<std::size_t>(best)];
    }
    return LocalSpeakerActivity{std::move(activity)};
}

}  // namespace korvane::speech
