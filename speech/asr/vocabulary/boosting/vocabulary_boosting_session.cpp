#include "speech/asr/vocabulary/boosting/vocabulary_boosting_session.h"

#include <algorithm>

#include "core/text/unicode_text.h"
#include "speech/asr/vocabulary/ctc_models.h"
#include "speech/asr/vocabulary/ctc_tokenizer.h"

namespace korvane::speech {

namespace {

const AppLogger& boostingLogger() {
    static const AppLogger* logger = new AppLogger("VocabBoosting");
    return *logger;
}

Result<std::shared_ptr<const CtcTokenizer>> boostingTokenizer(
    const Result<std::filesystem::path>& folder) {
    if (!folder) {
        CtcTokenizer::Error error;
        error.kind = CtcTokenizer::Error::Kind::applicationSupportNotFound;
        return fail(error.toError());
    }
    return CtcTokenizer::load(*folder);
}

}  // namespace

VocabularyRescorer::Config VocabularyBoostingSession::rescorerConfigFromEnvironment(
    const Environment& environment) {
    namespace constants = ContextBiasingConstants;
    VocabularyRescorer::Config config;
    config.useAdaptiveThresholds = true;
    config.referenceTokenCount = 3;
    config.shortTermCbwTaperPivot = constants::shortTermCbwTaperPivot(environment);
    config.shortTermCbwTaperExponent = constants::shortTermCbwTaperExponent(environment);
    config.spotterRescueMinSimilarity = 0.3f;
    config.spotterRescueMultiWordMinSimilarity = 0.5f;
    config.spotterRescueEnabled = constants::spotterRescueEnabled(environment);
    return config;
}

const VocabularyRescorer::Config& VocabularyBoostingSession::defaultRescorerConfig() {
    static const VocabularyRescorer::Config config =
        rescorerConfigFromEnvironment(processEnvironment());
    return config;
}

Result<VocabularyBoostingSession> VocabularyBoostingSession::make(
    CustomVocabularyContext vocabulary, const CtcModels& ctcModels,
    std::optional<VocabularyRescorer::Config> rescorerConfig) {
    const AppLogger& logger = boostingLogger();
    // Spotting needs the blank's index, which is the size of the token vocabulary: an empty one
    // would make token 0 the blank.
    if (ctcModels.vocabulary.empty())
        return fail(Error{"vocabulary-boosting.empty-token-vocabulary",
                          "The CTC models have no token vocabulary (vocab.json holds no "
                          "token texts), so vocabulary boosting cannot spot terms"});
    // The tokenizer of the variant's default folder, wherever the models were loaded from.
    const auto folder = CtcModels::defaultCacheDirectory(ctcModels.variant);
    std::shared_ptr<const CtcTokenizer> tokenizer;
    const bool needsTokens = std::any_of(
        vocabulary.terms.begin(), vocabulary.terms.end(),
        [](const auto& term) { return !term.ctcTokenIds || term.ctcTokenIds->empty(); });
    if (needsTokens) {
        auto loaded = boostingTokenizer(folder);
        if (!loaded)
            return fail(loaded.error());
        tokenizer = std::move(loaded).value();
        auto tokenized = vocabulary.addingCtcTokenIds(*tokenizer);
        logger.info("Tokenized {} vocabulary term(s) with the CTC tokenizer",
                    tokenized.tokenizedCount);
        for (const std::string& dropped : tokenized.droppedTerms)
            logger.warning("Vocabulary term '{}' produced no CTC tokens; dropped",
                           privateValue(dropped));
        vocabulary = std::move(tokenized.context);
    }
    if (vocabulary.terms.empty())
        logger.warning(
            "Vocabulary boosting configured with no usable terms; rescoring will be a "
            "no-op");
    CtcKeywordSpotter spotter(ctcModels, static_cast<std::int64_t>(ctcModels.vocabulary.size()));
    const VocabularyRescorer::Config config =
        rescorerConfig.value_or(VocabularyRescorer::Config::defaultConfig());
    const auto sizeConfig = ContextBiasingConstants::vocabSizeConfig(
        static_cast<std::int64_t>(vocabulary.terms.size()));
    if (!tokenizer) {
        auto loaded = boostingTokenizer(folder);
        if (!loaded)
            return fail(loaded.error());
        tokenizer = std::move(loaded).value();
    }
    VocabularyRescorer rescorer(spotter, vocabulary, std::move(tokenizer), config);
    return VocabularyBoostingSession{boostingLogger(), std::move(vocabulary), std::move(spotter),
                                     std::move(rescorer), sizeConfig};
}

std::vector<std::string> VocabularyBoostingSession::detectedTermTexts(
    std::vector<CtcKeywordSpotter::KeywordDetection> detections) {
    std::stable_sort(detections.begin(), detections.end(),
                     [](const auto& a, const auto& b) { return a.startTime < b.startTime; });
    std::vector<std::string> texts, seen;
    for (const auto& detection : detections) {
        std::string key = lowerCased(detection.term.text);
        if (std::find(seen.begin(), seen.end(), key) != seen.end())
            continue;
        seen.push_back(std::move(key));
        texts.push_back(detection.term.text);
    }
    return texts;
}

std::optional<VocabularyRescorer::RescoreOutput> VocabularyBoostingSession::applyRescoring(
    std::string_view text, const std::vector<TokenTiming>& tokenTimings,
    std::span<const float> audioSamples) const {
    if (tokenTimings.empty() || audioSamples.empty())
        return std::nullopt;
    auto spotted = spotter.spotKeywordsWithLogProbs(audioSamples, vocabulary);
    if (!spotted) {
        logger.warning("Vocabulary rescoring failed: {}", privateValue(spotted.error().message));
        return std::nullopt;
    }
    if (spotted->logProbs.empty()) {
        logger.debug("Vocabulary rescoring skipped: no log probs from CTC");
        return std::nullopt;
    }
    const auto words = VocabularyRescorer::wordTimings(tokenTimings);
    const float floor = std::max(vocabulary.minSimilarity, vocabSizeConfig.minSimilarity);
    VocabularyRescorer::RescoreOutput output =
        rescorer.runPass(text, words, spotted->logProbs, spotted->frameDuration,
                         vocabSizeConfig.cbw, 0.5, floor, nullptr);

    std::vector<std::string> detected = detectedTermTexts(std::move(spotted->detections));

    if (output.wasModified) {
        logger.info("Vocabulary rescoring applied {} replacement(s)", output.replacements.size());
        for (const auto& replacement : output.replacements) {
            if (replacement.shouldReplace)
                logger.debug("  '{}' → '{}'", privateValue(replacement.originalWord),
                             privateValue(replacement.replacementWord.value_or("")));
        }
        output.detectedTerms = std::move(detected);
        return output;
    }
    if (!detected.empty())
        return VocabularyRescorer::RescoreOutput{std::string(text), std::move(output.replacements),
                                                 false, std::move(detected)};
    return std::nullopt;
}

}  // namespace korvane::speech
