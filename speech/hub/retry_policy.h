#pragma once

// RetryPolicy and withDownloadRetry: how the speech package reacts to a failed network step.
// isTransient() says whether a failure is worth another try, isCancellation() whether it only
// reports that somebody cancelled. withDownloadRetry() runs an attempt up to maxAttempts times with
// waits of baseDelay x 1, 2, 4 ... seconds, raised to the server's Retry-After (capped at 30 s)
// when the failure carries one. The loop runs on the caller's thread; its waits go through an
// injected sleeper so tests take no real time, and a cancelled wait ends the loop with
// "cancelled".

#include <cmath>
#include <functional>
#include <optional>
#include <string_view>

#include "core/scheduling/cancellation.h"
#include "core/time/clock.h"
#include "speech/app_logger.h"
#include "speech/hub/download_error.h"

namespace korvane::speech {

struct RetryPolicy {
    // Transport failures of the connection (time-out, unreachable or lost connection, no secure
    // connection, other transfer failures); rateLimited, stalled and invalidArtifact;
    // downloadFailed for an HTTP status of 500...599. Nothing else, and never a failure that still
    // carries its Retry-After wrapper.
    static bool isTransient(const HubError& error);
    // True for the HTTP client's "cancelled".
    static bool isCancellation(const HubError& error);

    // The longest wait taken from a server's Retry-After, in seconds.
    static constexpr double maxServerDelay = 30;
};

// Waits `delay` unless `token` fires first; returns false when cancelled. Any thread.
using RetrySleeper = std::function<bool(Duration delay, const CancellationToken& token)>;
// Sleeps on a condition variable that the token wakes.
RetrySleeper realRetrySleeper();

namespace internal {
// The wait before the next attempt after `error` (already unwrapped) failed attempt `attempt`, or
// nothing when the loop must give up. Logs the retry warning.
std::optional<double> retryDelayAfter(const HubError& error, std::optional<double> hint,
                                      int attempt, int maxAttempts, double baseDelay,
                                      std::string_view description, const AppLogger& logger);
HubError cancelledError();
}  // namespace internal

template <class T>
HubResult<T> withDownloadRetry(std::string_view description, int maxAttempts,
                               const AppLogger& logger, double baseDelay,
                               const std::function<HubResult<T>(int attempt)>& operation,
                               const RetrySleeper& sleeper = realRetrySleeper(),
                               const CancellationToken& token = {}) {
    for (int attempt = 1;; ++attempt) {
        auto result = operation(attempt);
        if (result)
            return result;
        // The hint wrapper is only a carrier: judge and report the error inside it.
        const std::optional<double> hint = result.error().retryAfter();
        HubError error = result.error().withoutRetryAfter();
        const auto delay = internal::retryDelayAfter(error, hint, attempt, maxAttempts, baseDelay,
                                                     description, logger);
        if (!delay)
            return fail(std::move(error));
        if (!sleeper(seconds(*delay), token))
            return fail(internal::cancelledError());
    }
}

}  // namespace korvane::speech
