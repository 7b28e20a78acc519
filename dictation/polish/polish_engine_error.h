#pragma once

// PolishEngineError: why a text engine gave no text. Engines fail with the core Error made by
// polishEngineError() (or, for the four cases that carry a value, by the function named after the
// case): its code names the case and its message is the user-facing text, in the interface
// language, that callers show as it is. Two errors are equal when case and value are equal. A
// contextOverflow error with a known window carries it after the code's ":" (read it with
// contextOverflowLimit()), so a caller can correct its budget without reading the message.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"

namespace korvane {

enum class PolishEngineError {
    // Cases with a value: made by the functions below.
    localNetworkUnreachable,  // a host on the local network could not be reached
    httpStatus,               // "The LLM server returned an error (%lld)."
    contextOverflow,          // longer than the model's context window (with the window, if known)
    underlying,               // any other failure: its message, unchanged and not localized
    // Cases without a value: made by polishEngineError().
    notConfigured,       // "No LLM server configured. Add one in Settings."
    modelNotDownloaded,  // "Download the on-device model first."
    serverUnreachable,   // "Can't reach the LLM server. Is it running?"
    timedOut,            // "The LLM server didn't respond in time."
    unauthorized,        // "The LLM server rejected the API key."
    modelNotAvailable,   // "The selected model isn't available on the server."
    emptyResponse,       // "The LLM server returned an empty response."
    reasoningExhaustedTokens,
    imagesUnsupported,  // "The on-device model can't see screenshots. ..."
    inputTooLong,       // "The text is too long to process."
    generationFailed,   // "On-device processing failed."
    claudeCodeMissing,
    claudeCodeSignInRequired,
    claudeCodeFolderMissing,
    claudeCodeNotResponding,
    claudeCodeOverloaded,
    claudeCodeRateLimited,
    claudeCodeTimedOut,
    streamedReply,  // the server streamed its reply though one whole reply was asked for
};

std::string_view polishEngineErrorCode(PolishEngineError error);
// The user-facing text of a case without a value, in the interface language.
std::string polishEngineErrorMessage(PolishEngineError error);
// A case without a value; a case with one gets its text with an empty value (use the functions
// below instead).
Error polishEngineError(PolishEngineError error);

Error localNetworkUnreachableError(std::string_view host);
Error httpStatusError(std::int64_t status);
// `limit`: the model's context window in tokens, when known.
Error contextOverflowError(std::optional<std::int64_t> limit);
Error underlyingError(std::string message);

// The case an Error was made from, or none for any other error.
std::optional<PolishEngineError> polishEngineErrorCase(const Error& error);

// The context window a contextOverflow error reported; none when it reported none, or for any
// other error.
std::optional<std::int64_t> contextOverflowLimit(const Error& error);

}  // namespace korvane
