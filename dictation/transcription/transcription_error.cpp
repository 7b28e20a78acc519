#include "dictation/transcription/transcription_error.h"

#include "core/localized.h"

namespace korvane {

std::string description(TranscriptionError) {
    return localized("TranscriptionError",
                     "The speech model isn't downloaded yet. Open Settings \u25B8 Dictation \u25B8 "
                     "Speech Model and download it.");
}

Error toError(TranscriptionError error) {
    return Error{kModelNotDownloadedCode, description(error)};
}

bool isModelNotDownloaded(const Error& error) {
    return error.code == kModelNotDownloadedCode;
}

}  // namespace korvane
