#pragma once

// LlamaPolishEngine: the one local polish engine of the process, a serial executor of its own
// that holds the loaded language model; the text-polish subsystem fills out loading and polishing.
// At quit the program releases the model through unload() and ends only once that has run, so a
// polish in progress on the engine's executor finishes first.
//
// Every state change runs on the engine's executor; unload() may be called from any thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/executor.h"

namespace korvane {

class LlamaPolishEngine {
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
