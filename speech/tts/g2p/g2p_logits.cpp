#include "speech/tts/g2p/g2p_logits.h"

#include <limits>

#include "platform/ml/feature_value.h"
#include "platform/ml/multi_array.h"

namespace korvane::speech {

namespace ml = platform::ml;

std::optional<std::int64_t> g2pGreedyToken(const ml::FeatureProvider& output,
                                           std::int64_t positions) {
    const auto logitsValue = output.featureValue("logits");
    if (!logitsValue || !logitsValue->multiArrayValue())
        return std::nullopt;
    const ml::MultiArray& logits = *logitsValue->multiArrayValue();
    const auto& shape = logits.shape();
    const std::int64_t vocabulary = shape.empty() ? 0 : shape.back();
    if (vocabulary > 0 && (shape.size() != 3 || shape[0] < 1 || shape[1] < positions))
        return std::nullopt;
    std::int64_t best = 0;
    float bestScore = -std::numeric_limits<float>::infinity();
    for (std::int64_t v = 0; v < vocabulary; ++v) {
        const std::int64_t index[3] = {0, positions - 1, v};
        auto offset = logits.offsetOf(index);
        if (!offset)
            return std::nullopt;
        const auto score = static_cast<float>(logits.valueAtOffset(*offset));
        if (score > bestScore) {
            bestScore = score;
            best = v;
        }
    }
    return best;
}

}  // namespace korvane::speech
