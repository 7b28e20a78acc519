#pragma once

// LlamaPolishEngine: the one local polish engine of the process, a serial executor of its own
// that keeps the selected on-device model loaded (a LlamaChatSession) between jobs. A job loads
// the model when the selected model or its installed revision changed (its key, id@revision),
// once the file matches its install record (InstalledModelCheck: a file damaged since its
// download is a failed load, never an abort inside llama.cpp), replaces the chat's messages with the job's system prompt, and asks for the whole greedy reply
// within the job's limit (30 s for polish, translation and correction, 90 s for free-form
// answers). A failed load, a failed reply or a time-out gives no answer, logs "Generation failed:
// ..." and drops the model, so that the next job loads it again. Answers are trimmed and go
// through cleanModelOutput; an empty one is no answer. It never fails otherwise.
//
// At quit the program releases the model through unload() and ends only once that has run, so a
// job in progress on the engine's executor finishes first.
//
// Every state change runs on the engine's executor. generate() and prepare() read the selected
// model on the calling thread (the main thread) and hand it to the executor; unload() may be
// called from any thread.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/time/clock.h"
#include "core/scheduling/executor.h"
#include "core/result.h"
#include "dictation/engines/local/gguf_file_check.h"
#include "dictation/engines/local/llama_chat_session.h"
#include "dictation/engines/local/local_model_selection.h"
#include "dictation/polish/local_text_generator.h"

namespace korvane {

// The threads a model runs on: all performance cores but one, at least 2. Without a count of
// performance cores (none on Linux), half the active processors when there are more than 3,
// else 2.
int localModelThreadCount(std::optional<int> performanceCores, unsigned activeProcessors);

struct LlamaPolishEngineEnvironment {
    // Reads the selected model now. Called on the thread that hands the engine a job or a
    // warm-up (the main thread, where the polish-model manager lives); empty: no model is
    // selected, and every job fails as not downloaded.
    std::function<LocalModelSelection()> selectedModel;
    int threadCount = 2;
    // Where the llama.cpp library is; empty: LlamaLibrary::defaultFolder().
    std::filesystem::path libraryFolder;
};

// Why loadIfNeeded() gave no model.
struct LocalModelLoadError {
    enum class Kind { notDownloaded, unusable };
    Kind kind = Kind::notDownloaded;
    std::string message;

    bool operator==(const LocalModelLoadError&) const = default;
};

class LlamaPolishEngine final : public LocalTextGenerator {
public:
    // The program's engine over a serial queue of its own, as its composition root built it;
    // read before that, the program stops with a line naming this accessor.
    static LlamaPolishEngine& shared();

    // An engine over `executor` (tests pass a ManualExecutor); `executor` outlives the engine.
    LlamaPolishEngine(Executor& executor, LlamaPolishEngineEnvironment environment = {});
    ~LlamaPolishEngine() override;
    LlamaPolishEngine(const LlamaPolishEngine&) = delete;
    LlamaPolishEngine& operator=(const LlamaPolishEngine&) = delete;

    void generate(std::string systemPrompt, std::string input, Reply reply) override;
    void generate(ChatMessages messages, Reply reply) override;

    // Loads the selected model on the executor unless it is loaded (a warm-up); failures are
    // logged and otherwise ignored.
    void prepare();

    // On the engine's executor, once every task queued before it has run: releases the loaded
    // model and clears the loaded-model key, then calls `released` there. No time limit; does
    // nothing more when no model is loaded.
    void unload(std::function<void()> released);

    // The chat of `selection` (none: no model is selected), loading it unless the loaded one has
    // the same key. Engine executor only.
    Result<LlamaChatSession*, LocalModelLoadError> loadIfNeeded(
        const std::optional<LocalModelSelection>& selection);

    // The key of the loaded model; none when no model is loaded. Engine executor only.
    const std::optional<std::string>& loadedModelKey() const { return loadedModelKey_; }
    // How many times a model file was loaded. Engine executor only.
    int loadCountForTest() const { return loadCount_; }
    void setTimeLimitsForTest(Duration polish, Duration answer);
    // Marks a model as loaded without a file, as a finished load does. Engine executor only.
    void setLoadedModelForTest(std::string key) { loadedModelKey_ = std::move(key); }

private:
    std::optional<LocalModelSelection> currentSelection() const;
    // The trimmed answer to `input` under `systemPrompt` within `limit`, or none.
    std::optional<std::string> complete(const std::optional<LocalModelSelection>& selection,
                                        const std::string& systemPrompt, const std::string& input,
                                        Duration limit);
    void release();

    Executor& executor_;
    LlamaPolishEngineEnvironment environment_;
    Duration timeout_;
    Duration answerTimeout_;
    std::unique_ptr<LlamaChatSession> session_;
    std::optional<std::string> loadedModelKey_;
    int loadCount_ = 0;
    // The selected file against its install record, hashed once per version of the file.
    InstalledModelCheck modelCheck_;
};

}  // namespace korvane
