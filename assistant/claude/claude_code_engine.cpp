#include "assistant/claude/claude_code_engine.h"

#include <fmt/core.h>

#include <thread>

#include "assistant/claude/claude_code_attachments.h"
#include "assistant/claude/claude_code_failure.h"
#include "assistant/claude/claude_code_log.h"
#include "assistant/claude/claude_code_lookup.h"
#include "assistant/claude/claude_code_stream.h"
#include "core/logger.h"
#include "core/text/text_characters.h"
#include "dictation/polish/polish_engine_error.h"
#include "dictation/polish/polish_prompts.h"
#include "dictation/translation/translation_prompt.h"
#include "platform/system/child_process.h"
#include "settings/engines/remote_model.h"

namespace korvane {
namespace {

constexpr const char* kPrintInstruction =
    "The input to respond to is provided on standard input. Follow the assistant instructions "
    "appended to your system prompt, and reply with the answer only.";
constexpr const char* kAllowedTools =
    "Read,Glob,Grep,WebSearch,WebFetch,Bash(git log *),Bash(git diff *),Bash(git status *),"
    "Bash(git show *)";
constexpr Duration kShortestLimit = std::chrono::seconds(300);

std::string secondsText(Duration elapsed) {
    const double seconds = std::chrono::duration<double>(elapsed).count();
    return fmt::format("{:.1f}s", seconds);
}

std::vector<std::string> pictureBytes(const std::vector<EngineImage>& images) {
    std::vector<std::string> bytes;
    bytes.reserve(images.size());
    for (const auto& image : images)
        bytes.push_back(image.bytes);
    return bytes;
}

}  // namespace

ClaudeCodeEngine::ClaudeCodeEngine(ClaudeCodeConfig config, Duration timeout,
                                   ClaudeCodeServices services)
    : config_(std::move(config)), timeout_(timeout), services_(std::move(services)) {}

std::vector<std::string> ClaudeCodeEngine::arguments(const std::string& system,
                                                     const std::vector<std::string>& directories,
                                                     const std::optional<std::string>& resume,
                                                     const ClaudeCodeConfig& config) {
    std::string allowed = kAllowedTools;
    for (const auto& id : config.allowedConnectorToolIDs())
        allowed += "," + id;
    std::vector<std::string> arguments{
        "-p",
        kPrintInstruction,
        "--model",
        std::string(rawValue(config.model)),
        "--effort",
        std::string(rawValue(config.effort)),
        "--output-format",
        "stream-json",
        "--verbose",
        "--include-partial-messages",
        "--max-turns",
        std::to_string(std::max<std::int64_t>(config.maxTurns, 1)),
        "--allowedTools",
        allowed,
        "--permission-mode",
        "dontAsk",
    };
    if (resume && !resume->empty()) {
        arguments.insert(arguments.end(), {"--resume", *resume});
    } else {
        arguments.insert(arguments.end(), {"--append-system-prompt", system});
    }
    for (const auto* list : {&config.additionalFolders, &directories}) {
        for (const auto& folder : *list) {
            if (!folder.empty())
                arguments.insert(arguments.end(), {"--add-dir", folder});
        }
    }
    return arguments;
}

Result<ClaudeCodeAnswer> ClaudeCodeEngine::run(const std::string& system, const std::string& prompt,
                                               const std::vector<std::string>& pictures,
                                               const std::optional<std::string>& resume,
                                               const StreamingEngine::OnEvent& onEvent,
                                               const CancellationToken& cancellation) const {
    const ClaudeCodeLookup lookup(*services_.processes, services_.home);
    const auto binary = lookup.resolveBinary(config_.binaryPath);
    if (!binary)
        return fail(polishEngineError(PolishEngineError::claudeCodeMissing));
    if (!config_.hasValidFolder())
        return fail(polishEngineError(PolishEngineError::claudeCodeFolderMissing));

    ClaudeCodeAttachments attachments;
    if (!pictures.empty()) {
        if (!services_.temporaryFolder)
            return fail("io-error", "No private folder for screenshots.");
        auto folder = services_.temporaryFolder();
        if (!folder)
            return fail(folder.error());
        auto written = ClaudeCodeAttachments::write(pictures, *folder);
        if (!written)
            return fail(written.error());
        attachments = std::move(*written);
    }

    const Clock& clock = services_.clock ? *services_.clock : systemClock();
    const MonotonicTime started = clock.monotonicNow();
    ClaudeCodeStream stream(clock, onEvent);
    ClaudeCodeRunRequest request;
    request.binary = *binary;
    request.arguments = arguments(system, attachments.directories, resume, config_);
    request.workingDirectory = std::filesystem::path(config_.folder);
    request.input = prompt + attachments.promptSuffix;
    request.timeout = timeout_;
    request.onLine = [&stream](const std::string& line) { stream.handleLine(line); };

    const ClaudeCodeProcess process(*services_.processes, services_.home);
    const auto output = process.run(request, cancellation);
    auto answer = finish(output, stream, started, resume.has_value());
    attachments.remove();
    return answer;
}

Result<ClaudeCodeAnswer> ClaudeCodeEngine::finish(const Result<ClaudeCodeProcessOutput>& output,
                                                  const ClaudeCodeStream& stream,
                                                  MonotonicTime started, bool resumed) const {
    const std::string modelID(rawValue(config_.model));
    if (!output) {
        if (polishEngineErrorCase(output.error()) != PolishEngineError::timedOut)
            return fail(output.error());
        const auto state = stream.snapshot();
        claudeCodeLogger().error(
            "Claude Code {} hit its {} s limit; silent for {} s, session {}, retry pending: {}",
            modelID, std::chrono::duration_cast<std::chrono::seconds>(timeout_).count(),
            std::chrono::duration_cast<std::chrono::seconds>(state.silence).count(),
            state.session.has_value(),
            state.pendingRetry ? rawValue(state.pendingRetry->cause) : "none");
        return fail(stream.timeOutError());
    }
    if (output->status != 0) {
        Error error =
            classifyClaudeFailure(claudeFailureText(output->standardOutput, output->standardError));
        // The error's text may be the tool's last output line, which can quote the prompt or a
        // header it sent: logged as private text, after the exit status and the classification.
        claudeCodeLogger().error("Claude Code {} failed with exit status {} ({}): {}", modelID,
                                 output->status, error.code, privateValue(error.message));
        return fail(std::move(error));
    }

    const auto state = stream.snapshot();
    auto result = state.result;
    if (!result)
        result = ClaudeCodeResult::last(output->standardOutput);
    if (!result)
        return fail(polishEngineError(PolishEngineError::emptyResponse));
    if (result->isError)
        return fail(classifyClaudeFailure(result->text.value_or(output->standardError)));

    const std::string text(trimmed(result->text.value_or(state.text), CharacterClass::WhiteSpace));
    if (text.empty())
        return fail(polishEngineError(PolishEngineError::emptyResponse));
    const Clock& clock = services_.clock ? *services_.clock : systemClock();
    claudeCodeLogger().info("Claude Code {} answered in {} ({} chars, resumed {}, cost {})",
                            modelID, secondsText(clock.monotonicNow() - started),
                            characterCount(text), resumed, result->totalCostUSD.value_or(0.0));
    return ClaudeCodeAnswer{text, result->sessionID ? result->sessionID : state.session};
}

void ClaudeCodeEngine::startRun(std::string system, std::string prompt,
                                std::vector<std::string> pictures,
                                std::optional<std::string> resume, OnEvent onEvent,
                                std::function<void(Result<ClaudeCodeAnswer>)> finished) {
    // The engine may be dropped once `done` ran, so the run keeps its own copy.
    auto engine = std::make_shared<ClaudeCodeEngine>(config_, timeout_, services_);
    std::thread([engine, system = std::move(system), prompt = std::move(prompt),
                 pictures = std::move(pictures), resume = std::move(resume),
                 onEvent = std::move(onEvent), finished = std::move(finished)]() mutable {
        auto answer = engine->run(system, prompt, pictures, resume, onEvent);
        engine->services_.mainQueue->post(
            [finished = std::move(finished), answer = std::move(answer)]() mutable {
                finished(std::move(answer));
            });
    }).detach();
}

void ClaudeCodeEngine::textJob(std::string system, std::string text, Done done) {
    if (characterCount(text) > kInputLimit) {
        done(fail(polishEngineError(PolishEngineError::inputTooLong)));
        return;
    }
    complete({std::move(system), std::move(text)}, std::move(done));
}

void ClaudeCodeEngine::polish(std::string text, Done done) {
    textJob(std::string(dictationCleanupPrompt()), std::move(text), std::move(done));
}

void ClaudeCodeEngine::translate(std::string text, std::string languageName, Done done) {
    textJob(translationSystemPrompt(languageName), std::move(text), std::move(done));
}

void ClaudeCodeEngine::correct(std::string text, Done done) {
    textJob(std::string(selectionCleanupPrompt()), std::move(text), std::move(done));
}

void ClaudeCodeEngine::complete(ChatMessages messages, Done done) {
    complete(std::move(messages), {}, std::move(done));
}

void ClaudeCodeEngine::complete(ChatMessages messages, std::vector<EngineImage> images, Done done) {
    startRun(std::move(messages.system), std::move(messages.user), pictureBytes(images),
             std::nullopt, {}, [done = std::move(done)](Result<ClaudeCodeAnswer> answer) {
                 if (!answer)
                     done(fail(answer.error()));
                 else
                     done(std::move(answer->text));
             });
}

void ClaudeCodeEngine::stream(ChatMessages messages, std::vector<EngineImage> images,
                              std::optional<std::string> resume, OnEvent onEvent, StreamDone done) {
    startRun(std::move(messages.system), std::move(messages.user), pictureBytes(images),
             std::move(resume), std::move(onEvent),
             [done = std::move(done)](Result<ClaudeCodeAnswer> answer) {
                 if (!answer)
                     done(fail(answer.error()));
                 else
                     done(StreamedReply{std::move(answer->text), std::move(answer->sessionID)});
             });
}

std::function<std::shared_ptr<TextPolishEngine>(const RemoteModel&, Duration)>
claudeCodeEngineMaker(ClaudeCodeServices services) {
    return [services = std::move(services)](const RemoteModel& model,
                                            Duration timeout) -> std::shared_ptr<TextPolishEngine> {
        auto config = ClaudeCodeConfig::of(model);
        if (!config)
            return nullptr;
        return std::make_shared<ClaudeCodeEngine>(std::move(*config),
                                                  std::max(timeout, kShortestLimit), services);
    };
}

}  // namespace korvane
