#pragma once

// The built-in reader of plain WAV files: a RIFF/WAVE file whose format chunk (plain, or
// extensible with the standard sub-format) names 16-, 24- or 32-bit integer PCM or 32-bit float
// samples packed without padding, followed by a data chunk. It reads straight into the caller's
// buffer and keeps no buffer of its own. Integers are scaled as libsndfile scales them (by 2^-15,
// 2^-23, 2^-31), so both give the same floats; a data chunk that runs past the end of the file is
// read up to the last whole frame there, as libsndfile reads it.

#include <filesystem>
#include <optional>
#include <string>

#include "core/result.h"
#include "speech/audio/internal/audio_file_source.h"

namespace korvane::speech::internal {

// The open file when it is such a WAV file. None when it is anything else (another container or
// encoding, a header this reader does not take as it stands, not a regular file): libsndfile
// reads those. An error when the file cannot be opened or read, or when a WAV file ends before
// its audio data.
Result<std::optional<OpenedAudioFile>, std::string> openWavFile(const std::filesystem::path& path);

}  // namespace korvane::speech::internal
