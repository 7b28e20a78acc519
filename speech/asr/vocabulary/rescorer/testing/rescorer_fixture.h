#pragma once

// Small fixtures of the rescorer's tests: frames of CTC log-probabilities in which chosen frames
// say chosen tokens, a tokenizer whose words are single pieces, rescorers over them, and the
// log lines of vocabulary boosting, every level included, while they are kept. Test code only.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/logger.h"
#include "core/text/unicode_text.h"
#include "speech/asr/vocabulary/rescorer/vocabulary_rescorer.h"

namespace korvane::speech::testing {

// Token ids 0 .. 9; the blank is 10.
inline constexpr std::int64_t kRescorerBlank = 10;
inline constexpr double kRescorerFrame = 0.1;

// `count` frames: frame f says said[f] (log-probability 0, blank -100), every other frame is
// blank (0); tokens not said score -100.
inline CtcDPAlgorithm::LogProbMatrix rescorerFrames(std::size_t count,
                                                    const std::map<std::size_t, std::int64_t>& said) {
    CtcDPAlgorithm::LogProbMatrix frames(count, std::vector<float>(kRescorerBlank + 1, -100.0f));
    for (std::size_t f = 0; f < count; ++f) {
        const auto found = said.find(f);
        frames[f][static_cast<std::size_t>(found == said.end() ? kRescorerBlank : found->second)] =
            0.0f;
    }
    return frames;
}

// Each word one piece "▁" + word with its id, built by merges from its characters (ids from 500,
// outside the frames' rows); "▁" alone is 499.
inline std::shared_ptr<const CtcTokenizer> rescorerTokenizer(
    const std::map<std::string, std::int64_t>& words) {
    std::map<std::string, std::int64_t, std::less<>> vocab{{"\u2581", 499}};
    std::vector<std::pair<std::string, std::string>> merges;
    std::int64_t next = 500;
    for (const auto& [word, id] : words) {
        std::string built = "\u2581";
        for (const std::string& character : graphemeClusters(word)) {
            vocab.try_emplace(character, next++);
            merges.emplace_back(built, character);
            built += character;
            vocab.try_emplace(built, next++);
        }
        vocab[built] = id;
    }
    return std::make_shared<CtcTokenizer>(
        std::make_shared<BpeTokenizer>(std::move(vocab), std::move(merges),
                                       std::map<std::string, std::int64_t, std::less<>>{}));
}

inline CustomVocabularyTerm rescorerTerm(std::string text, std::vector<std::int64_t> ids,
                                         std::optional<std::vector<std::string>> aliases = {}) {
    return CustomVocabularyTerm::make(std::move(text), std::nullopt, std::move(aliases),
                                      std::nullopt, std::move(ids));
}

inline VocabularyRescorer rescorerOver(std::vector<CustomVocabularyTerm> terms,
                                       std::shared_ptr<const CtcTokenizer> tokenizer,
                                       VocabularyRescorer::Config config = {}) {
    CustomVocabularyContext vocabulary;
    vocabulary.terms = std::move(terms);
    vocabulary.minTermLength = 3;
    return VocabularyRescorer(CtcKeywordSpotter(CtcModels{}, kRescorerBlank), std::move(vocabulary),
                              std::move(tokenizer), config);
}

// Words one after another, each with one token.
inline std::vector<VocabularyRescorer::WordTiming> rescorerWords(
    const std::vector<std::tuple<std::string, double, double>>& words) {
    std::vector<VocabularyRescorer::WordTiming> timings;
    for (const auto& [word, start, end] : words) {
        const auto index = static_cast<std::int64_t>(timings.size());
        timings.push_back({word, start, end, VocabularyRescorer::IndexRange{index, index + 1}});
    }
    return timings;
}

// While it lives, keeps every line of the "VocabBoosting" and "VocabularyRescorer" categories,
// debug lines included.
class BoostingLogLines : public LogSink {
public:
    BoostingLogLines() = default;
    BoostingLogLines(const BoostingLogLines&) = delete;
    BoostingLogLines& operator=(const BoostingLogLines&) = delete;

    static std::shared_ptr<BoostingLogLines> install() {
        auto lines = std::make_shared<BoostingLogLines>();
        lines->previous_ = setLogSink(lines);
        setMinimumLogLevel(LogLevel::Debug);
        return lines;
    }
    // Puts the previous sink and the default level back.
    void uninstall() {
        setMinimumLogLevel(LogLevel::Info);
        setLogSink(previous_);
    }

    void write(LogLevel, std::string_view, std::string_view category,
               std::string_view message) override {
        if (category != "VocabBoosting" && category != "VocabularyRescorer")
            return;
        std::lock_guard lock(mutex_);
        lines_.emplace_back(message);
    }
    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::shared_ptr<LogSink> previous_;
};

}  // namespace korvane::speech::testing
