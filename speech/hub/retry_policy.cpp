#include "speech/hub/retry_policy.h"

#include <fmt/core.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace korvane::speech {

bool RetryPolicy::isTransient(const HubError& error) {
    if (error.retryAfter())
        return false;
    if (const auto* download = error.download()) {
        using Kind = DownloadError::Kind;
        switch (download->kind) {
            case Kind::rateLimited:
            case Kind::stalled:
            case Kind::invalidArtifact:
                return true;
            case Kind::downloadFailed:
                return download->underlying && download->underlying->domain == "HTTP" &&
                       download->underlying->code >= 500 && download->underlying->code <= 599;
            default:
                return false;
        }
    }
    if (const auto* general = error.general()) {
        const auto& code = general->code;
        return code == "timeout" || code == "connection" || code == "no-network" || code == "tls" ||
               code == "network";
    }
    return false;
}

bool RetryPolicy::isCancellation(const HubError& error) {
    const auto* general = error.general();
    return general && general->code == "cancelled";
}

RetrySleeper realRetrySleeper() {
    return [](Duration delay, const CancellationToken& token) {
        std::mutex mutex;
        std::condition_variable wake;
        bool cancelled = false;
        auto subscription = token.onCancel([&] {
            std::lock_guard guard(mutex);
            cancelled = true;
            wake.notify_all();
        });
        std::unique_lock lock(mutex);
        wake.wait_for(lock, delay, [&] { return cancelled; });
        return !cancelled;
    };
}

namespace internal {

std::optional<double> retryDelayAfter(const HubError& error, std::optional<double> hint,
                                      int attempt, int maxAttempts, double baseDelay,
                                      std::string_view description, const AppLogger& logger) {
    if (attempt >= maxAttempts || !RetryPolicy::isTransient(error))
        return std::nullopt;
    const double backoff = baseDelay * std::pow(2.0, attempt - 1);
    const double cappedHint = std::min(hint.value_or(0.0), RetryPolicy::maxServerDelay);
    const double delay = std::max(backoff, cappedHint);
    logger.warning("Download attempt {} for {} failed: {}. Retrying in {:.1f}s{}.", attempt,
                   description, privateValue(error.description()), delay,
                   cappedHint > backoff ? " (server Retry-After)" : "");
    return delay;
}

HubError cancelledError() {
    return Error{"cancelled", "The download was canceled."};
}

}  // namespace internal

}  // namespace korvane::speech
