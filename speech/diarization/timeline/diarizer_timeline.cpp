#include "speech/diarization/timeline/diarizer_timeline.h"

#include <fmt/core.h>

#include <cassert>
#include <limits>

#include "speech/diarization/timeline/diarizer_timeline_error.h"

namespace korvane::speech {

namespace {

constexpr float kTimelineNaN = std::numeric_limits<float>::quiet_NaN();

std::int64_t timelineRows(std::size_t values, std::int64_t speakers) {
    return static_cast<std::int64_t>(values) / speakers;
}

}  // namespace

DiarizerTimeline::DiarizerTimeline(const DiarizerTimelineConfig& config, ConstructionKey)
    : config_(config), scratches_(static_cast<std::size_t>(config.numSpeakers)) {}

Result<std::shared_ptr<DiarizerTimeline>> DiarizerTimeline::create(
    const DiarizerTimelineConfig& config) {
    if (config.numSpeakers < 1) {
        return fail(DiarizerTimelineError::invalidConfiguration(
                        fmt::format("{} speaker slots; a timeline needs at least one",
                                    config.numSpeakers))
                        .toError());
    }
    return std::make_shared<DiarizerTimeline>(config, ConstructionKey());
}

Result<std::shared_ptr<DiarizerTimeline>> DiarizerTimeline::create(
    const DiarizerTimelineConfig& config, const DiarizerTimelineSnapshot& snapshot) {
    auto made = create(config);
    if (!made)
        return made;
    auto& timeline = **made;
    if (auto checked = timeline.checkSnapshot(snapshot); !checked)
        return fail(checked.error());
    timeline.restoreStateLocked(snapshot);
    if (config.storeSegments) {
        for (const auto& [slot, saved] : snapshot.speakers)
            timeline.speakers_.emplace(slot, std::make_shared<DiarizerSpeaker>(saved));
    }
    return made;
}

Result<std::shared_ptr<DiarizerTimeline>> DiarizerTimeline::create(
    const DiarizerConfiguredTimelineSnapshot& configured) {
    return create(configured.config, configured.snapshot);
}

Result<std::shared_ptr<DiarizerTimeline>> DiarizerTimeline::create(
    const DiarizerTimelineConfig& config, std::vector<float> finalized,
    std::vector<float> tentative, bool finalize) {
    auto made = create(config);
    if (!made)
        return made;
    auto replaced = (*made)->replacePredictions(std::move(finalized), std::move(tentative), false,
                                                finalize);
    if (!replaced)
        return fail(replaced.error());
    return made;
}

DiarizerTimeline::Lock DiarizerTimeline::lock() const {
    return Lock(mutex_);
}

void DiarizerTimeline::checkHeld(const Lock& held) const {
    assert(held.owns_lock() && held.mutex() == &mutex_);
    (void)held;
}

std::vector<float> DiarizerTimeline::finalizedPredictions() const {
    std::lock_guard guard(mutex_);
    return finalizedPredictions_;
}

std::vector<float> DiarizerTimeline::tentativePredictions() const {
    std::lock_guard guard(mutex_);
    return tentativePredictions_;
}

std::int64_t DiarizerTimeline::numFinalizedFrames() const {
    std::lock_guard guard(mutex_);
    return finalizedCursorFrame_;
}

std::int64_t DiarizerTimeline::numTentativeFrames() const {
    std::lock_guard guard(mutex_);
    return timelineRows(tentativePredictions_.size(), config_.numSpeakers);
}

std::int64_t DiarizerTimeline::numFrames() const {
    std::lock_guard guard(mutex_);
    return finalizedCursorFrame_ + timelineRows(tentativePredictions_.size(), config_.numSpeakers);
}

DiarizerTimeline::Speakers DiarizerTimeline::speakers() const {
    std::lock_guard guard(mutex_);
    return speakers_;
}

bool DiarizerTimeline::hasSegments() const {
    std::lock_guard guard(mutex_);
    for (const auto& [slot, speaker] : speakers_) {
        if (speaker->hasSegments())
            return true;
    }
    return false;
}

float DiarizerTimeline::finalizedDurationSeconds() const {
    return static_cast<float>(numFinalizedFrames()) * config_.frameDurationSeconds;
}

float DiarizerTimeline::tentativeDurationSeconds() const {
    return static_cast<float>(numTentativeFrames()) * config_.frameDurationSeconds;
}

float DiarizerTimeline::durationSeconds() const {
    return static_cast<float>(numFrames()) * config_.frameDurationSeconds;
}

Result<void> DiarizerTimeline::validate(std::span<const float> finalized,
                                        std::span<const float> tentative) const {
    const std::int64_t n = config_.numSpeakers;
    const auto finalizedCount = static_cast<std::int64_t>(finalized.size());
    const auto tentativeCount = static_cast<std::int64_t>(tentative.size());
    if (n <= 0) {
        if (finalizedCount != 0)
            return fail(DiarizerTimelineError::misalignedFinalized(finalizedCount, n).toError());
        if (tentativeCount != 0)
            return fail(DiarizerTimelineError::misalignedTentative(tentativeCount, n).toError());
        return {};
    }
    if (finalizedCount % n != 0)
        return fail(DiarizerTimelineError::misalignedFinalized(finalizedCount, n).toError());
    if (tentativeCount % n != 0)
        return fail(DiarizerTimelineError::misalignedTentative(tentativeCount, n).toError());
    return {};
}

Result<DiarizerTimelineUpdate> DiarizerTimeline::addPredictions(std::vector<float> finalized,
                                                                std::vector<float> tentative) {
    auto held = lock();
    DiarizerChunkResult chunk;
    chunk.finalizedFrameCount = timelineRows(finalized.size(), config_.numSpeakers);
    chunk.tentativeFrameCount = timelineRows(tentative.size(), config_.numSpeakers);
    chunk.startFrame = finalizedCursorFrame_;
    chunk.finalizedPredictions = std::move(finalized);
    chunk.tentativePredictions = std::move(tentative);
    return addChunkLocked(held, std::move(chunk));
}

Result<DiarizerTimelineUpdate> DiarizerTimeline::addChunk(DiarizerChunkResult chunk) {
    auto held = lock();
    return addChunkLocked(held, std::move(chunk));
}

Result<DiarizerTimelineUpdate> DiarizerTimeline::addChunkLocked(const Lock& held,
                                                                DiarizerChunkResult chunk) {
    checkHeld(held);
    if (auto valid = validate(chunk.finalizedPredictions, chunk.tentativePredictions); !valid)
        return fail(valid.error());
    // The cursor advances by the claimed count, so a claim the block does not hold would place
    // every later row and look-up wrongly.
    const std::int64_t finalizedRows =
        timelineRows(chunk.finalizedPredictions.size(), config_.numSpeakers);
    const std::int64_t tentativeRows =
        timelineRows(chunk.tentativePredictions.size(), config_.numSpeakers);
    if (chunk.finalizedFrameCount != finalizedRows) {
        return fail(DiarizerTimelineError::frameCountMismatch(finalizedRows,
                                                              chunk.finalizedFrameCount)
                        .toError());
    }
    if (chunk.tentativeFrameCount != tentativeRows) {
        return fail(DiarizerTimelineError::frameCountMismatch(tentativeRows,
                                                              chunk.tentativeFrameCount)
                        .toError());
    }
    if (config_.maxStoredFrames != std::optional<std::int64_t>(0)) {
        finalizedPredictions_.insert(finalizedPredictions_.end(),
                                     chunk.finalizedPredictions.begin(),
                                     chunk.finalizedPredictions.end());
        trimFinalizedPredictionsLocked();
    }
    tentativePredictions_.assign(chunk.tentativePredictions.begin(),
                                 chunk.tentativePredictions.end());
    for (const auto& [slot, speaker] : speakers_)
        speaker->clearTentativeSegments(true);
    Emitted emitted;
    rebuildSegmentsLocked(chunk.finalizedPredictions, true, false, emitted);
    finalizedCursorFrame_ += chunk.finalizedFrameCount;
    rebuildSegmentsLocked(chunk.tentativePredictions, false, true, emitted);
    return DiarizerTimelineUpdate{std::move(emitted.finalized), std::move(emitted.tentative),
                                  std::move(chunk)};
}

void DiarizerTimeline::finalize() {
    auto held = lock();
    finalizeLocked(held);
}

void DiarizerTimeline::finalizeLocked(const Lock& held) {
    checkHeld(held);
    finalizedPredictions_.insert(finalizedPredictions_.end(), tentativePredictions_.begin(),
                                 tentativePredictions_.end());
    finalizedCursorFrame_ += timelineRows(tentativePredictions_.size(), config_.numSpeakers);
    tentativePredictions_.clear();
    for (const auto& [slot, speaker] : speakers_)
        speaker->finalizeTentativeSegments();
    trimFinalizedPredictionsLocked();
}

void DiarizerTimeline::resetStateLocked() {
    finalizedPredictions_.clear();
    tentativePredictions_.clear();
    finalizedCursorFrame_ = 0;
    scratches_.assign(static_cast<std::size_t>(config_.numSpeakers), DiarizerSegmentScratch{});
}

void DiarizerTimeline::reset(bool keepingSpeakers) {
    auto held = lock();
    resetLocked(held, keepingSpeakers);
}

void DiarizerTimeline::resetLocked(const Lock& held, bool keepingSpeakers) {
    checkHeld(held);
    resetStateLocked();
    if (!keepingSpeakers) {
        speakers_.clear();
        return;
    }
    for (const auto& [slot, speaker] : speakers_)
        speaker->clearSegments();
}

void DiarizerTimeline::reset(const std::function<bool(const DiarizerSpeaker&)>& keep) {
    auto held = lock();
    resetStateLocked();
    for (auto it = speakers_.begin(); it != speakers_.end();) {
        if (keep(*it->second)) {
            it->second->clearSegments();
            ++it;
        } else {
            it = speakers_.erase(it);
        }
    }
}

void DiarizerTimeline::reset(DiarizerKeptOnReset kept) {
    reset([kept](const DiarizerSpeaker& speaker) {
        switch (kept) {
            case DiarizerKeptOnReset::nothing:
                return false;
            case DiarizerKeptOnReset::namedSpeakers:
                return speaker.name().has_value();
            case DiarizerKeptOnReset::allSpeakers:
                return true;
            case DiarizerKeptOnReset::speakersWithoutSegments:
                return !speaker.hasSegments();
            case DiarizerKeptOnReset::speakersWithSegments:
                return speaker.hasSegments();
        }
        return false;
    });
}

Result<DiarizerTimelineUpdate> DiarizerTimeline::replacePredictions(std::vector<float> finalized,
                                                                    std::vector<float> tentative,
                                                                    bool keepingSpeakers,
                                                                    bool finalize) {
    auto held = lock();
    if (auto valid = validate(finalized, tentative); !valid)
        return fail(valid.error());
    resetLocked(held, keepingSpeakers);
    finalizedPredictions_ = finalized;
    tentativePredictions_ = tentative;
    Emitted emitted;
    rebuildSegmentsLocked(finalized, true, false, emitted);
    finalizedCursorFrame_ = timelineRows(finalized.size(), config_.numSpeakers);
    rebuildSegmentsLocked(tentative, false, true, emitted);
    if (finalize)
        finalizeLocked(held);
    else
        trimFinalizedPredictionsLocked();
    const std::int64_t finalizedRows = timelineRows(finalized.size(), config_.numSpeakers);
    const std::int64_t tentativeRows = timelineRows(tentative.size(), config_.numSpeakers);
    return DiarizerTimelineUpdate{
        std::move(emitted.finalized), std::move(emitted.tentative),
        DiarizerChunkResult::make(0, std::move(finalized), finalizedRows, std::move(tentative),
                                  tentativeRows)};
}

Result<void> DiarizerTimeline::checkSnapshot(const DiarizerTimelineSnapshot& snapshot) const {
    if (static_cast<std::int64_t>(snapshot.scratches.size()) != config_.numSpeakers) {
        return fail(DiarizerTimelineError::invalidSnapshot(
                        fmt::format("{} scratches for {} speaker slots", snapshot.scratches.size(),
                                    config_.numSpeakers))
                        .toError());
    }
    if (auto valid = validate(snapshot.finalizedPredictions, snapshot.tentativePredictions);
        !valid)
        return fail(DiarizerTimelineError::invalidSnapshot(valid.error().message).toError());
    if (snapshot.numFinalizedFrames < 0) {
        return fail(
            DiarizerTimelineError::invalidSnapshot("a negative finalized frame count").toError());
    }
    return {};
}

void DiarizerTimeline::restoreStateLocked(const DiarizerTimelineSnapshot& snapshot) {
    finalizedPredictions_ = snapshot.finalizedPredictions;
    tentativePredictions_ = snapshot.tentativePredictions;
    finalizedCursorFrame_ = snapshot.numFinalizedFrames;
    scratches_ = snapshot.scratches;
}

Result<void> DiarizerTimeline::restore(const DiarizerTimelineSnapshot& snapshot,
                                       bool preservingNames) {
    std::lock_guard guard(mutex_);
    if (auto checked = checkSnapshot(snapshot); !checked)
        return checked;
    restoreStateLocked(snapshot);
    for (const auto& [slot, saved] : snapshot.speakers) {
        if (const auto found = speakers_.find(slot); found != speakers_.end())
            found->second->restore(saved, preservingNames);
    }
    if (!preservingNames) {
        std::erase_if(speakers_, [&](const auto& entry) {
            return !snapshot.speakers.contains(entry.first);
        });
    }
    return {};
}

DiarizerTimelineSnapshot DiarizerTimeline::snapshot() const {
    std::lock_guard guard(mutex_);
    DiarizerTimelineSnapshot saved;
    for (const auto& [slot, speaker] : speakers_)
        saved.speakers.emplace(slot, speaker->snapshot());
    saved.finalizedPredictions = finalizedPredictions_;
    saved.tentativePredictions = tentativePredictions_;
    saved.numFinalizedFrames = finalizedCursorFrame_;
    saved.scratches = scratches_;
    return saved;
}

std::optional<std::int64_t> DiarizerTimeline::chooseSlotLocked(
    std::optional<std::int64_t> slot) const {
    if (slot)
        return *slot >= 0 && *slot < config_.numSpeakers ? slot : std::nullopt;
    for (std::int64_t candidate = 0; candidate < config_.numSpeakers; ++candidate) {
        if (!speakers_.contains(candidate))
            return candidate;
    }
    return std::nullopt;
}

std::shared_ptr<DiarizerSpeaker> DiarizerTimeline::addSpeaker(std::optional<std::string> name,
                                                              std::optional<std::int64_t> slot) {
    std::lock_guard guard(mutex_);
    const auto chosen = chooseSlotLocked(slot);
    if (!chosen)
        return nullptr;
    if (const auto found = speakers_.find(*chosen); found != speakers_.end()) {
        found->second->rename(std::move(name));
        return found->second;
    }
    auto speaker = std::make_shared<DiarizerSpeaker>(Uuid::random(), *chosen, std::move(name));
    speakers_.emplace(*chosen, speaker);
    return speaker;
}

std::shared_ptr<DiarizerSpeaker> DiarizerTimeline::insertSpeaker(
    std::shared_ptr<DiarizerSpeaker> speaker, std::optional<std::int64_t> slot,
    bool continuingSegment) {
    if (!speaker)
        return nullptr;
    std::lock_guard guard(mutex_);
    const auto chosen = chooseSlotLocked(slot);
    if (!chosen)
        return nullptr;
    auto& scratch = scratches_[static_cast<std::size_t>(*chosen)];
    if (continuingSegment) {
        const auto current = speakers_.find(*chosen);
        if (scratch.speaking && current != speakers_.end()) {
            if (auto running = current->second->lastSegmentStartingAtOrAfter(scratch.startFrame))
                speaker->append(*running);
        }
    } else {
        scratch = DiarizerSegmentScratch{};
    }
    speakers_[*chosen] = speaker;
    speaker->setIndex(*chosen);
    return speaker;
}

std::shared_ptr<DiarizerSpeaker> DiarizerTimeline::removeSpeaker(std::int64_t slot,
                                                                 bool resettingScratch) {
    std::lock_guard guard(mutex_);
    if (slot < 0 || slot >= config_.numSpeakers)
        return nullptr;
    if (resettingScratch)
        scratches_[static_cast<std::size_t>(slot)] = DiarizerSegmentScratch{};
    const auto found = speakers_.find(slot);
    if (found == speakers_.end())
        return nullptr;
    auto removed = found->second;
    speakers_.erase(found);
    return removed;
}

float DiarizerTimeline::finalizedPrediction(std::int64_t speaker, std::int64_t frame) const {
    std::lock_guard guard(mutex_);
    const std::int64_t n = config_.numSpeakers;
    if (speaker < 0 || speaker >= n || frame >= finalizedCursorFrame_)
        return kTimelineNaN;
    // The stored rows end just before the cursor: row r holds frame cursor - rows + r.
    const std::int64_t rows = timelineRows(finalizedPredictions_.size(), n);
    const std::int64_t firstStored = finalizedCursorFrame_ - rows;
    if (frame < firstStored)
        return kTimelineNaN;
    return finalizedPredictions_[static_cast<std::size_t>((frame - firstStored) * n + speaker)];
}

float DiarizerTimeline::tentativePrediction(std::int64_t speaker, std::int64_t frame) const {
    std::lock_guard guard(mutex_);
    const std::int64_t n = config_.numSpeakers;
    if (speaker < 0 || speaker >= n || frame < finalizedCursorFrame_)
        return kTimelineNaN;
    const std::int64_t row = frame - finalizedCursorFrame_;
    if (row >= timelineRows(tentativePredictions_.size(), n))
        return kTimelineNaN;
    return tentativePredictions_[static_cast<std::size_t>(row * n + speaker)];
}

void DiarizerTimeline::trimFinalizedPredictionsLocked() {
    if (!config_.maxStoredFrames)
        return;
    const __int128 limit =
        static_cast<__int128>(std::max<std::int64_t>(*config_.maxStoredFrames, 0)) *
        config_.numSpeakers;
    const auto size = static_cast<__int128>(finalizedPredictions_.size());
    if (size > limit) {
        finalizedPredictions_.erase(finalizedPredictions_.begin(),
                                    finalizedPredictions_.begin() +
                                        static_cast<std::ptrdiff_t>(size - limit));
    }
}

}  // namespace korvane::speech
