#pragma once

// DiarizerTimeline: the shared back end of the streaming diarizers. A diarizer hands it blocks of
// per-frame speaker probabilities, a finalized block that no later audio can change and a
// tentative block (its current guess for the frames after it); the timeline keeps the
// predictions (the most recent maxStoredFrames rows of the finalized ones, or all), turns them
// into segments per speaker slot with two thresholds, pads, a shortest run and a longest
// joinable gap, files the segments under their speakers and answers questions about frames,
// durations and speakers. Segments that became final are emitted once and never change;
// tentative segments are rebuilt from the kept state at every step.
//
// Shared (std::shared_ptr) by a diarizer and its callers. Every field but the configuration is
// guarded by one non-recursive lock, which each public operation takes for its whole body. The
// ...Locked operations are for a diarizer that already holds it: they take the Lock from lock()
// as proof, and calling a locking operation while holding it deadlocks. Lock order: timeline,
// then speaker; the test given to reset(keeping) runs under the timeline's lock and must not call
// the timeline. A refused step (DiarizerTimelineError) changes nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"
#include "speech/diarization/timeline/diarizer_chunk_result.h"
#include "speech/diarization/timeline/diarizer_speaker.h"
#include "speech/diarization/timeline/diarizer_timeline_config.h"
#include "speech/diarization/timeline/diarizer_timeline_snapshot.h"

namespace korvane::speech {

class DiarizerTimeline {
public:
    using Lock = std::unique_lock<std::mutex>;
    using Speakers = std::map<std::int64_t, std::shared_ptr<DiarizerSpeaker>>;

    // An empty timeline. A configuration without a speaker slot is invalidConfiguration.
    static Result<std::shared_ptr<DiarizerTimeline>> create(const DiarizerTimelineConfig& config);
    // Predictions, cursor and scratches from the snapshot, and, when segments are stored, a new
    // speaker (fresh id) per snapshot entry. A snapshot whose scratches do not number the slots,
    // or whose blocks hold no whole rows, is invalidSnapshot.
    static Result<std::shared_ptr<DiarizerTimeline>> create(
        const DiarizerTimelineConfig& config, const DiarizerTimelineSnapshot& snapshot);
    static Result<std::shared_ptr<DiarizerTimeline>> create(
        const DiarizerConfiguredTimelineSnapshot& configured);
    // An empty timeline given complete predictions (replacePredictions without speakers).
    static Result<std::shared_ptr<DiarizerTimeline>> create(const DiarizerTimelineConfig& config,
                                                            std::vector<float> finalized,
                                                            std::vector<float> tentative,
                                                            bool finalize);

    // Made through create(), which checks the configuration first.
    class ConstructionKey {
        friend class DiarizerTimeline;
        ConstructionKey() = default;
    };
    DiarizerTimeline(const DiarizerTimelineConfig& config, ConstructionKey);
    DiarizerTimeline(const DiarizerTimeline&) = delete;
    DiarizerTimeline& operator=(const DiarizerTimeline&) = delete;

    const DiarizerTimelineConfig& config() const { return config_; }
    std::int64_t numSpeakers() const { return config_.numSpeakers; }

    std::vector<float> finalizedPredictions() const;
    std::vector<float> tentativePredictions() const;
    // The finalized frame cursor: frames finalized so far, the stream frame of the first
    // tentative row.
    std::int64_t numFinalizedFrames() const;
    std::int64_t numTentativeFrames() const;
    std::int64_t numFrames() const;
    // A copy of the map; the speaker objects are shared.
    Speakers speakers() const;
    // True when any speaker holds a segment.
    bool hasSegments() const;
    float finalizedDurationSeconds() const;
    float tentativeDurationSeconds() const;
    float durationSeconds() const;

    // Takes the timeline's lock, for the ...Locked operations.
    [[nodiscard]] Lock lock() const;

    // One step: the blocks are validated, the finalized one stored (unless nothing is kept),
    // the tentative one replaces the last, every speaker's tentative list is emptied, the
    // finalized block is turned into segments, the cursor advances by its rows, and the
    // tentative block is turned into provisional segments (open runs reported).
    Result<DiarizerTimelineUpdate> addPredictions(std::vector<float> finalized,
                                                  std::vector<float> tentative);
    // The same for a chunk result, whose frame counts must match its blocks' rows. Its start
    // frame is not read: every block goes at the cursor.
    Result<DiarizerTimelineUpdate> addChunk(DiarizerChunkResult chunk);
    Result<DiarizerTimelineUpdate> addChunkLocked(const Lock& held, DiarizerChunkResult chunk);

