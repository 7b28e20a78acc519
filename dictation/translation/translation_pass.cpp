#include "dictation/translation/translation_pass.h"

#include "core/localized.h"
#include "core/logger.h"
#include "core/text/text_characters.h"
#include "dictation/polish/polish_engine_factory.h"
#include "settings/dictation/translation_language.h"
#include "settings/engines/engine_settings.h"

namespace korvane {
namespace {

const Logger& translationPassLogger() {
    static const Logger log("app.korvane", "Translation");
    return log;
}

}  // namespace

TranslationPass::TranslationPass(const EngineSettings& settings, const PolishEngineFactory& factory)
    : settings_(settings), factory_(factory) {}

void TranslationPass::translate(std::string text, std::string languageCode,
                                std::function<void(std::optional<PassOutcome>)> done) const {
    translate(std::move(text), std::move(languageCode),
              factory_.makeEngine(settings_.translationEngineID.get(), kTimeout), std::move(done));
}

void TranslationPass::translate(std::string text, std::string languageCode,
                                std::shared_ptr<TextPolishEngine> engine,
                                std::function<void(std::optional<PassOutcome>)> done) {
    std::string input = trimmed(text, CharacterClass::SpacesAndLineBreaks);
    if (input.empty()) {
        done(std::nullopt);
        return;
    }
    if (characterCount(input) > kInputLimit) {
        done(
            PassOutcome::failure(localized("TranslationPass", "The text is too long to process.")));
        return;
    }
    translationPassLogger().info("Translate \u2192 {} BEFORE: {}", languageCode,
                                 privateValue(input));
    TextPolishEngine& engineRef = *engine;
    engineRef.translate(
        std::move(input), TranslationLanguage{languageCode}.promptName(),
        [engine, done = std::move(done)](Result<std::string> output) {
            if (!output) {
                translationPassLogger().info("Translation failed ({}): {}", output.error().code,
                                             privateValue(output.error().message));
                done(PassOutcome::failure(output.error().message));
                return;
            }
            translationPassLogger().info("Translate AFTER: {}", privateValue(*output));
            std::string translation = trimmed(*output, CharacterClass::SpacesAndLineBreaks);
            if (translation.empty()) {
                translationPassLogger().info("Translation discarded (empty result).");
                done(PassOutcome::failure(
                    localized("TranslationPass", "The translation came back empty.")));
                return;
            }
            done(PassOutcome::success(std::move(translation)));
        });
}

}  // namespace korvane
