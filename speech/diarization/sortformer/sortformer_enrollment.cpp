// Enrolling a speaker with the Sortformer diarizer: the enrolment audio plays through the model as
// the start of a stream, so that the voice enters the FIFO and the speaker cache; the slot the
// model gives the most speech is named in the timeline; then everything but the streaming state
// is rewound. Later audio of the same voice lights up the same slot, which carries the name.

#include <fmt/core.h>

#include <set>

#include "speech/diarization/sortformer/sortformer_diarizer.h"
#include "speech/diarization/sortformer/sortformer_error.h"

namespace korvane::speech {

namespace {

std::string enrolmentNamePart(const std::optional<std::string>& name) {
    return name ? "named '" + *name + "'" : "(no name)";
}

}  // namespace

Result<std::shared_ptr<DiarizerSpeaker>> SortformerDiarizer::enrollSpeaker(
    std::span<const float> samples, std::optional<double> sourceSampleRate,
    std::optional<std::string> name, bool overwritingAssignedSpeakerName) {
    if (samples.empty()) {
        logger_.warning("Failed to enroll speaker {} because no speech detected",
                        privateValue(enrolmentNamePart(name)));
        return std::shared_ptr<DiarizerSpeaker>();
    }
    auto audio = resampled(samples, sourceSampleRate);
    if (!audio)
        return fail(audio.error());
    std::lock_guard guard(mutex_);
    return enrollLocked(*audio, name, overwritingAssignedSpeakerName);
}

Result<std::shared_ptr<DiarizerSpeaker>> SortformerDiarizer::enrollLocked(
    std::span<const float> samples, const std::optional<std::string>& name, bool overwriting) {
    if (!models_)
        return fail(SortformerError::make(SortformerError::Kind::notInitialized).toError());
    const std::string namePart = enrolmentNamePart(name);
    if (timeline_->hasSegments())
        logger_.warning("Trying to enroll a speaker while timeline has segments; timeline will be reset");
    std::set<std::int64_t> known;
    {
        auto held = timeline_->lock();
        timeline_->resetLocked(held, true);
    }
    for (const auto& [slot, speaker] : timeline_->speakers())
        known.insert(slot);

    features_.reset();
    diarizerChunkIndex_ = 0;
    features_.append(samples);
    features_.close();

    // Rewinds the buffers and counters; the streaming state keeps the enrolment audio.
    const auto rewind = [&] {
        features_.reset();
        diarizerChunkIndex_ = 0;
        numFramesProcessed_ = 0;
    };
    const auto keepKnown = [&] {
        timeline_->reset([&](const DiarizerSpeaker& speaker) { return known.contains(speaker.index()); });
    };

    std::map<std::int64_t, std::int64_t> totals;
    std::optional<DiarizerTimelineUpdate> last;
    bool first = true;
    for (;;) {
        auto update = processLocked();
        if (!update) {
            rewind();
            return fail(update.error());
        }
        if (!*update)
            break;
        for (const auto& segment : (*update)->finalizedSegments)
            totals[segment.speakerIndex] += segment.endFrame - segment.startFrame;
        last = std::move(*update);
        first = false;
    }
    if (first) {
        const float needed = config_.frameDurationSeconds() *
                             static_cast<float>(config_.chunkLen + config_.chunkRightContext);
        logger_.warning("Failed to enroll speaker {}: not enough audio was provided. Please provide at "
                        "least {:.2f} seconds of speech.",
                        privateValue(namePart), needed);
        rewind();
        return std::shared_ptr<DiarizerSpeaker>();
    }
    for (const auto& segment : last->tentativeSegments)
        totals[segment.speakerIndex] += segment.endFrame - segment.startFrame;

    // Slots in increasing order; the first of equal totals wins.
    std::optional<std::int64_t> chosen;
    std::int64_t best = 0;
    for (const auto& [slot, frames] : totals) {
        if (!chosen || frames > best) {
            chosen = slot;
            best = frames;
        }
    }
    std::shared_ptr<DiarizerSpeaker> enrolled;
    if (!chosen || best < 1) {
        logger_.warning("Failed to enroll speaker {} because no speech detected", privateValue(namePart));
    } else {
        const auto speakers = timeline_->speakers();
        const auto existing = speakers.find(*chosen);
        const auto existingName = existing != speakers.end() ? existing->second->name() : std::nullopt;
        if (existingName && !overwriting) {
            logger_.warning("Failed to enroll speaker {}: diarizer matched existing speaker '{}' at "
                            "index {} and overwritingAssignedSpeakerName=false",
                            privateValue(namePart), privateValue(*existingName), *chosen);
            keepKnown();
            rewind();
            return std::shared_ptr<DiarizerSpeaker>();
        }
        if (existingName) {
            logger_.warning("Newly-enrolled speaker {} will overwrite the old one named {} at index {}",
                            privateValue(namePart), privateValue(*existingName), *chosen);
        }
        enrolled = timeline_->addSpeaker(name, *chosen);
        if (enrolled)
            known.insert(*chosen);
    }
    keepKnown();
    if (enrolled) {
        logger_.info("Enrolled speaker {} with {} samples ({:.1f}s), spkcache={}, fifo={}",
                     privateValue(namePart), samples.size(),
                     static_cast<double>(samples.size()) / SortformerConfig::sampleRate,
                     state_.spkcacheLength, state_.fifoLength);
    }
    rewind();
    return enrolled;
}

}  // namespace korvane::speech
