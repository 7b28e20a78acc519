#pragma once

// AudioFileReader: reads an audio file from its start as interleaved 32-bit float frames, a block
// at a time, with integer samples scaled to [-1, 1). Plain WAV files (16-, 24- or 32-bit integer
// or 32-bit float samples) are read by a small built-in reader; every other file goes to
// libsndfile, which is loaded the first time such a file is opened, so that reading a WAV file
// maps none of libsndfile's codec libraries (FLAC, Vorbis, Opus, MP3: about 1 MB resident). Both
// read the same samples from the same file.
//
// One instance serves one thread. Failures are the reader's text (for example "No such file or
// directory"), fit to follow "Could not read the audio file: ".

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "core/result.h"

namespace korvane::speech {

namespace internal {
class AudioFileSource;
}

// What a file's header says.
struct AudioFileFacts {
    int channels = 0;
    int sampleRate = 0;
    // A claim of the header: a file that was cut short ends sooner.
    std::int64_t frames = 0;
};

class AudioFileReader {
public:
    static Result<AudioFileReader, std::string> open(const std::filesystem::path& path);

    AudioFileReader(AudioFileReader&&) noexcept;
    AudioFileReader& operator=(AudioFileReader&&) noexcept;
    ~AudioFileReader();

    const AudioFileFacts& facts() const { return facts_; }

    // Reads the next whole frames into `interleaved` (room for size / channels frames) and
    // returns how many; 0 at the end of the file.
    Result<std::size_t, std::string> read(std::span<float> interleaved);

    // Whether the file is read through libsndfile rather than the built-in WAV reader.
    bool readsWithLibsndfileForTest() const { return throughLibsndfile_; }

private:
    AudioFileReader(std::unique_ptr<internal::AudioFileSource> source, AudioFileFacts facts,
                    bool throughLibsndfile);

    std::unique_ptr<internal::AudioFileSource> source_;
    AudioFileFacts facts_;
    bool throughLibsndfile_ = false;
};

}  // namespace korvane::speech
