#pragma once

// BuiltinPolishEngine: the engine behind the choice "builtin": every text job on the on-device
// model. polish, translate and correct choose their system prompt, check that the selected model
// is installed and that the input holds at most 4000 user-perceived characters, and ask the local
// generator; complete passes the caller's messages on when they fit the generator's
// token budget (6144). The time limit an engine is made with does not apply: the generator keeps
// its own (30 and 90 seconds).
//
// Failures: modelNotDownloaded when the selected model is not installed (checked first, at every
// call, so a newly chosen model counts at once); generationFailed for an input over the limit
// (refused without asking the model) and for no answer or an empty one; contextOverflow (no
// window given) for messages estimated over kLocalChatTokenBudget, refused unasked;
// imagesUnsupported for any image. Nothing is retried.
//
// Main thread: called there, answers there (see TextPolishEngine). Keeps no state of its own.

#include <cstddef>
#include <functional>
#include <string_view>

#include "core/scheduling/executor.h"
#include "dictation/polish/local_text_generator.h"
#include "dictation/polish/text_polish_engine.h"

namespace korvane {

class BuiltinPolishEngine final : public TextPolishEngine {
public:
    static constexpr std::size_t kInputLimit = 4000;

    // `modelInstalled` answers whether the on-device model selected now is installed. The
    // generator and the main queue outlive every engine made over them.
    BuiltinPolishEngine(LocalTextGenerator& generator, Executor& mainQueue,
                        std::function<bool()> modelInstalled);

    void polish(std::string text, Done done) override;
    void translate(std::string text, std::string languageName, Done done) override;
    void correct(std::string text, Done done) override;
    void complete(ChatMessages messages, Done done) override;
    using TextPolishEngine::complete;

private:
    void generateWithPrompt(std::string systemPrompt, std::string input, Done done);
    LocalTextGenerator::Reply answerOnMainQueue(Done done) const;

    LocalTextGenerator& generator_;
    Executor& mainQueue_;
    std::function<bool()> modelInstalled_;
};

}  // namespace korvane
