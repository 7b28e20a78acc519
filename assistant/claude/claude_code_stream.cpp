#include "assistant/claude/claude_code_stream.h"

#include "assistant/claude/claude_code_log.h"
#include "core/logger.h"
#include "dictation/polish/polish_engine_error.h"

namespace korvane {
namespace {

constexpr Duration kSilenceThatMeansNoResponse = std::chrono::seconds(60);

}  // namespace

ClaudeCodeStream::ClaudeCodeStream(const Clock& clock, OnEvent onEvent)
    : clock_(clock), onEvent_(std::move(onEvent)), lastLine_(clock.monotonicNow()) {}

void ClaudeCodeStream::handleLine(const std::string& line) {
    ClaudeCodeEvent event = ClaudeCodeEvent::parse(line);
    bool retryWasPending = false;
    bool textGrew = false;
    {
        std::lock_guard guard(lock_);
        lastLine_ = clock_.monotonicNow();
        if (auto* retry = std::get_if<ClaudeCodeRetry>(&event.value)) {
            pendingRetry_ = *retry;
        } else if (std::holds_alternative<ClaudeCodeEvent::TextDelta>(event.value) ||
                   std::holds_alternative<ClaudeCodeEvent::Tool>(event.value) ||
                   std::holds_alternative<ClaudeCodeResult>(event.value) ||
                   std::holds_alternative<ClaudeCodeEvent::Responding>(event.value)) {
            retryWasPending = pendingRetry_.has_value();
            pendingRetry_.reset();
        }
        if (auto* session = std::get_if<ClaudeCodeEvent::Session>(&event.value))
            session_ = session->id;
        else if (auto* delta = std::get_if<ClaudeCodeEvent::TextDelta>(&event.value)) {
            text_ += delta->text;
            textGrew = true;
        } else if (auto* result = std::get_if<ClaudeCodeResult>(&event.value))
            result_ = *result;
    }

    const auto report = [&](EngineActivityEvent::Kind kind, std::string text) {
        if (onEvent_)
            onEvent_(EngineActivityEvent{kind, std::move(text)});
    };
    if (textGrew) {
        // The event carries the whole answer so far: the stream lends its own text for the call
        // instead of copying it for every delta (the listener copies what it keeps, and the
        // assistant's pacing keeps at most ten a second), so the lock is held across the call.
        std::lock_guard guard(lock_);
        if (onEvent_) {
            EngineActivityEvent lent{EngineActivityEvent::Kind::text, std::move(text_)};
            onEvent_(lent);
            text_ = std::move(lent.text);
        }
    } else if (auto* tool = std::get_if<ClaudeCodeEvent::Tool>(&event.value)) {
        report(EngineActivityEvent::Kind::activity, tool->status);
    } else if (auto* retry = std::get_if<ClaudeCodeRetry>(&event.value)) {
        claudeCodeLogger().info("Claude Code API retry {}/{}: {}, status {}",
                                retry->attempt.value_or(0), retry->maxRetries.value_or(0),
                                rawValue(retry->cause), retry->status.value_or(0));
        report(EngineActivityEvent::Kind::retry, retry->message());
    } else if (std::holds_alternative<ClaudeCodeEvent::Responding>(event.value) &&
               retryWasPending) {
        report(EngineActivityEvent::Kind::retryCleared, {});
    }
}

ClaudeCodeStream::Snapshot ClaudeCodeStream::snapshot() const {
    std::lock_guard guard(lock_);
    return {text_, session_, result_, pendingRetry_, clock_.monotonicNow() - lastLine_};
}

Error ClaudeCodeStream::timeOutError() const {
    const Snapshot state = snapshot();
    if (state.pendingRetry) {
        switch (state.pendingRetry->cause) {
            case ClaudeCodeRetry::Cause::overloaded:
                return polishEngineError(PolishEngineError::claudeCodeOverloaded);
            case ClaudeCodeRetry::Cause::rateLimited:
                return polishEngineError(PolishEngineError::claudeCodeRateLimited);
            case ClaudeCodeRetry::Cause::noResponse:
            case ClaudeCodeRetry::Cause::failed:
                return polishEngineError(PolishEngineError::claudeCodeNotResponding);
        }
    }
    if (state.session && state.silence >= kSilenceThatMeansNoResponse)
        return polishEngineError(PolishEngineError::claudeCodeNotResponding);
    return polishEngineError(PolishEngineError::claudeCodeTimedOut);
}

}  // namespace korvane
