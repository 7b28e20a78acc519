#pragma once

// DiarizerSpeaker: one speaker slot of a diarizer timeline: a fixed id, an optional name given by
// a caller, the slot index, and the slot's finalized and tentative segments in the order they
// were added. Shared (std::shared_ptr) between the timeline and its callers; each speaker guards
// its fields with a lock of its own, so a caller may read a speaker while the timeline works on
// another thread. The timeline takes a speaker's lock only while holding its own (timeline, then
// speaker); no operation here calls out while holding the lock except the test of
// lastSegment(where), which must not touch the same speaker.

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/uuid.h"
#include "speech/diarization/timeline/diarizer_segment.h"

namespace korvane::speech {

class DiarizerSpeaker {
public:
    // The saved state of one speaker.
    struct Snapshot {
        std::optional<std::string> name;
        std::int64_t index = 0;
        std::vector<DiarizerSegment> finalizedSegments;
        std::vector<DiarizerSegment> tentativeSegments;
    };

    DiarizerSpeaker(Uuid id, std::int64_t index, std::optional<std::string> name = std::nullopt);
    // A fresh id; name, index and segments from the snapshot.
    explicit DiarizerSpeaker(const Snapshot& snapshot);
    DiarizerSpeaker(const DiarizerSpeaker&) = delete;
    DiarizerSpeaker& operator=(const DiarizerSpeaker&) = delete;

    const Uuid& id() const { return id_; }
    std::optional<std::string> name() const;
    std::int64_t index() const;
    std::vector<DiarizerSegment> finalizedSegments() const;
    std::vector<DiarizerSegment> tentativeSegments() const;
    void setFinalizedSegments(std::vector<DiarizerSegment> segments);
    void setTentativeSegments(std::vector<DiarizerSegment> segments);

    // The name, else "Speaker " followed by the slot index.
    std::string displayName() const;
    bool hasSegments() const;
    std::size_t segmentCount() const;
    std::size_t finalizedSegmentCount() const;
    std::size_t tentativeSegmentCount() const;
    // The last tentative segment, else the last finalized one.
    std::optional<DiarizerSegment> lastSegment() const;
    float speechDurationSeconds() const;
    float finalizedDurationSeconds() const;
    float tentativeDurationSeconds() const;
    std::int64_t speechFrameCount() const;
    std::int64_t finalizedFrameCount() const;
    std::int64_t tentativeFrameCount() const;

    // An absent name clears it.
    void rename(std::optional<std::string> name);
    void setIndex(std::int64_t index);
    // Appends the tentative list to the finalized one, then empties it.
    void finalizeTentativeSegments();
    void clearSegments();
    // Index and both lists from the snapshot, and its name unless `preservingName`.
    void restore(const Snapshot& snapshot, bool preservingName);
    Snapshot snapshot() const;
    void clearTentativeSegments(bool keepingCapacity);
    // Appends to the named list whatever the segment's flag.
    void appendTentativeSegment(const DiarizerSegment& segment);
    void appendFinalizedSegment(const DiarizerSegment& segment);
    // Appends to the finalized list when the segment is finalized, else to the tentative one.
    void append(const DiarizerSegment& segment);
    std::optional<DiarizerSegment> lastTentativeSegment() const;
    std::optional<DiarizerSegment> lastFinalizedSegment() const;
    // The last element of the finalized list when `finalized`, else of the tentative one.
    std::optional<DiarizerSegment> lastSegmentIn(bool finalized) const;
    // The same as lastSegment().
    std::optional<DiarizerSegment> latestSegment() const;
    // lastSegment() when it exists and `test` accepts it; the test runs under the lock.
    std::optional<DiarizerSegment> lastSegmentWhere(
        const std::function<bool(const DiarizerSegment&)>& test) const;
    // lastSegment() when it starts at or after `frame`.
    std::optional<DiarizerSegment> lastSegmentStartingAtOrAfter(std::int64_t frame) const;

private:
    std::optional<DiarizerSegment> lastSegmentLocked() const;

    mutable std::mutex mutex_;
    const Uuid id_;
    std::optional<std::string> name_;
    std::int64_t index_;
    std::vector<DiarizerSegment> finalizedSegments_;
    std::vector<DiarizerSegment> tentativeSegments_;
};

}  // namespace korvane::speech
