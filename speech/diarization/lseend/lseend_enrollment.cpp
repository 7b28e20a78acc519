// Enrolling a speaker with the LS-EEND diarizer: the audio received so far is processed first;
// then the enrolment audio runs through the model, and the speaker slot with the most activity in
// it (a free slot before a named one) takes the name. The model's recurrent state keeps the voice,
// so the next audio continues from it. When no slot can take the name, or anything fails, the
// stream (model state included) and the timeline go back to where they were.

#include <set>

#include "speech/diarization/lseend/lseend_diarizer.h"
#include "speech/diarization/lseend/lseend_error.h"

namespace korvane::speech {

Result<std::shared_ptr<DiarizerSpeaker>> LSEENDDiarizer::enrollSpeaker(
    std::span<const float> samples, std::optional<double> sourceSampleRate,
    std::optional<std::string> name, bool overwritingAssignedSpeakerName) {
    if (!session_)
        return fail(LSEENDError::make(LSEENDError::Kind::notInitialized).toError());
    auto streamSnapshot = session_->snapshot();
    if (!streamSnapshot)
        return fail(streamSnapshot.error());
    const DiarizerTimelineSnapshot timelineSnapshot = timeline_->snapshot();
    const std::int64_t savedFrames = framesFedToModel_;
    const auto restoreBoth = [&] {
        session_->restore(*streamSnapshot, false);
        (void)timeline_->restore(timelineSnapshot, false);
        framesFedToModel_ = savedFrames;
    };
    auto enrolled = enrolFromSnapshots(samples, sourceSampleRate, name, overwritingAssignedSpeakerName);
    // A failed enrolment leaves the stream and the timeline as they were, errors included.
    if (!enrolled || !*enrolled)
        restoreBoth();
    return enrolled;
}

Result<std::shared_ptr<DiarizerSpeaker>> LSEENDDiarizer::enrolFromSnapshots(
    std::span<const float> samples, std::optional<double> sourceSampleRate,
    const std::optional<std::string>& name, bool overwriting) {
    if (timeline_->hasSegments())
        logger_.warning("Enrolling speaker mid session. The timeline will be reset if successful.");
    session_->flush(true);
    if (auto earlier = runModel(true, nullptr); !earlier)
        return fail(earlier.error());

    // With a name, the slots already named are taken; without one, every known slot.
    std::set<std::int64_t> taken;
    for (const auto& [slot, speaker] : timeline_->speakers()) {
        if (!name || speaker->name())
            taken.insert(slot);
    }

    if (auto queued = session_->addAudio(samples, sourceSampleRate, false); !queued)
        return fail(queued.error());
    session_->flush(true);
    auto update = runModel(false, nullptr);
    if (!update)
        return fail(update.error());
    if (!*update || (*update)->finalizedSegments.empty())
        return std::shared_ptr<DiarizerSpeaker>();

    std::map<std::int64_t, float> scores;
    for (const auto& segment : (*update)->finalizedSegments)
        scores[segment.speakerIndex] += segment.activity * static_cast<float>(segment.endFrame - segment.startFrame);
    // A free slot beats a taken one; among equals the higher score, the earlier on a tie.
    auto chosen = scores.begin();
    for (auto candidate = std::next(scores.begin()); candidate != scores.end(); ++candidate) {
        const bool chosenTaken = taken.contains(chosen->first);
        const bool candidateTaken = taken.contains(candidate->first);
        if ((chosenTaken && !candidateTaken) ||
            (chosenTaken == candidateTaken && candidate->second > chosen->second))
            chosen = candidate;
    }
    if (name && !overwriting && taken.contains(chosen->first))
        return std::shared_ptr<DiarizerSpeaker>();
    auto speaker = timeline_->addSpeaker(name, chosen->first);
    if (!speaker)
        return std::shared_ptr<DiarizerSpeaker>();
    {
        auto held = timeline_->lock();
        timeline_->resetLocked(held, true);
    }
    framesFedToModel_ = 0;
    return speaker;
}

}  // namespace korvane::speech
