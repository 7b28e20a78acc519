#include "speech/hub/download_error.h"

#include <fmt/format.h>

#include <cmath>

namespace korvane::speech {

UnderlyingError UnderlyingError::httpStatus(int status) {
    return {"HTTP", status, fmt::format("HTTP error {}", status)};
}

DownloadError DownloadError::rateLimited(int statusCode, std::string message) {
    DownloadError error;
    error.kind = Kind::rateLimited;
    error.statusCode = statusCode;
    error.text = std::move(message);
    return error;
}

DownloadError DownloadError::downloadFailed(std::string path, UnderlyingError underlying) {
    DownloadError error;
    error.kind = Kind::downloadFailed;
    error.path = std::move(path);
    error.underlying = std::move(underlying);
    return error;
}

DownloadError DownloadError::modelNotFound(std::string path) {
    DownloadError error;
    error.kind = Kind::modelNotFound;
    error.path = std::move(path);
    return error;
}

DownloadError DownloadError::htmlErrorResponse(std::string path, std::string snippet) {
    DownloadError error;
    error.kind = Kind::htmlErrorResponse;
    error.path = std::move(path);
    error.text = std::move(snippet);
    return error;
}

DownloadError DownloadError::invalidArtifact(std::string path, std::string reason) {
    DownloadError error;
    error.kind = Kind::invalidArtifact;
    error.path = std::move(path);
    error.text = std::move(reason);
    return error;
}

DownloadError DownloadError::stalled(std::string path, double window) {
    DownloadError error;
    error.kind = Kind::stalled;
    error.path = std::move(path);
    error.window = window;
    return error;
}

DownloadError DownloadError::networkDisabled(std::string operation) {
    DownloadError error;
    error.kind = Kind::networkDisabled;
    error.text = std::move(operation);
    return error;
}

DownloadError DownloadError::modelMissing(std::string repo, std::vector<std::string> missing) {
    DownloadError error;
    error.kind = Kind::modelMissing;
    error.text = std::move(repo);
    error.missing = std::move(missing);
    return error;
}

DownloadError DownloadError::invalidResponse() {
    DownloadError error;
    error.kind = Kind::invalidResponse;
    return error;
}

DownloadError DownloadError::listingTooLong(std::string folder, int pageLimit) {
    DownloadError error;
    error.kind = Kind::listingTooLong;
    error.path = std::move(folder);
    error.statusCode = pageLimit;
    return error;
}

std::string DownloadError::description() const {
    switch (kind) {
        case Kind::rateLimited:
            return "Hugging Face rate limit encountered: " + text;
        case Kind::downloadFailed:
            return "Failed to download " + path + ": " +
                   (underlying ? underlying->description : "");
        case Kind::modelNotFound:
            return "Model file not found: " + path;
        case Kind::htmlErrorResponse:
            return "HuggingFace returned HTML instead of JSON for " + path +
                   " (rate limit or server issue): " + text;
        case Kind::invalidArtifact:
            return "Downloaded artifact for " + path + " is invalid (" + text +
                   "); refusing to cache it.";
        case Kind::stalled: {
            // Whole seconds, truncated: a 90.9 s window reads "90s".
            const auto seconds = std::isfinite(window) ? static_cast<long long>(window) : 0LL;
            return fmt::format(
                "Download of {} stalled (no meaningful progress for {}s); canceled for retry.",
                path, seconds);
        }
        case Kind::networkDisabled:
            return "Tamberlune offline mode: " + text + " blocked";
        case Kind::modelMissing:
            return fmt::format("Tamberlune offline mode: required models missing for {}: {}", text,
                               fmt::join(missing, ", "));
        case Kind::invalidResponse:
            return "Received an invalid response from Hugging Face.";
        case Kind::listingTooLong:
            return fmt::format("Listing of {} needs more than {} pages; stopped.",
                               path.empty() ? "repo root" : path, statusCode);
    }
    return {};
}

std::string downloadErrorCode(DownloadError::Kind kind) {
    using Kind = DownloadError::Kind;
    switch (kind) {
        case Kind::rateLimited:
            return "download.rate-limited";
        case Kind::downloadFailed:
            return "download.failed";
        case Kind::modelNotFound:
            return "download.model-not-found";
        case Kind::htmlErrorResponse:
            return "download.html-error-response";
        case Kind::invalidArtifact:
            return "download.invalid-artifact";
        case Kind::stalled:
            return "download.stalled";
        case Kind::networkDisabled:
            return "download.network-disabled";
        case Kind::modelMissing:
            return "download.model-missing";
        case Kind::invalidResponse:
            return "download.invalid-response";
        case Kind::listingTooLong:
            return "download.listing-too-long";
    }
    return "download.unknown";
}

HubError HubError::withRetryAfter(double seconds) const {
    HubError copy = *this;
    copy.retryAfter_ = seconds < 0 ? 0 : seconds;
    return copy;
}

HubError HubError::withoutRetryAfter() const {
    HubError copy = *this;
    copy.retryAfter_.reset();
    return copy;
}

std::string HubError::description() const {
    if (const auto* error = download())
        return error->description();
    if (const auto* error = registry())
        return error->description();
    return general()->message;
}

Error HubError::toError() const {
    if (const auto* error = download())
        return {downloadErrorCode(error->kind), error->description()};
    if (const auto* error = registry())
        return {"model-registry.invalid-url", error->description()};
    return *general();
}

}  // namespace korvane::speech
