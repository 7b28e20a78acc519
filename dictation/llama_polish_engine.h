#pragma once

// LlamaPolishEngine: the one local polish engine of the process, a serial executor of its own
// that holds the loaded language model; the text-polish subsystem fills out loading and
// generation. Until a model can be loaded it answers every generation with no answer, as it does
// for a model that fails to load.
// At quit the program releases the model through unload() and ends only once that has run, so a
// polish in progress on the engine's executor finishes first.
//
// Every state change runs on the engine's executor; unload() may be called from any thread.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/executor.h"
#include "dictation/polish/local_text_generator.h"

namespace korvane {

// The token budget of generate(messages) and the estimate it is checked against: per message,
// over its Unicode scalars, 1 for CJK, Hangul and full-width forms, 1.5 above U+FFFF, 0.5 for
// other scalars from U+0370 up (general punctuation U+2000-U+206F excepted), 0.25 for the rest,
// that sum rounded up, plus 8; the two messages' estimates added.
inline constexpr std::size_t kLocalChatTokenBudget = 6144;
std::size_t estimatedChatTokens(const ChatMessages& messages);

class LlamaPolishEngine final : public LocalTextGenerator {
public:
    // The shared engine, over a SerialQueue of its own; created on first use with no model.
    static LlamaPolishEngine& shared();

    // An engine over `executor` (tests pass a ManualExecutor); `executor` outlives the engine.
    explicit LlamaPolishEngine(Executor& executor);
    LlamaPolishEngine(const LlamaPolishEngine&) = delete;
    LlamaPolishEngine& operator=(const LlamaPolishEngine&) = delete;

    // On the engine's executor, once every task queued before it has run: releases the loaded
    // model and clears the loaded-model key, then calls `released` there. No time limit; does
    // nothing more when no model is loaded.
    void unload(std::function<void()> released);

    void generate(std::string systemPrompt, std::string input, Reply reply) override;
    void generate(ChatMessages messages, Reply reply) override;

    // The key of the loaded model; none when no model is loaded. Engine executor only.
    const std::optional<std::string>& loadedModelKey() const { return loadedModelKey_; }
    Executor& executor() { return executor_; }

    // Marks a model as loaded, as a finished load does. Engine executor only.
    void setLoadedModelForTest(std::string key);

private:
    Executor& executor_;
    // The llama.cpp model and context; empty until the engine's loading is built.
    std::shared_ptr<void> session_;
    std::optional<std::string> loadedModelKey_;
};

}  // namespace korvane
