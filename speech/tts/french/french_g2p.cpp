#include "speech/tts/french/french_g2p.h"

#include <vector>

#include "speech/tts/french/french_pipeline.h"

namespace korvane::speech {

FrenchG2P::FrenchG2P(KokoroAneLexicon lexicon, Fallback fallback)
    : lexicon_(std::move(lexicon)), fallback_(std::move(fallback)) {}

Result<std::string> FrenchG2P::phonemize(std::string_view text) {
    std::lock_guard executor(executor_);
    std::vector<std::string> missing;
    (void)FrenchPhonology::phonemize(
        text, lexicon_,
        [&](const std::string& word) -> std::optional<FrenchPhonology::LookupAnswer> {
            auto answer = FrenchPhonology::lookup(word, lexicon_);
            if (!answer)
                missing.push_back(word);
            return answer;
        });
    for (const std::string& word : missing) {
        if (fallbackCache_.contains(word) || !FrenchPhonology::isLettersOnly(word))
            continue;
        if (!fallback_) {
            fallbackCache_.emplace(word, std::string());
            continue;
        }
        auto answer = fallback_(word);
        if (!answer)
            return fail(answer.error());
        fallbackCache_[word] = answer->value_or(std::string());
    }
    return FrenchPhonology::phonemize(
        text, lexicon_,
        [&](const std::string& word) -> std::optional<FrenchPhonology::LookupAnswer> {
            if (auto answer = FrenchPhonology::lookup(word, lexicon_))
                return answer;
            const auto cached = fallbackCache_.find(word);
            if (cached == fallbackCache_.end() || cached->second.empty())
                return std::nullopt;
            return FrenchPhonology::LookupAnswer{FrenchPhonology::LookupAnswer::Kind::raw,
                                                 cached->second, false};
        });
}

}  // namespace korvane::speech
