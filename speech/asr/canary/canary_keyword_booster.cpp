#include "speech/asr/canary/canary_keyword_booster.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/text/text_characters.h"
#include "core/text/text_normalize.h"
#include "core/text/unicode_text.h"
#include "speech/asr/vocabulary/string_similarity.h"

namespace korvane::speech {

namespace {

constexpr std::int64_t canaryCtcBlankId = 1024;

std::vector<std::string> canaryWords(std::string_view text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t space = text.find(' ', start);
        const std::size_t end = space == std::string_view::npos ? text.size() : space;
        if (end > start)
            words.emplace_back(text.substr(start, end - start));
        if (space == std::string_view::npos)
            break;
        start = space + 1;
    }
    return words;
}

std::string canaryJoined(const std::vector<std::string>& words, std::size_t from = 0,
                         std::size_t count = std::string::npos) {
    std::string joined;
    const std::size_t end = count == std::string::npos ? words.size() : from + count;
    for (std::size_t i = from; i < end; ++i) {
        if (i > from)
            joined.push_back(' ');
        joined += words[i];
    }
    return joined;
}

struct CanaryBestDetection {
    CustomVocabularyTerm term;
    float score = 0;
    double startTime = 0;
};

}  // namespace

HubResult<CanaryKeywordBooster> CanaryKeywordBooster::make(float minScore, float minSimilarity,
                                                           bool insertOnMiss,
                                                           float insertScoreFloor,
                                                           const HubContext* context) {
    auto folder = CtcModels::download(std::nullopt, CtcModelVariant::ctc110m, false, context);
    if (!folder)
        return fail(folder.error());
    auto models = CtcModels::load(*folder, CtcModelVariant::ctc110m, context);
    if (!models)
        return fail(models.error());
    auto tokenizerFolder = CtcTokenizer::defaultModelDirectory();
    if (!tokenizerFolder)
        return fail(HubError(tokenizerFolder.error()));
    auto tokenizer = CtcTokenizer::load(*tokenizerFolder);
    if (!tokenizer)
        return fail(HubError(tokenizer.error()));
    CtcKeywordSpotter spotter(std::move(models).value(), canaryCtcBlankId);
    return CanaryKeywordBooster{std::move(spotter),
                                std::move(tokenizer).value(),
                                minScore,
                                minSimilarity,
                                0.97f,
                                insertOnMiss,
                                insertScoreFloor};
}

CustomVocabularyContext CanaryKeywordBooster::prepareVocabulary(
    const CustomVocabularyContext& vocabulary) const {
    CustomVocabularyContext prepared = vocabulary;
    for (CustomVocabularyTerm& term : prepared.terms) {
        if (term.ctcTokenIds && !term.ctcTokenIds->empty())
            continue;
        term.ctcTokenIds = tokenizer->encode(term.text);
        term.textLowercased = lowerCased(term.text);
        term.minSimilarity = std::nullopt;
    }
    return prepared;
}

std::string CanaryKeywordBooster::normalize(std::string_view text) {
    std::string kept;
    for (const std::string& character : graphemeClusters(lowerCased(text))) {
        if (!isInClass(codePointAt(character, 0), CharacterClass::Punctuation))
            kept += character;
    }
    return kept;
}

korvane::Result<CanaryKeywordBooster::Result> CanaryKeywordBooster::boost(
    std::string_view text, std::span<const float> audioSamples,
    const CustomVocabularyContext& vocabulary) const {
    const CustomVocabularyContext prepared = prepareVocabulary(vocabulary);
    auto spotted = spotter.spotKeywordsWithLogProbs(audioSamples, prepared, minScore);
    if (!spotted)
        return fail(spotted.error());
    return correct(text, spotted->detections, audioSamples.size());
}

CanaryKeywordBooster::Result CanaryKeywordBooster::correct(
    std::string_view text, const std::vector<CtcKeywordSpotter::KeywordDetection>& detections,
    std::size_t sampleCount) const {
    std::map<std::string, CanaryBestDetection> best;
    for (const auto& detection : detections) {
        if (detection.score < minScore)
            continue;
        auto [found, isNew] = best.try_emplace(
            detection.term.textLowercased,
            CanaryBestDetection{detection.term, detection.score, detection.startTime});
        // An equal score keeps the earlier detection.
        if (!isNew && detection.score > found->second.score)
            found->second = {detection.term, detection.score, detection.startTime};
    }
    Result result;
    for (const auto& [key, entry] : best)
        result.detected.push_back(entry.term.text);
    std::sort(result.detected.begin(), result.detected.end(),
              [](const std::string& a, const std::string& b) {
                  return normalizeText(a, NormalizationForm::Nfc) <
                         normalizeText(b, NormalizationForm::Nfc);
              });
    if (best.empty()) {
        result.text = std::string(text);
        return result;
    }

    std::vector<CanaryBestDetection> ordered;
    for (const auto& [key, entry] : best)
        ordered.push_back(entry);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const CanaryBestDetection& a, const CanaryBestDetection& b) {
                         const std::size_t aWords = canaryWords(a.term.text).size();
                         const std::size_t bWords = canaryWords(b.term.text).size();
                         if (aWords != bWords)
                             return aWords > bWords;
                         return a.score > b.score;
                     });

    std::vector<std::string> words = canaryWords(text);
    const double duration = std::max(static_cast<double>(sampleCount) / 16000.0, 0.001);
    for (const CanaryBestDetection& entry : ordered) {
        const CustomVocabularyTerm& term = entry.term;
        if (lowerCased(canaryJoined(words)).find(term.textLowercased) != std::string::npos)
            continue;
        const std::vector<std::string> termWords = canaryWords(term.text);
        const std::size_t n = std::max<std::size_t>(termWords.size(), 1);

        std::optional<std::size_t> bestStart;
        double bestSimilarity = 0;
        for (std::size_t i = 0; words.size() >= n && i + n <= words.size(); ++i) {
            const double similarity =
                stringSimilarity(normalize(canaryJoined(words, i, n)), term.textLowercased);
            if (similarity > bestSimilarity) {
                bestSimilarity = similarity;
                bestStart = i;
            }
        }
        if (bestStart && bestSimilarity >= minSimilarity && bestSimilarity < maxSimilarity) {
            words.erase(words.begin() + static_cast<std::ptrdiff_t>(*bestStart),
                        words.begin() + static_cast<std::ptrdiff_t>(*bestStart + n));
            words.insert(words.begin() + static_cast<std::ptrdiff_t>(*bestStart), termWords.begin(),
                         termWords.end());
            result.applied.push_back(term.text);
        } else if (insertOnMiss && entry.score >= insertScoreFloor && !words.empty()) {
            double ratio = entry.startTime / duration;
            if (std::isnan(ratio) || ratio < 0)
                ratio = 0;
            if (ratio > 1)
                ratio = 1;
            const auto count = static_cast<double>(words.size());
            const auto position =
                std::min(words.size(), static_cast<std::size_t>(std::round(ratio * count)));
            words.insert(words.begin() + static_cast<std::ptrdiff_t>(position), termWords.begin(),
                         termWords.end());
            result.applied.push_back(term.text);
        }
    }
    result.text = canaryJoined(words);
    return result;
}

}  // namespace korvane::speech
