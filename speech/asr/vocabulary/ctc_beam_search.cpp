#include "speech/asr/vocabulary/ctc_beam_search.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <string_view>
#include <utility>

#include "platform/ml/multi_array.h"
#include "speech/asr/single_shot/ctc_tokens_to_text.h"
#include "speech/asr/vocabulary/arpa_language_model.h"

namespace korvane::speech {

namespace {

constexpr float kImpossible = -std::numeric_limits<float>::infinity();
constexpr std::string_view kWordMark = "\u2581";

std::string joined(const std::vector<std::string>& pieces) {
    std::string word;
    for (const std::string& piece : pieces)
        word += piece;
    return word;
}

// The language-model state of a beam after one more token.
struct LanguageModelStep {
    float score = 0;
    std::vector<std::string> wordPieces;
    std::optional<std::string> prevWord;
};

LanguageModelStep languageModelStep(const CtcBeam& beam, std::int32_t token,
                                    const TokenVocabulary& vocabulary,
                                    const CtcBeamSearchOptions& options) {
    LanguageModelStep step{0, beam.wordPieces, beam.prevWord};
    if (!options.languageModel)
        return step;
    const auto found = vocabulary.find(token);
    const std::string piece = found != vocabulary.end() ? found->second : std::string();
    if (!piece.starts_with(kWordMark)) {
        step.wordPieces.push_back(piece);
        return step;
    }
    const std::string word = joined(beam.wordPieces);
    if (!word.empty()) {
        step.score = options.wordBonus +
                     options.lmWeight * options.languageModel->logProb(word, beam.prevWord);
        step.prevWord = word;
    }
    step.wordPieces.clear();
    if (piece.size() > kWordMark.size())
        step.wordPieces.push_back(piece.substr(kWordMark.size()));
    return step;
}

// The beams of the next frame, each prefix once, in the order they were first reached.
class NextBeams {
public:
    enum class Field { blank, nonBlank };

    // Adds `x` to the field of the beam for `prefix`, made from `source` (and `step` for an
    // extended prefix) when it is new; a beam that exists keeps its language-model state.
    void add(std::vector<std::int32_t> prefix, Field field, float x, const CtcBeam& source,
             const LanguageModelStep* step) {
        const auto [slot, isNew] = index_.try_emplace(std::move(prefix), beams_.size());
        if (!isNew) {
            CtcBeam& beam = beams_[slot->second];
            float& value = field == Field::blank ? beam.pBlank : beam.pNonBlank;
            value = logAddExp(value, x);
            return;
        }
        CtcBeam beam;
        beam.prefix = slot->first;
        beam.pBlank = field == Field::blank ? x : kImpossible;
        beam.pNonBlank = field == Field::nonBlank ? x : kImpossible;
        if (step) {
            beam.lmScore = source.lmScore + step->score;
            beam.wordPieces = step->wordPieces;
            beam.prevWord = step->prevWord;
        } else {
            beam.lmScore = source.lmScore;
            beam.wordPieces = source.wordPieces;
            beam.prevWord = source.prevWord;
        }
        beams_.push_back(std::move(beam));
    }

