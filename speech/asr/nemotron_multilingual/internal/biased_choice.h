#pragma once

// The vocabulary bias applied to one arg-max: starting from the plain winner's logit, each
// candidate token of the bias (in its order) whose logit plus boost is strictly greater than the
// best so far takes its place. Header-only, so that the arg-max over a whole logits array and the
// one over a row of the batched joint share one rule without a call per logit.

#include <cstdint>

#include "speech/asr/nemotron_multilingual/nemotron_vocabulary_bias.h"

namespace korvane::speech::internal {

// `logitAt(v)` reads logit v (v < count); `onSwitch(from, to, fromLogit, toLogit)` is called
// when a candidate replaced the plain winner `index`, with both logits as the model gave them
// (without boost).
template <class LogitAt, class OnSwitch>
std::int64_t biasedChoice(std::int64_t index, std::int64_t count, NemotronVocabularyBias* bias,
                          const LogitAt& logitAt, const OnSwitch& onSwitch) {
    if (!bias || index < 0 || index >= count)
        return index;
    const auto& candidates = bias->candidates();
    if (candidates.empty())
        return index;
    const std::int64_t plain = index;
    float best = logitAt(index);
    for (const auto& [id, boost] : candidates) {
        if (id < 0 || id >= count)
            continue;
        const float boosted = logitAt(id) + boost;
        if (boosted > best) {
            best = boosted;
            index = id;
        }
    }
    if (index != plain)
        onSwitch(plain, index, logitAt(plain), logitAt(index));
    return index;
}

}  // namespace korvane::speech::internal
