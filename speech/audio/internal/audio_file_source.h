#pragma once

// AudioFileSource: one open audio file, read from its start as interleaved 32-bit floats. The
// two kinds behind AudioFileReader (the built-in WAV reader and libsndfile) implement it. One
// instance serves one thread.

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "core/result.h"
#include "speech/audio/audio_file_reader.h"

namespace korvane::speech::internal {

class AudioFileSource {
public:
    virtual ~AudioFileSource() = default;

    // Reads the next whole frames into `interleaved` (its size a multiple of the channel count)
    // and returns how many; 0 at the end of the file. The error's text is the reader's own.
    virtual Result<std::size_t, std::string> read(std::span<float> interleaved) = 0;
};

struct OpenedAudioFile {
    std::unique_ptr<AudioFileSource> source;
    AudioFileFacts facts;
};

}  // namespace korvane::speech::internal