    std::vector<CtcBeam> take() { return std::move(beams_); }

private:
    std::map<std::vector<std::int32_t>, std::size_t> index_;
    std::vector<CtcBeam> beams_;
};

void keepBest(std::vector<CtcBeam>& beams, std::int64_t beamWidth) {
    std::stable_sort(beams.begin(), beams.end(),
                     [](const CtcBeam& a, const CtcBeam& b) { return a.score() > b.score(); });
    if (static_cast<std::int64_t>(beams.size()) > beamWidth)
        beams.resize(static_cast<std::size_t>(std::max<std::int64_t>(beamWidth, 0)));
}

// The ids other than the blank, best score first (lower id first on equal scores), cut to `k`.
std::vector<std::int32_t> candidateTokens(const float* scores, std::int32_t width,
                                          std::int32_t blankId, std::int64_t k,
                                          std::vector<std::int32_t>& ids) {
    ids.resize(static_cast<std::size_t>(width));
    std::iota(ids.begin(), ids.end(), 0);
    ids.erase(std::remove(ids.begin(), ids.end(), blankId), ids.end());
    const auto kept = static_cast<std::size_t>(
        std::clamp<std::int64_t>(k, 0, static_cast<std::int64_t>(ids.size())));
    std::partial_sort(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(kept), ids.end(),
                      [scores](std::int32_t a, std::int32_t b) {
                          // NaN sorts last, as a stable sort by "greater" leaves it unmoved
                          // behind every real score it meets.
                          const float sa = std::isnan(scores[a]) ? kImpossible : scores[a];
                          const float sb = std::isnan(scores[b]) ? kImpossible : scores[b];
                          return sa != sb ? sa > sb : a < b;
                      });
    return {ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(kept)};
}

std::string bestText(const std::vector<CtcBeam>& beams, const TokenVocabulary& vocabulary) {
    const CtcBeam* best = nullptr;
    for (const CtcBeam& beam : beams)
        if (!best || beam.score() > best->score())
            best = &beam;
    return best ? ctcTokensToText(best->prefix, vocabulary) : std::string();
}

// The rows of a [1, T, V] float32 array, read through its strides; none for any other array.
std::optional<std::vector<std::vector<float>>> rows(const platform::ml::MultiArray& logits) {
    const auto& shape = logits.shape();
    const float* data = logits.dataAs<float>();
    if (!data || shape.size() != 3 || shape[0] != 1)
        return std::nullopt;
    const auto& strides = logits.strides();
    std::vector<std::vector<float>> frames(static_cast<std::size_t>(shape[1]));
    for (std::int64_t t = 0; t < shape[1]; ++t) {
        frames[static_cast<std::size_t>(t)].resize(static_cast<std::size_t>(shape[2]));
        for (std::int64_t v = 0; v < shape[2]; ++v)
            frames[static_cast<std::size_t>(t)][static_cast<std::size_t>(v)] =
                data[t * strides[1] + v * strides[2]];
    }
    return frames;
}

std::string greedyText(const std::vector<std::vector<float>>& frames,
                       const TokenVocabulary& vocabulary, std::int32_t blankId,
                       bool skipsEmptyFrames) {
    std::vector<std::int32_t> kept;
    std::optional<std::int32_t> previous;
    for (const auto& frame : frames) {
        if (frame.empty() && skipsEmptyFrames)
            continue;
        // A row with nothing above minus infinity names id 0.
        std::int32_t best = 0;
        float bestScore = kImpossible;
        for (std::size_t id = 0; id < frame.size(); ++id) {
            if (frame[id] > bestScore) {
                bestScore = frame[id];
                best = static_cast<std::int32_t>(id);
            }
        }
        if (best != blankId && best != previous)
            kept.push_back(best);
        previous = best;
    }
    return ctcTokensToText(kept, vocabulary);
}

}  // namespace

float logAddExp(float a, float b) {
    if (a == kImpossible)
        return b;
    if (b == kImpossible)
        return a;
    const float m = std::max(a, b);
    return m + std::log(std::exp(a - m) + std::exp(b - m));
}

std::vector<CtcBeam> ctcFinalizeBeams(std::vector<CtcBeam> beams,
                                      const ARPALanguageModel* languageModel, float lmWeight,
                                      float wordBonus) {
    if (!languageModel)
        return beams;
    for (CtcBeam& beam : beams) {
        const std::string word = joined(beam.wordPieces);
        if (!word.empty())
            beam.lmScore += wordBonus + lmWeight * languageModel->logProb(word, beam.prevWord);
    }
    return beams;
}

std::string ctcBeamSearchDecode(const std::vector<std::vector<float>>& logProbs,
                                const TokenVocabulary& vocabulary,
                                const CtcBeamSearchOptions& options) {
    if (logProbs.empty() || logProbs.front().empty())
        return {};
    const auto width = static_cast<std::int32_t>(logProbs.front().size());
    std::vector<CtcBeam> beams(1);
    beams.front().pNonBlank = kImpossible;
    std::vector<std::int32_t> ids;
    std::vector<float> padded;
    for (const auto& frame : logProbs) {
        // A frame narrower than the first reads its missing scores as impossible.
        const float* scores = frame.data();
        if (frame.size() < static_cast<std::size_t>(width)) {
            padded.assign(static_cast<std::size_t>(width), kImpossible);
            std::copy(frame.begin(), frame.end(), padded.begin());
            scores = padded.data();
        }
        const float blank =
            options.blankId >= 0 && options.blankId < width ? scores[options.blankId] : kImpossible;
        const auto candidates =
            candidateTokens(scores, width, options.blankId, options.topKPerFrame, ids);
        NextBeams next;
        for (const CtcBeam& beam : beams) {
            const float total = beam.totalLogProb();
            next.add(beam.prefix, NextBeams::Field::blank, total + blank, beam, nullptr);
            for (const std::int32_t token : candidates) {
                const float s = scores[token];
                const LanguageModelStep step = languageModelStep(beam, token, vocabulary, options);
                std::vector<std::int32_t> extended = beam.prefix;
                extended.push_back(token);
                if (beam.lastToken() == token) {
                    next.add(beam.prefix, NextBeams::Field::nonBlank, beam.pNonBlank + s, beam,
                             nullptr);
                    next.add(std::move(extended), NextBeams::Field::nonBlank, beam.pBlank + s, beam,
                             &step);
                } else {
                    next.add(std::move(extended), NextBeams::Field::nonBlank, total + s, beam,
                             &step);
                }
            }
        }
        beams = next.take();
        keepBest(beams, options.beamWidth);
    }
    beams = ctcFinalizeBeams(std::move(beams), options.languageModel, options.lmWeight,
                             options.wordBonus);
    return bestText(beams, vocabulary);
}

std::string ctcBeamSearchDecode(const platform::ml::MultiArray& logits,
                                const TokenVocabulary& vocabulary,
                                const CtcBeamSearchOptions& options) {
    const auto frames = rows(logits);
    return frames ? ctcBeamSearchDecode(*frames, vocabulary, options) : std::string();
}

std::string ctcGreedyDecode(const std::vector<std::vector<float>>& logProbs,
                            const TokenVocabulary& vocabulary, std::int32_t blankId) {
    return greedyText(logProbs, vocabulary, blankId, true);
}

std::string ctcGreedyDecode(const platform::ml::MultiArray& logits,
                            const TokenVocabulary& vocabulary, std::int32_t blankId) {
    const auto frames = rows(logits);
    return frames ? greedyText(*frames, vocabulary, blankId, false) : std::string();
}

}  // namespace korvane::speech
