#pragma once

// TranscriptionError: the one error the transcribers raise themselves, when an engine cannot start
// for lack of what it needs (model files missing, no audio format offered by the platform
// analyser, samples that cannot be converted to it, a live session finished on an engine that
// never loaded). Errors of the platform or the speech package pass through as they come.

#include <string>

#include "core/result.h"

namespace korvane {

enum class TranscriptionError { modelNotDownloaded };

// The code every transcriber error of this kind carries in the project's Error.
inline constexpr const char* kModelNotDownloadedCode = "transcription.modelNotDownloaded";

// The user-facing text in the interface language: "The speech model isn't downloaded yet. Open
// Settings ▸ Dictation ▸ Speech Model and download it."
std::string description(TranscriptionError error);
Error toError(TranscriptionError error);
// True when `error` is TranscriptionError::modelNotDownloaded.
bool isModelNotDownloaded(const Error& error);

}  // namespace korvane
