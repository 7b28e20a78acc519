#pragma once

// Audio files read through libsndfile, which is opened (dlopen) the first time a file needs it
// and stays loaded: a program that only reads plain WAV files never maps it or the codec libraries
// it pulls in.

#include <filesystem>
#include <string>

#include "core/result.h"
#include "speech/audio/internal/audio_file_source.h"

namespace korvane::speech::internal {

// The open file, or libsndfile's text for why it cannot be read (or why libsndfile itself could
// not be loaded).
Result<OpenedAudioFile, std::string> openWithLibsndfile(const std::filesystem::path& path);

}  // namespace korvane::speech::internal
