#include "speech/diarization/timeline/diarizer_speaker.h"

namespace korvane::speech {

namespace {

float speakerSegmentSeconds(const std::vector<DiarizerSegment>& segments) {
    float total = 0;
    for (const auto& segment : segments)
        total += segment.durationSeconds();
    return total;
}

std::int64_t speakerSegmentFrames(const std::vector<DiarizerSegment>& segments) {
    std::int64_t total = 0;
    for (const auto& segment : segments)
        total += segment.frameCount();
    return total;
}

std::optional<DiarizerSegment> lastOf(const std::vector<DiarizerSegment>& segments) {
    if (segments.empty())
        return std::nullopt;
    return segments.back();
}

}  // namespace

DiarizerSpeaker::DiarizerSpeaker(Uuid id, std::int64_t index, std::optional<std::string> name)
    : id_(id), name_(std::move(name)), index_(index) {}

DiarizerSpeaker::DiarizerSpeaker(const Snapshot& snapshot)
    : id_(Uuid::random()),
      name_(snapshot.name),
      index_(snapshot.index),
      finalizedSegments_(snapshot.finalizedSegments),
      tentativeSegments_(snapshot.tentativeSegments) {}

std::optional<std::string> DiarizerSpeaker::name() const {
    std::lock_guard lock(mutex_);
    return name_;
}

std::int64_t DiarizerSpeaker::index() const {
    std::lock_guard lock(mutex_);
    return index_;
}

std::vector<DiarizerSegment> DiarizerSpeaker::finalizedSegments() const {
    std::lock_guard lock(mutex_);
    return finalizedSegments_;
}

std::vector<DiarizerSegment> DiarizerSpeaker::tentativeSegments() const {
    std::lock_guard lock(mutex_);
    return tentativeSegments_;
}

void DiarizerSpeaker::setFinalizedSegments(std::vector<DiarizerSegment> segments) {
    std::lock_guard lock(mutex_);
    finalizedSegments_ = std::move(segments);
}

void DiarizerSpeaker::setTentativeSegments(std::vector<DiarizerSegment> segments) {
    std::lock_guard lock(mutex_);
    tentativeSegments_ = std::move(segments);
}

std::string DiarizerSpeaker::displayName() const {
    std::lock_guard lock(mutex_);
    return name_ ? *name_ : "Speaker " + std::to_string(index_);
}

bool DiarizerSpeaker::hasSegments() const {
    std::lock_guard lock(mutex_);
    return !finalizedSegments_.empty() || !tentativeSegments_.empty();
}

std::size_t DiarizerSpeaker::segmentCount() const {
    std::lock_guard lock(mutex_);
    return finalizedSegments_.size() + tentativeSegments_.size();
}

std::size_t DiarizerSpeaker::finalizedSegmentCount() const {
    std::lock_guard lock(mutex_);
    return finalizedSegments_.size();
}

std::size_t DiarizerSpeaker::tentativeSegmentCount() const {
    std::lock_guard lock(mutex_);
    return tentativeSegments_.size();
}

std::optional<DiarizerSegment> DiarizerSpeaker::lastSegmentLocked() const {
    if (!tentativeSegments_.empty())
        return tentativeSegments_.back();
    return lastOf(finalizedSegments_);
}

std::optional<DiarizerSegment> DiarizerSpeaker::lastSegment() const {
    std::lock_guard lock(mutex_);
    return lastSegmentLocked();
}

float DiarizerSpeaker::speechDurationSeconds() const {
    std::lock_guard lock(mutex_);
    return speakerSegmentSeconds(finalizedSegments_) + speakerSegmentSeconds(tentativeSegments_);
}

float DiarizerSpeaker::finalizedDurationSeconds() const {
    std::lock_guard lock(mutex_);
    return speakerSegmentSeconds(finalizedSegments_);
}

float DiarizerSpeaker::tentativeDurationSeconds() const {
    std::lock_guard lock(mutex_);
    return speakerSegmentSeconds(tentativeSegments_);
}

std::int64_t DiarizerSpeaker::speechFrameCount() const {
    std::lock_guard lock(mutex_);
    return speakerSegmentFrames(finalizedSegments_) + speakerSegmentFrames(tentativeSegments_);
}

std::int64_t DiarizerSpeaker::finalizedFrameCount() const {
    std::lock_guard lock(mutex_);
    return speakerSegmentFrames(finalizedSegments_);
}

std::int64_t DiarizerSpeaker::tentativeFrameCount() const {
    std::lock_guard lock(mutex_);
    return speakerSegmentFrames(tentativeSegments_);
}

void DiarizerSpeaker::rename(std::optional<std::string> name) {
    std::lock_guard lock(mutex_);
    name_ = std::move(name);
}

void DiarizerSpeaker::setIndex(std::int64_t index) {
    std::lock_guard lock(mutex_);
    index_ = index;
}

void DiarizerSpeaker::finalizeTentativeSegments() {
    std::lock_guard lock(mutex_);
    finalizedSegments_.insert(finalizedSegments_.end(), tentativeSegments_.begin(),
                              tentativeSegments_.end());
    tentativeSegments_.clear();
}

void DiarizerSpeaker::clearSegments() {
    std::lock_guard lock(mutex_);
    finalizedSegments_.clear();
    tentativeSegments_.clear();
}

void DiarizerSpeaker::restore(const Snapshot& snapshot, bool preservingName) {
    std::lock_guard lock(mutex_);
    index_ = snapshot.index;
    finalizedSegments_ = snapshot.finalizedSegments;
    tentativeSegments_ = snapshot.tentativeSegments;
    if (!preservingName)
        name_ = snapshot.name;
}

DiarizerSpeaker::Snapshot DiarizerSpeaker::snapshot() const {
    std::lock_guard lock(mutex_);
    return {name_, index_, finalizedSegments_, tentativeSegments_};
}

void DiarizerSpeaker::clearTentativeSegments(bool keepingCapacity) {
    std::lock_guard lock(mutex_);
    if (keepingCapacity)
        tentativeSegments_.clear();
    else
        std::vector<DiarizerSegment>().swap(tentativeSegments_);
}

void DiarizerSpeaker::appendTentativeSegment(const DiarizerSegment& segment) {
    std::lock_guard lock(mutex_);
    tentativeSegments_.push_back(segment);
}

void DiarizerSpeaker::appendFinalizedSegment(const DiarizerSegment& segment) {
    std::lock_guard lock(mutex_);
    finalizedSegments_.push_back(segment);
}

void DiarizerSpeaker::append(const DiarizerSegment& segment) {
    std::lock_guard lock(mutex_);
    (segment.isFinalized ? finalizedSegments_ : tentativeSegments_).push_back(segment);
}

std::optional<DiarizerSegment> DiarizerSpeaker::lastTentativeSegment() const {
    std::lock_guard lock(mutex_);
    return lastOf(tentativeSegments_);
}

std::optional<DiarizerSegment> DiarizerSpeaker::lastFinalizedSegment() const {
    std::lock_guard lock(mutex_);
    return lastOf(finalizedSegments_);
}

std::optional<DiarizerSegment> DiarizerSpeaker::lastSegmentIn(bool finalized) const {
    std::lock_guard lock(mutex_);
    return lastOf(finalized ? finalizedSegments_ : tentativeSegments_);
}

std::optional<DiarizerSegment> DiarizerSpeaker::latestSegment() const {
    return lastSegment();
}

std::optional<DiarizerSegment> DiarizerSpeaker::lastSegmentWhere(
    const std::function<bool(const DiarizerSegment&)>& test) const {
    std::lock_guard lock(mutex_);
    auto last = lastSegmentLocked();
    if (last && test(*last))
        return last;
    return std::nullopt;
}

std::optional<DiarizerSegment> DiarizerSpeaker::lastSegmentStartingAtOrAfter(
    std::int64_t frame) const {
    std::lock_guard lock(mutex_);
    auto last = lastSegmentLocked();
    if (last && last->startFrame >= frame)
        return last;
    return std::nullopt;
}

}  // namespace korvane::speech
