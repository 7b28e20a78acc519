#include "dictation/polish/polish_engine_error.h"

#include <array>
#include <string>

#include "core/localized.h"

namespace korvane {
namespace {

struct ErrorText {
    PolishEngineError error;
    std::string_view code;
    const char* message;  // English; looked up with localized() when shown
};

constexpr std::array<ErrorText, 6> kErrorTexts{{
    {PolishEngineError::notConfigured, "polish-not-configured",
     localizable("PolishEngineError", "No LLM server configured. Add one in Settings.")},
    {PolishEngineError::modelNotDownloaded, "polish-model-not-downloaded",
     localizable("PolishEngineError", "Download the on-device model first.")},
    {PolishEngineError::serverUnreachable, "polish-server-unreachable",
     localizable("PolishEngineError", "Can't reach the LLM server. Is it running?")},
    {PolishEngineError::imagesUnsupported, "polish-images-unsupported",
     localizable("PolishEngineError",
                 "The on-device model can't see screenshots. Pick a vision-capable remote model "
                 "for the assistant in Settings.")},
    {PolishEngineError::inputTooLong, "polish-input-too-long", localizable("PolishEngineError", "The text is too long to process.")},
    {PolishEngineError::generationFailed, "polish-generation-failed",
     localizable("PolishEngineError", "On-device processing failed.")},
}};

const ErrorText& textOf(PolishEngineError error) {
    return kErrorTexts[static_cast<std::size_t>(error)];
}

}  // namespace

std::string_view polishEngineErrorCode(PolishEngineError error) {
    return textOf(error).code;
}

std::string polishEngineErrorMessage(PolishEngineError error) {
    return localized("PolishEngineError", textOf(error).message);
}

Error polishEngineError(PolishEngineError error) {
    return Error{std::string(textOf(error).code), polishEngineErrorMessage(error)};
}

std::optional<PolishEngineError> polishEngineErrorCase(const Error& error) {
    for (const auto& entry : kErrorTexts) {
        if (entry.code == error.code)
            return entry.error;
    }
    return std::nullopt;
}

}  // namespace korvane