    // Ends a stream: the tentative block becomes finalized and every speaker's tentative
    // segments move to the end of its finalized list (keeping their flag); no new segment is
    // made.
    void finalize();
    void finalizeLocked(const Lock& held);

    // Empties the predictions, the cursor and the scratches. Keeping speakers keeps every
    // speaker object with both lists emptied; otherwise the map is emptied.
    void reset(bool keepingSpeakers);
    void resetLocked(const Lock& held, bool keepingSpeakers);
    // The same clearing; `keep` is asked once per speaker before anything of it changes, and
    // only speakers it accepts stay (their lists emptied).
    void reset(const std::function<bool(const DiarizerSpeaker&)>& keep);
    void reset(DiarizerKeptOnReset kept);

    // Rebuilds everything from complete predictions: reset, both blocks stored, the finalized
    // one turned into segments from frame 0, the tentative one into provisional segments, and
    // with `finalize` the stream ended. The update lists the former tentative segments as
    // tentative even when finalizing moved them into the speakers' finalized lists.
    Result<DiarizerTimelineUpdate> replacePredictions(std::vector<float> finalized,
                                                      std::vector<float> tentative,
                                                      bool keepingSpeakers, bool finalize);

    // Back to a saved state without making speaker objects: predictions, cursor and scratches
    // from the snapshot; every speaker whose slot the snapshot has gets its index, lists and
    // (unless preservingNames) name back; unless preservingNames, speakers of slots the
    // snapshot lacks are removed. invalidSnapshot for a snapshot of another slot count.
    Result<void> restore(const DiarizerTimelineSnapshot& snapshot, bool preservingNames);
    DiarizerTimelineSnapshot snapshot() const;

    // Names a slot (the lowest free one when none is given): renames its speaker, or makes one.
    // None for a slot outside 0 ..< numSpeakers or when every slot is taken.
    std::shared_ptr<DiarizerSpeaker> addSpeaker(std::optional<std::string> name,
                                                std::optional<std::int64_t> slot);
    // Puts `speaker` into a slot (chosen as above), replacing its speaker. With
    // `continuingSegment`, the segment of a run in progress in that slot follows the new
    // speaker; without it the slot's scratch starts fresh.
    std::shared_ptr<DiarizerSpeaker> insertSpeaker(std::shared_ptr<DiarizerSpeaker> speaker,
                                                   std::optional<std::int64_t> slot,
                                                   bool continuingSegment);
    // The slot's speaker, taken out of the map; its scratch fresh when asked.
    std::shared_ptr<DiarizerSpeaker> removeSpeaker(std::int64_t slot, bool resettingScratch);

    // The stored finalized value of a slot at a stream frame; NaN for a frame at or after the
    // cursor, trimmed away or never stored, and for a slot outside 0 ..< numSpeakers.
    float finalizedPrediction(std::int64_t speaker, std::int64_t frame) const;
    // The tentative value; NaN before the cursor, past the tentative block or outside the slots.
    float tentativePrediction(std::int64_t speaker, std::int64_t frame) const;

    // Both blocks must hold whole rows (finalized first); the first that does not is misaligned.
    Result<void> validate(std::span<const float> finalized,
                          std::span<const float> tentative) const;

private:
    struct Emitted {
        std::vector<DiarizerSegment> finalized;
        std::vector<DiarizerSegment> tentative;
    };

    void checkHeld(const Lock& held) const;
    void resetStateLocked();
    void trimFinalizedPredictionsLocked();
    std::optional<std::int64_t> chooseSlotLocked(std::optional<std::int64_t> slot) const;
    void restoreStateLocked(const DiarizerTimelineSnapshot& snapshot);
    Result<void> checkSnapshot(const DiarizerTimelineSnapshot& snapshot) const;

    // One pass of segment building over `block` from the cursor (diarizer_timeline_segments.cpp).
    void rebuildSegmentsLocked(std::span<const float> block, bool finalizedPass,
                               bool reportOpenRuns, Emitted& emitted);
    // Emits one segment of slot `s`: filed under its speaker when segments are stored, then
    // appended to the output list of its flag.
    void closeSpanLocked(std::int64_t slot, std::int64_t startFrame, std::int64_t endFrame,
                         bool isFinalized, float activitySum, std::int64_t activeFrameCount,
                         Emitted& emitted);

    mutable std::mutex mutex_;
    const DiarizerTimelineConfig config_;
    Speakers speakers_;
    std::vector<float> finalizedPredictions_;
    std::vector<float> tentativePredictions_;
    std::int64_t finalizedCursorFrame_ = 0;
    std::vector<DiarizerSegmentScratch> scratches_;
};

}  // namespace korvane::speech
