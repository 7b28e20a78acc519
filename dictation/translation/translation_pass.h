#pragma once

// TranslationPass: translates a dictation (after the vocabulary rules) or a selection into a
// target language with the translation engine chosen in the settings (translationEngineID). The
// text is trimmed of white space and line breaks first; the engine is asked with the language's
// prompt name ("German (Deutsch)"). Unlike correction, a translation is not checked by
// PolishGuard: it changes writing system and length by nature; but an empty answer is a failure.
//
// Outcomes: nothing for a blank text; failure "The text is too long to process." over 4000
// characters after trimming (the engine not asked); failure with the engine's message when it
// fails; failure "The translation came back empty." for a blank answer; otherwise success with
// the trimmed answer.
//
// Main thread: called there, `done` called there exactly once (at once for refused input).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/time/clock.h"
#include "dictation/polish/pass_outcome.h"
#include "dictation/polish/text_polish_engine.h"

namespace korvane {

class PolishEngineFactory;
struct EngineSettings;

class TranslationPass {
public:
    static constexpr std::size_t kInputLimit = 4000;
    static constexpr Duration kTimeout = std::chrono::seconds(30);

    // Both outlive the pass.
    TranslationPass(const EngineSettings& settings, const PolishEngineFactory& factory);

    // Makes the engine from the current translationEngineID and translates into `languageCode`.
    void translate(std::string text, std::string languageCode,
                   std::function<void(std::optional<PassOutcome>)> done) const;
    static void translate(std::string text, std::string languageCode,
                          std::shared_ptr<TextPolishEngine> engine,
                          std::function<void(std::optional<PassOutcome>)> done);

private:
    const EngineSettings& settings_;
    const PolishEngineFactory& factory_;
};

}  // namespace korvane
