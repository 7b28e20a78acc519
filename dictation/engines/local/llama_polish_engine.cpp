#include "dictation/engines/local/llama_polish_engine.h"

#include <algorithm>
#include <system_error>

#include "core/logger.h"
#include "core/program_instance.h"
#include "core/scheduling/serial_queue.h"
#include "dictation/engines/local/llama_library.h"
#include "dictation/engines/model_output.h"
#include "dictation/engines/token_estimate.h"
#include "dictation/polish/polish_prompts.h"

namespace korvane {
namespace {

const Logger& llamaPolishEngineLogger() {
    static const Logger log("app.korvane", "PolishEngine");
    return log;
}

constexpr Duration kPolishTimeout = seconds(30);
constexpr Duration kAnswerTimeout = seconds(90);
constexpr std::uint32_t kContextLength = 8192;
constexpr std::uint32_t kBatchSize = 2048;

std::string trimmed(const std::string& text) {
    constexpr const char* kBlank = " \t\n\r\v\f";
    const auto first = text.find_first_not_of(kBlank);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

}  // namespace

int localModelThreadCount(std::optional<int> performanceCores, unsigned activeProcessors) {
    int cores = performanceCores.value_or(0);
    if (cores <= 0)
        cores = activeProcessors > 3 ? static_cast<int>(activeProcessors / 2) : 2;
    return std::max(cores - 1, 2);
}

LlamaPolishEngine& LlamaPolishEngine::shared() {
    return ProgramInstance<LlamaPolishEngine>::get("LlamaPolishEngine::shared()");
}

LlamaPolishEngine::LlamaPolishEngine(Executor& executor, LlamaPolishEngineEnvironment environment)
    : executor_(executor),
      environment_(std::move(environment)),
      timeout_(kPolishTimeout),
      answerTimeout_(kAnswerTimeout) {}

LlamaPolishEngine::~LlamaPolishEngine() = default;

void LlamaPolishEngine::setTimeLimitsForTest(Duration polish, Duration answer) {
    timeout_ = polish;
    answerTimeout_ = answer;
}

std::optional<LocalModelSelection> LlamaPolishEngine::currentSelection() const {
    if (!environment_.selectedModel)
        return std::nullopt;
    return environment_.selectedModel();
}

Result<LlamaChatSession*, LocalModelLoadError> LlamaPolishEngine::loadIfNeeded(
    const std::optional<LocalModelSelection>& selected) {
    using Kind = LocalModelLoadError::Kind;
    if (!selected)
        return fail(LocalModelLoadError{Kind::notDownloaded, "No on-device model is selected."});
    const auto& selection = *selected;
    if (session_ && loadedModelKey_ == selection.key)
        return session_.get();
    release();

    std::error_code error;
    if (!std::filesystem::is_regular_file(selection.file, error))
        return fail(
            LocalModelLoadError{Kind::notDownloaded, "The on-device model is not downloaded."});
    // A file damaged since its download is refused here, before llama.cpp reads it.
    if (auto checked =
            modelCheck_.check(selection.file, selection.expectedBytes, selection.expectedSha256);
        !checked)
        return fail(LocalModelLoadError{Kind::unusable, checked.error().message});
    auto library =
        LlamaLibrary::open(environment_.libraryFolder.empty() ? LlamaLibrary::defaultFolder()
                                                              : environment_.libraryFolder);
    if (!library)
        return fail(LocalModelLoadError{Kind::unusable, library.error().message});
    const LlamaSessionParameters parameters{kContextLength, kBatchSize, environment_.threadCount};
    auto session = LlamaChatSession::load(**library, selection.file, parameters,
                                          {{"system", std::string(dictationCleanupPrompt())}});
    ++loadCount_;
    if (!session)
        return fail(LocalModelLoadError{Kind::unusable, session.error().message});
    session_ = std::move(*session);
    loadedModelKey_ = selection.key;
    llamaPolishEngineLogger().info("Loaded polish model {} into memory ({} threads)", selection.key,
                                   environment_.threadCount);
    return session_.get();
}

std::optional<std::string> LlamaPolishEngine::complete(
    const std::optional<LocalModelSelection>& selection, const std::string& systemPrompt,
    const std::string& input, Duration limit) {
    auto session = loadIfNeeded(selection);
    if (!session) {
        llamaPolishEngineLogger().error("Generation failed: {}", session.error().message);
        release();
        return std::nullopt;
    }
    // Every job starts from a clean conversation: nothing of an earlier job stays.
    (*session)->setMessages({{"system", systemPrompt}});
    LlamaReplyLimits limits;
    limits.deadline = std::chrono::steady_clock::now() + limit;
    auto answer = (*session)->reply(input, limits);
    if (!answer) {
        llamaPolishEngineLogger().error("Generation failed: {}", answer.error().message);
        release();
        return std::nullopt;
    }
    return trimmed(*answer);
}

void LlamaPolishEngine::generate(std::string systemPrompt, std::string input, Reply reply) {
    executor_.post([this, selection = currentSelection(), systemPrompt = std::move(systemPrompt),
                    input = std::move(input), reply = std::move(reply)] {
        const auto answer = complete(selection, systemPrompt, input, timeout_);
        reply(answer ? cleanModelOutput(*answer) : std::nullopt);
    });
}

void LlamaPolishEngine::generate(ChatMessages messages, Reply reply) {
    if (estimatedChatTokens(messages) > kLocalChatTokenBudget) {
        executor_.post([reply = std::move(reply)] { reply(std::nullopt); });
        return;
    }
    executor_.post([this, selection = currentSelection(), messages = std::move(messages),
                    reply = std::move(reply)] {
        const auto answer = complete(selection, messages.system, messages.user, answerTimeout_);
        reply(answer ? cleanModelOutput(*answer) : std::nullopt);
    });
}

void LlamaPolishEngine::prepare() {
    executor_.post([this, selection = currentSelection()] {
        if (auto session = loadIfNeeded(selection); !session)
            llamaPolishEngineLogger().info("The on-device model was not loaded: {}",
                                           session.error().message);
    });
}

void LlamaPolishEngine::unload(std::function<void()> released) {
    executor_.post([this, released = std::move(released)] {
        if (loadedModelKey_)
            llamaPolishEngineLogger().info("Unloading the local polish model");
        release();
        if (released)
            released();
    });
}

void LlamaPolishEngine::release() {
    session_.reset();
    loadedModelKey_.reset();
}

}  // namespace korvane
