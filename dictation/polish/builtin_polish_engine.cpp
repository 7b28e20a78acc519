#include "dictation/polish/builtin_polish_engine.h"

#include "core/text/text_characters.h"
#include "dictation/polish/polish_engine_error.h"
#include "dictation/polish/polish_prompts.h"
#include "dictation/translation/translation_prompt.h"

namespace korvane {

BuiltinPolishEngine::BuiltinPolishEngine(LocalTextGenerator& generator, Executor& mainQueue,
                                         std::function<bool()> modelInstalled)
    : generator_(generator), mainQueue_(mainQueue), modelInstalled_(std::move(modelInstalled)) {}

void BuiltinPolishEngine::polish(std::string text, Done done) {
    generateWithPrompt(std::string(dictationCleanupPrompt()), std::move(text), std::move(done));
}

void BuiltinPolishEngine::translate(std::string text, std::string languageName, Done done) {
    generateWithPrompt(translationSystemPrompt(languageName), std::move(text), std::move(done));
}

void BuiltinPolishEngine::correct(std::string text, Done done) {
    generateWithPrompt(std::string(selectionCleanupPrompt()), std::move(text), std::move(done));
}

void BuiltinPolishEngine::complete(ChatMessages messages, Done done) {
    if (!modelInstalled_ || !modelInstalled_()) {
        done(fail(polishEngineError(PolishEngineError::modelNotDownloaded)));
        return;
    }
    // Refused here rather than by the generator, whose refusal is no answer: a prompt over the
    // model's budget is a context overflow, which the assistant answers with a shorter one.
    if (estimatedChatTokens(messages) > kLocalChatTokenBudget) {
        done(fail(contextOverflowError(std::nullopt)));
        return;
    }
    generator_.generate(std::move(messages), answerOnMainQueue(std::move(done)));
}

void BuiltinPolishEngine::generateWithPrompt(std::string systemPrompt, std::string input,
                                             Done done) {
    if (!modelInstalled_ || !modelInstalled_()) {
        done(fail(polishEngineError(PolishEngineError::modelNotDownloaded)));
        return;
    }
    // Over the limit the text is refused as a failed generation, the same message the user sees
    // when the model itself gives up on a long text.
    if (characterCount(input) > kInputLimit) {
        done(fail(polishEngineError(PolishEngineError::generationFailed)));
        return;
    }
    generator_.generate(std::move(systemPrompt), std::move(input),
                        answerOnMainQueue(std::move(done)));
}

LocalTextGenerator::Reply BuiltinPolishEngine::answerOnMainQueue(Done done) const {
    Executor& mainQueue = mainQueue_;
    return [&mainQueue, done = std::move(done)](std::optional<std::string> answer) mutable {
        mainQueue.post([done = std::move(done), answer = std::move(answer)]() mutable {
            if (!answer || answer->empty()) {
                done(fail(polishEngineError(PolishEngineError::generationFailed)));
                return;
            }
            done(std::move(*answer));
        });
    };
}

}  // namespace korvane
