#pragma once

// AudioSourceFactory: makes disk-backed sample sources. An audio file (anything libsndfile reads)
// is converted block by block (16384 input frames) to mono float samples at a target rate, written
// to a temporary file as it goes, and the finished file is mapped, so memory stays bounded by one
// block whatever the file's length.
//
// The temporary file is named "tamberlune-streaming-<UUID>.raw" and lives in the private per-user
// folder (temporaryDirectory()): created exclusively with mode 0600, removed again on any failure.
// On success the caller owns it and removes it with DiskBackedAudioSampleSource::cleanup().
// Runs on the caller's thread and blocks it for the whole conversion.

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/result.h"
#include "speech/app_logger.h"
#include "speech/audio/audio_sample_source.h"

namespace korvane::speech {

struct AudioSourceError {
    // processingFailed, the only case.
    std::string message;

    bool operator==(const AudioSourceError&) const = default;
    // "Processing failed: " followed by the message.
    std::string description() const { return "Processing failed: " + message; }
    Error toError() const { return Error{"audio-source", description()}; }
};

struct DiskBackedSource {
    DiskBackedAudioSampleSource source;
    // Seconds the whole operation took.
    double seconds = 0.0;
};

class AudioSourceFactory {
public:
    explicit AudioSourceFactory(std::string category = "AudioSourceFactory");

    Result<DiskBackedSource, AudioSourceError> makeDiskBackedSource(
        const std::filesystem::path& audioFile, std::int64_t targetSampleRate) const;

    // The private folder for temporary sample files: the platform's folder for temporary user
    // content (platform::Paths::temporaryContentFolder() of the installed speech environment),
    // mode 0700, refused when it belongs to someone else or is open to others.
    static Result<std::filesystem::path, AudioSourceError> temporaryDirectory();

private:
    AppLogger logger_;
};

}  // namespace korvane::speech
