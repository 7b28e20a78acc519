#include "speech/asr/vocabulary/ctc_beam_search.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/ml/multi_array.h"
#include "speech/asr/single_shot/ctc_tokens_to_text.h"
#include "speech/asr/vocabulary/arpa_language_model.h"

namespace korvane::speech {

namespace {

constexpr float kImpossible = -std::numeric_limits<float>::infinity();
constexpr std::string_view kWordMark = "\u2581";

// The language-model state of a beam after one more token.
struct LanguageModelStep {
    float score = 0;
    std::string wordPieces;
    std::optional<std::string> prevWord;
};

LanguageModelStep languageModelStep(const CtcBeam& beam, std::int32_t token,
                                    const TokenVocabulary& vocabulary,
                                    const CtcBeamSearchOptions& options) {
    if (!options.languageModel)
        return {0, beam.wordPieces, beam.prevWord};
    const auto found = vocabulary.find(token);
    const std::string_view piece =
        found != vocabulary.end() ? std::string_view(found->second) : std::string_view();
    if (!piece.starts_with(kWordMark))
        return {0, beam.wordPieces + std::string(piece), beam.prevWord};
    std::string rest(piece.substr(kWordMark.size()));
    if (beam.wordPieces.empty())
        return {0, std::move(rest), beam.prevWord};
    const float score = options.wordBonus + options.lmWeight * options.languageModel->logProb(
                                                                   beam.wordPieces, beam.prevWord);
    return {score, std::move(rest), beam.wordPieces};
}

std::uint64_t extendedHash(std::uint64_t hash, std::int32_t token) {
    // FNV-1a over the ids, one step per appended id.
    return (hash ^ static_cast<std::uint32_t>(token)) * 1099511628211ull;
}

constexpr std::uint64_t kEmptyPrefixHash = 14695981039346656037ull;

// The beams of the next frame, each prefix once, in the order they were first reached. Prefixes
// are found by a hash kept along each beam and compared in full only on a hash match.
class NextBeams {
public:
    enum class Field { blank, nonBlank };

    // Adds `x` to the field of the beam for the source's prefix, extended by `appended` when
    // given. A new beam takes its language-model state from the source, plus `step()` for an
    // extended prefix; a beam that exists keeps its own.
    template <class Step>
    void add(const CtcBeam& source, std::uint64_t sourceHash, std::optional<std::int32_t> appended,
             Field field, float x, const Step& step) {
        const std::uint64_t hash = appended ? extendedHash(sourceHash, *appended) : sourceHash;
        auto& slots = index_[hash];
        for (const std::size_t slot : slots) {
            const auto& prefix = beams_[slot].prefix;
            const bool same =
                appended
                    ? prefix.size() == source.prefix.size() + 1 && prefix.back() == *appended &&
                          std::equal(source.prefix.begin(), source.prefix.end(), prefix.begin())
                    : prefix == source.prefix;
            if (!same)
                continue;
            float& value = field == Field::blank ? beams_[slot].pBlank : beams_[slot].pNonBlank;
            value = logAddExp(value, x);
            return;
        }
        slots.push_back(beams_.size());
        CtcBeam beam;
        beam.prefix.reserve(source.prefix.size() + 1);
        beam.prefix = source.prefix;
        beam.pBlank = field == Field::blank ? x : kImpossible;
        beam.pNonBlank = field == Field::nonBlank ? x : kImpossible;
        if (appended) {
            beam.prefix.push_back(*appended);
            LanguageModelStep next = step();
            beam.lmScore = source.lmScore + next.score;
            beam.wordPieces = std::move(next.wordPieces);
            beam.prevWord = std::move(next.prevWord);
        } else {
            beam.lmScore = source.lmScore;
            beam.wordPieces = source.wordPieces;
            beam.prevWord = source.prevWord;
        }
        beams_.push_back(std::move(beam));
        hashes_.push_back(hash);
    }

    std::vector<CtcBeam> take(std::vector<std::uint64_t>& hashes) {
        hashes = std::move(hashes_);
        return std::move(beams_);
    }

private:
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> index_;
    std::vector<CtcBeam> beams_;
    std::vector<std::uint64_t> hashes_;
};

// The best `beamWidth` beams by score (a stable order among equals), with their hashes.
void keepBest(std::vector<CtcBeam>& beams, std::vector<std::uint64_t>& hashes,
              std::int64_t beamWidth) {
    std::vector<std::size_t> order(beams.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::vector<float> scores(beams.size());
    for (std::size_t i = 0; i < beams.size(); ++i)
        scores[i] = beams[i].score();
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return scores[a] > scores[b]; });
    const std::size_t kept =
        std::min(order.size(), static_cast<std::size_t>(std::max<std::int64_t>(beamWidth, 0)));
    std::vector<CtcBeam> best;
    std::vector<std::uint64_t> bestHashes;
    best.reserve(kept);
    bestHashes.reserve(kept);
    for (std::size_t i = 0; i < kept; ++i) {
        best.push_back(std::move(beams[order[i]]));
        bestHashes.push_back(hashes[order[i]]);
    }
    beams = std::move(best);
    hashes = std::move(bestHashes);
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
        if (!beam.wordPieces.empty())
            beam.lmScore +=
                wordBonus + lmWeight * languageModel->logProb(beam.wordPieces, beam.prevWord);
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
    std::vector<std::uint64_t> hashes{kEmptyPrefixHash};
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
        const auto noStep = [] { return LanguageModelStep{}; };
        for (std::size_t b = 0; b < beams.size(); ++b) {
            const CtcBeam& beam = beams[b];
            const std::uint64_t hash = hashes[b];
            const float total = beam.totalLogProb();
            next.add(beam, hash, std::nullopt, NextBeams::Field::blank, total + blank, noStep);
            for (const std::int32_t token : candidates) {
                const float s = scores[token];
                const auto step = [&] {
                    return languageModelStep(beam, token, vocabulary, options);
                };
                if (beam.lastToken() == token) {
                    next.add(beam, hash, std::nullopt, NextBeams::Field::nonBlank,
                             beam.pNonBlank + s, noStep);
                    next.add(beam, hash, token, NextBeams::Field::nonBlank, beam.pBlank + s, step);
                } else {
                    next.add(beam, hash, token, NextBeams::Field::nonBlank, total + s, step);
                }
            }
        }
        beams = next.take(hashes);
        keepBest(beams, hashes, options.beamWidth);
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
