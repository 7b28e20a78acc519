#include "dictation/polish/polish_engine_error.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <string>

#include "core/format/plural_text.h"
#include "core/localized.h"

namespace korvane {
namespace {

struct ErrorText {
    PolishEngineError error;
    std::string_view code;
    const char* message;  // English; looked up with localized() when shown
};

// In the order of the enumeration.
constexpr std::array<ErrorText, 23> kErrorTexts{{
    {PolishEngineError::localNetworkUnreachable, "polish-local-network-unreachable",
     localizable("PolishEngineError",
                 "Can't reach {} on your local network. If it's running, check that the "
                 "firewall on this computer lets Korvane reach it.")},
    {PolishEngineError::httpStatus, "polish-http-status",
     localizable("PolishEngineError", "The LLM server returned an error ({}).")},
    {PolishEngineError::contextOverflow, "polish-context-overflow",
     localizable("PolishEngineError",
                 "This conversation is longer than the model's context window. Set the window for "
                 "it in Settings ▸ Engine Models, or pick a model with more.")},
    {PolishEngineError::underlying, "polish-underlying", ""},
    {PolishEngineError::notConfigured, "polish-not-configured",
     localizable("PolishEngineError", "No LLM server configured. Add one in Settings.")},
    {PolishEngineError::modelNotDownloaded, "polish-model-not-downloaded",
     localizable("PolishEngineError", "Download the on-device model first.")},
    {PolishEngineError::serverUnreachable, "polish-server-unreachable",
     localizable("PolishEngineError", "Can't reach the LLM server. Is it running?")},
    {PolishEngineError::timedOut, "polish-timed-out",
     localizable("PolishEngineError", "The LLM server didn't respond in time.")},
    {PolishEngineError::unauthorized, "polish-unauthorized",
     localizable("PolishEngineError", "The LLM server rejected the API key.")},
    {PolishEngineError::modelNotAvailable, "polish-model-not-available",
     localizable("PolishEngineError", "The selected model isn't available on the server.")},
    {PolishEngineError::emptyResponse, "polish-empty-response",
     localizable("PolishEngineError", "The LLM server returned an empty response.")},
    {PolishEngineError::reasoningExhaustedTokens, "polish-reasoning-exhausted-tokens",
     localizable("PolishEngineError",
                 "The model spent all its tokens thinking. Try disabling reasoning or use another "
                 "model.")},
    {PolishEngineError::imagesUnsupported, "polish-images-unsupported",
     localizable("PolishEngineError",
                 "The on-device model can't see screenshots. Pick a vision-capable remote model "
                 "for the assistant in Settings.")},
    {PolishEngineError::inputTooLong, "polish-input-too-long",
     localizable("PolishEngineError", "The text is too long to process.")},
    {PolishEngineError::generationFailed, "polish-generation-failed",
     localizable("PolishEngineError", "On-device processing failed.")},
    {PolishEngineError::claudeCodeMissing, "polish-claude-code-missing",
     localizable("PolishEngineError",
                 "Claude Code isn't installed. Install it, then set it up in Settings ▸ Engine "
                 "Models.")},
    {PolishEngineError::claudeCodeSignInRequired, "polish-claude-code-sign-in-required",
     localizable("PolishEngineError",
                 "Claude Code isn't signed in. Open Terminal, run “claude”, and sign in once.")},
    {PolishEngineError::claudeCodeFolderMissing, "polish-claude-code-folder-missing",
     localizable("PolishEngineError",
                 "The folder this model reads no longer exists. Pick it again in Settings ▸ "
                 "Engine Models.")},
    {PolishEngineError::claudeCodeNotResponding, "polish-claude-code-not-responding",
     localizable("PolishEngineError", "Claude isn't responding right now. Try again in a moment.")},
    {PolishEngineError::claudeCodeOverloaded, "polish-claude-code-overloaded",
     localizable("PolishEngineError", "Claude is overloaded right now. Try again in a moment.")},
    {PolishEngineError::claudeCodeRateLimited, "polish-claude-code-rate-limited",
     localizable("PolishEngineError", "Claude is rate-limited right now. Try again shortly.")},
    {PolishEngineError::claudeCodeTimedOut, "polish-claude-code-timed-out",
     localizable("PolishEngineError", "Claude didn't finish in time. Try again.")},
    {PolishEngineError::streamedReply, "polish-streamed-reply",
     localizable("PolishEngineError",
                 "The LLM server sent its reply as a stream, which Korvane can't read. Turn "
                 "streaming off for this model on the server.")},
}};

// The code of a contextOverflow error with a known window: the case's code, ":", the window.
constexpr char kValueSeparator = ':';

const ErrorText& textOf(PolishEngineError error) {
    return kErrorTexts[static_cast<std::size_t>(error)];
}

Error withValue(PolishEngineError error, const char* message, std::string_view value) {
    return Error{std::string(textOf(error).code),
                 fmt::format(fmt::runtime(localized("PolishEngineError", message)), value)};
}

}  // namespace

std::string_view polishEngineErrorCode(PolishEngineError error) {
    return textOf(error).code;
}

std::string polishEngineErrorMessage(PolishEngineError error) {
    const char* message = textOf(error).message;
    if (*message == '\0')
        return {};
    const std::string text = localized("PolishEngineError", message);
    // The texts with a placeholder show it empty when asked without their value.
    return fmt::format(fmt::runtime(text), "");
}

Error polishEngineError(PolishEngineError error) {
    return Error{std::string(textOf(error).code), polishEngineErrorMessage(error)};
}

Error localNetworkUnreachableError(std::string_view host) {
    return withValue(PolishEngineError::localNetworkUnreachable,
                     textOf(PolishEngineError::localNetworkUnreachable).message, host);
}

Error httpStatusError(std::int64_t status) {
    return withValue(PolishEngineError::httpStatus, textOf(PolishEngineError::httpStatus).message,
                     std::to_string(status));
}

Error contextOverflowError(std::optional<std::int64_t> limit) {
    if (!limit)
        return polishEngineError(PolishEngineError::contextOverflow);
    Error error{std::string(textOf(PolishEngineError::contextOverflow).code),
                pluralText(localized("PolishEngineError",
                                     "This conversation is longer than the model's context window "
                                     "({count, plural, one {# token} other {# tokens}}). Set a "
                                     "larger window for it in Settings ▸ Engine Models, or pick a "
                                     "model with more."),
                           *limit)};
    error.code += kValueSeparator + std::to_string(*limit);
    return error;
}

Error underlyingError(std::string message) {
    return Error{std::string(textOf(PolishEngineError::underlying).code), std::move(message)};
}

std::optional<PolishEngineError> polishEngineErrorCase(const Error& error) {
    const std::string_view code =
        std::string_view(error.code).substr(0, error.code.find(kValueSeparator));
    for (const auto& entry : kErrorTexts) {
        if (entry.code == code)
            return entry.error;
    }
    return std::nullopt;
}

std::optional<std::int64_t> contextOverflowLimit(const Error& error) {
    if (polishEngineErrorCase(error) != PolishEngineError::contextOverflow)
        return std::nullopt;
    const auto separator = error.code.find(kValueSeparator);
    if (separator == std::string::npos)
        return std::nullopt;
    std::int64_t limit = 0;
    const char* first = error.code.data() + separator + 1;
    const char* last = error.code.data() + error.code.size();
    const auto [end, failure] = std::from_chars(first, last, limit);
    if (failure != std::errc() || end != last)
        return std::nullopt;
    return limit;
}

}  // namespace korvane
