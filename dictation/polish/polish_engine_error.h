#pragma once

// PolishEngineError: why a text engine gave no text. Engines fail with the core Error made by
// polishEngineError(): its code names the case and its message is the user-facing text that the
// passes log and return.

#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"

namespace korvane {

enum class PolishEngineError {
    notConfigured,       // "No LLM server configured. Add one in Settings."
    modelNotDownloaded,  // "Download the on-device model first."
    serverUnreachable,   // "Can't reach the LLM server. Is it running?"
    imagesUnsupported,   // "The on-device model can't see screenshots. ..."
    inputTooLong,        // "The text is too long to process."
    generationFailed,    // "On-device processing failed."
};

std::string_view polishEngineErrorCode(PolishEngineError error);
// The user-facing text in the interface language.
std::string polishEngineErrorMessage(PolishEngineError error);
Error polishEngineError(PolishEngineError error);
// The case an Error was made from, or none for any other error.
std::optional<PolishEngineError> polishEngineErrorCase(const Error& error);

}  // namespace korvane
