#include "speech/asr/vocabulary/rescorer/vocabulary_rescorer.h"

#include <cmath>

#include "speech/asr/vocabulary/context_biasing_constants.h"

namespace korvane::speech {

namespace {

constexpr std::string_view rescorerWordStart = "\u2581";

std::string rescorerTrimmedBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

VocabularyRescorer::Config VocabularyRescorer::Config::fromEnvironment(
    const Environment& environment) {
    namespace constants = ContextBiasingConstants;
    Config config;
    config.shortTermCbwTaperPivot = constants::shortTermCbwTaperPivot(environment);
    config.shortTermCbwTaperExponent = constants::shortTermCbwTaperExponent(environment);
    config.spotterRescueMinSimilarity = constants::spotterRescueMinSimilarity(environment);
    config.spotterRescueMultiWordMinSimilarity =
        constants::spotterRescueMultiWordMinSimilarity(environment);
    config.spotterRescueEnabled = constants::spotterRescueEnabled(environment);
    return config;
}

const VocabularyRescorer::Config& VocabularyRescorer::Config::defaultConfig() {
    static const Config config = fromEnvironment(processEnvironment());
    return config;
}

float VocabularyRescorer::Config::effectiveBoost(std::int64_t tokenCount, float cbw) const {
    if (!useAdaptiveThresholds)
        return cbw;
    const auto n = static_cast<float>(tokenCount);
    if (shortTermCbwTaperPivot > 1 && tokenCount < shortTermCbwTaperPivot)
        return cbw * std::pow(std::max(n, 1.0f) / static_cast<float>(shortTermCbwTaperPivot),
                              shortTermCbwTaperExponent);
    if (tokenCount > referenceTokenCount)
        return cbw * (1.0f + 0.3f * std::log2(n / static_cast<float>(referenceTokenCount)));
    return cbw;
}

VocabularyRescorer::VocabularyRescorer(CtcKeywordSpotter spotter,
                                       CustomVocabularyContext vocabulary,
                                       std::shared_ptr<const CtcTokenizer> ctcTokenizer,
                                       Config config)
    : spotter(std::move(spotter)),
      vocabulary(std::move(vocabulary)),
      ctcTokenizer(std::move(ctcTokenizer)),
      config(config) {}

Result<VocabularyRescorer> VocabularyRescorer::create(
    CtcKeywordSpotter spotter, CustomVocabularyContext vocabulary, Config config,
    const std::optional<std::filesystem::path>& ctcModelDirectory) {
    std::filesystem::path folder;
    if (ctcModelDirectory) {
        folder = *ctcModelDirectory;
    } else {
        auto defaulted = CtcTokenizer::defaultModelDirectory();
        if (!defaulted)
            return fail(defaulted.error());
        folder = *defaulted;
    }
    auto tokenizer = CtcTokenizer::load(folder);
    if (!tokenizer)
        return fail(tokenizer.error());
    return VocabularyRescorer(std::move(spotter), std::move(vocabulary),
                              std::move(tokenizer).value(), config);
}

std::vector<VocabularyRescorer::WordTiming> VocabularyRescorer::wordTimings(
    const std::vector<TokenTiming>& tokenTimings) {
    std::vector<WordTiming> words;
    struct Building {
        bool active = false;
        std::string text;
        double start = 0;
        double end = 0;
        std::int64_t first = 0;
        std::int64_t last = 0;
        bool interrupted = false;
    } building;
    // A skipped token interrupts the word only when a later piece joins that word.
    bool skippedSinceLastPiece = false;
    const auto finish = [&] {
        if (!building.active)
            return;
        std::string text = rescorerTrimmedBlanks(building.text);
        if (!text.empty()) {
            WordTiming word{std::move(text), building.start, building.end, std::nullopt};
            if (!building.interrupted)
                word.tokenRange = IndexRange{building.first, building.last + 1};
            words.push_back(std::move(word));
        }
        building = Building{};
    };
    const auto start = [&](std::string text, const TokenTiming& token, std::int64_t index) {
        finish();
        building.active = true;
        building.text = std::move(text);
        building.start = token.startTime;
        building.first = index;
        skippedSinceLastPiece = false;
    };
    for (std::size_t i = 0; i < tokenTimings.size(); ++i) {
        const TokenTiming& token = tokenTimings[i];
        const auto index = static_cast<std::int64_t>(i);
        const std::string_view piece = token.token;
        if (piece.empty() || piece == "<blank>" || piece == "<pad>") {
            skippedSinceLastPiece = true;
            continue;
        }
        if (piece.starts_with(rescorerWordStart)) {
            start(std::string(piece.substr(rescorerWordStart.size())), token, index);
        } else if (piece.starts_with(' ')) {
            start(std::string(piece.substr(1)), token, index);
        } else if (!building.active || building.text.empty()) {
            start(std::string(piece), token, index);
        } else {
            building.text += piece;
            if (skippedSinceLastPiece)
                building.interrupted = true;
            skippedSinceLastPiece = false;
        }
        building.end = token.endTime;
        building.last = index;
    }
    finish();
    return words;
}

VocabularyRescorer::RescoreOutput VocabularyRescorer::rescore(
    std::string_view transcript, const std::vector<TokenTiming>& tokenTimings,
    const CtcDPAlgorithm::LogProbMatrix& logProbs, double frameDuration, float cbw, double margin,
    float minSimilarity) const {
    return runPass(transcript, wordTimings(tokenTimings), logProbs, frameDuration, cbw, margin,
                   minSimilarity, nullptr);
}

VocabularyRescorer::RescoreOutput VocabularyRescorer::runPass(
    std::string_view transcript, const std::vector<WordTiming>& words,
    const CtcDPAlgorithm::LogProbMatrix& logProbs, double frameDuration, float cbw, double margin,
    float minSimilarity, EvidenceCollector* evidence) const {
    if (useBKTree)
        return rescoreWordCentric(transcript, words, logProbs, evidence, frameDuration, cbw, margin,
                                  minSimilarity);
    return rescoreTermCentric(transcript, words, logProbs, frameDuration, cbw, margin,
                              minSimilarity, evidence);
}

}  // namespace korvane::speech
