#pragma once

// Diarizer: the face the streaming diarizers share (SortformerDiarizer, LSEENDDiarizer), so that a
// caller can switch model families without changing its code. A caller loads a diarizer, feeds it
// mono audio in pieces (converted to the model's rate when given at another) or as a whole
// recording, optionally enrols named speakers, and reads the result from the diarizer's
// DiarizerTimeline: finalized and tentative segments per speaker slot.
//
// Unloaded (isAvailable false) -> loaded and streaming -> finalized (finalizeSession) -> back to
// streaming through reset(), or unloaded through cleanup(). Enrolling restarts diarization: the
// timeline's predictions and segments are cleared and its known speakers stay. Operations that
// need the models fail with the diarizer's own not-initialized error when none is loaded;
// timeline errors pass through unchanged. The timeline is safe to read from any thread while a
// diarizer works; each diarizer says whether its own operations are.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "core/result.h"
#include "speech/diarization/timeline/diarizer_timeline.h"

namespace korvane::speech {

class Diarizer {
public:
    // Called after each chunk of a whole recording: samples processed so far, total samples,
    // chunks processed so far.
    using ProgressCallback =
        std::function<void(std::int64_t processed, std::int64_t total, std::int64_t chunks)>;

    virtual ~Diarizer() = default;

    virtual bool isAvailable() const = 0;
    // Model frames turned into finalized predictions since the last reset.
    virtual std::int64_t numFramesProcessed() const = 0;
    // The model's sample rate, frames per second and speaker slots; none until loaded.
    virtual std::optional<std::int64_t> targetSampleRate() const = 0;
    virtual std::optional<double> modelFrameHz() const = 0;
    virtual std::optional<std::int64_t> numSpeakers() const = 0;
    // Read it after loading: a diarizer may make a new timeline when a model is installed.
    virtual std::shared_ptr<DiarizerTimeline> timeline() const = 0;

    // Appends audio (at targetSampleRate when no source rate is given).
    virtual Result<void> addAudio(std::span<const float> samples,
                                  std::optional<double> sourceSampleRate = std::nullopt) = 0;
    // Runs the model over the buffered audio that is ready and hands the predictions to the
    // timeline; the step's update, or none when no frame was ready.
    virtual Result<std::optional<DiarizerTimelineUpdate>> process() = 0;
    virtual Result<std::optional<DiarizerTimelineUpdate>> process(
        std::span<const float> samples, std::optional<double> sourceSampleRate = std::nullopt) = 0;
    // A whole recording from a reset: enrolled speakers are kept when asked, or when absent only
    // if the diarizer holds no results yet; finalized when asked.
    virtual Result<std::shared_ptr<DiarizerTimeline>> processComplete(
        std::span<const float> samples, std::optional<double> sourceSampleRate,
        std::optional<bool> keepingEnrolledSpeakers, bool finalizeOnCompletion,
        const ProgressCallback& progress = {}) = 0;
    // The same for an audio file, read and converted to targetSampleRate mono.
    virtual Result<std::shared_ptr<DiarizerTimeline>> processComplete(
        const std::filesystem::path& audioFile, std::optional<bool> keepingEnrolledSpeakers,
        bool finalizeOnCompletion, const ProgressCallback& progress = {}) = 0;
    // A new stream; the timeline drops all speakers.
    virtual void reset() = 0;
    // Releases the models; isAvailable becomes false.
    virtual void cleanup() = 0;
    // Names the speaker heard in the audio (a slot already carrying another name is taken over
    // only when overwriting is allowed); null when nothing was enrolled.
    virtual Result<std::shared_ptr<DiarizerSpeaker>> enrollSpeaker(
        std::span<const float> samples, std::optional<double> sourceSampleRate,
        std::optional<std::string> name, bool overwritingAssignedSpeakerName) = 0;
    // Ends the stream: the remaining audio is processed and the timeline finalized; the last
    // step's update, or none when nothing was left or the stream was finalized already.
    virtual Result<std::optional<DiarizerTimelineUpdate>> finalizeSession() = 0;
};

}  // namespace korvane::speech
