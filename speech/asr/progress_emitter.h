#pragma once

// ProgressEmitter: exposes a recogniser's progress as a stream of fractions. makeStream() starts a
// stream (beginning with 0.0) or returns the one already running; report() adds a fraction
// clamped to 0...1 while a stream is active; finish() adds 1.0 and ends it; fail() ends it with an
// error. The four requests are serialised by the emitter; any thread may call them. A later
// makeStream() after the end starts a new stream.

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>

#include "core/result.h"

namespace korvane::speech {

// The consumer's side of one stream: an unbounded queue of fractions that ends normally or with
// an error. Safe from any thread.
class FractionStream {
public:
    // The next fraction, waiting for it when none is queued; nothing once the stream has ended
    // and every fraction was taken (then failure() tells how it ended).
    std::optional<double> next();
    // The next fraction if one is queued now, without waiting.
    std::optional<double> tryNext();
    bool ended() const;
    std::optional<Error> failure() const;

private:
    friend class ProgressEmitter;
    void yield(double fraction);
    void end(std::optional<Error> failure);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<double> queued_;
    bool ended_ = false;
    std::optional<Error> failure_;
};

class ProgressEmitter {
public:
    std::shared_ptr<FractionStream> makeStream();
    void report(double fraction);
    void finish();
    void fail(Error error);
    bool isActive() const;

private:
    mutable std::mutex mutex_;
    std::shared_ptr<FractionStream> stream_;
    bool active_ = false;
};

}  // namespace korvane::speech
