#include "speech/asr/progress_emitter.h"

#include <algorithm>
#include <cmath>

namespace korvane::speech {

std::optional<double> FractionStream::next() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !queued_.empty() || ended_; });
    if (queued_.empty())
        return std::nullopt;
    const double fraction = queued_.front();
    queued_.pop_front();
    return fraction;
}

std::optional<double> FractionStream::tryNext() {
    std::lock_guard guard(mutex_);
    if (queued_.empty())
        return std::nullopt;
    const double fraction = queued_.front();
    queued_.pop_front();
    return fraction;
}

bool FractionStream::ended() const {
    std::lock_guard guard(mutex_);
    return ended_;
}

std::optional<Error> FractionStream::failure() const {
    std::lock_guard guard(mutex_);
    return failure_;
}

void FractionStream::yield(double fraction) {
    std::lock_guard guard(mutex_);
    if (ended_)
        return;
    queued_.push_back(fraction);
    changed_.notify_all();
}

void FractionStream::end(std::optional<Error> failure) {
    std::lock_guard guard(mutex_);
    if (ended_)
        return;
    ended_ = true;
    failure_ = std::move(failure);
    changed_.notify_all();
}

std::shared_ptr<FractionStream> ProgressEmitter::makeStream() {
    std::lock_guard guard(mutex_);
    if (stream_)
        return stream_;
    stream_ = std::make_shared<FractionStream>();
    active_ = true;
    stream_->yield(0.0);
    return stream_;
}

void ProgressEmitter::report(double fraction) {
    std::lock_guard guard(mutex_);
    if (!active_ || !stream_)
        return;
    stream_->yield(std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0));
}

void ProgressEmitter::finish() {
    std::lock_guard guard(mutex_);
    if (!active_)
        return;
    if (stream_) {
        stream_->yield(1.0);
        stream_->end(std::nullopt);
    }
    stream_.reset();
    active_ = false;
}

void ProgressEmitter::fail(Error error) {
    std::lock_guard guard(mutex_);
    if (stream_)
        stream_->end(std::move(error));
    stream_.reset();
    active_ = false;
}

bool ProgressEmitter::isActive() const {
    std::lock_guard guard(mutex_);
    return active_;
}

}  // namespace korvane::speech
