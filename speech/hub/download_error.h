#pragma once

// DownloadError: the failures that the speech package's model downloads, hub listings and the
// offline switch raise, with the description text a user may be shown. HubError is what every
// hub operation fails with: a DownloadError, the registry's address error, or any other error
// (transport, file system, cancellation) passed on unchanged, optionally carrying the wait the
// server asked for (Retry-After). Plain values; safe from any thread.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/result.h"
#include "speech/hub/model_registry.h"

namespace korvane::speech {

// The error a downloadFailed case wraps: a domain ("HTTP" for an answer's status), a code and a
// description.
struct UnderlyingError {
    std::string domain;
    int code = 0;
    std::string description;

    // Domain "HTTP", the status as code.
    static UnderlyingError httpStatus(int status);
    bool operator==(const UnderlyingError&) const = default;
};

struct DownloadError {
    enum class Kind {
        rateLimited,        // statusCode, text = message
        downloadFailed,     // path, underlying
        modelNotFound,      // path
        htmlErrorResponse,  // path, text = snippet
        invalidArtifact,    // path, text = reason
        stalled,            // path, window
        networkDisabled,    // text = operation
        modelMissing,       // text = repository, missing
        invalidResponse,    // nothing
        listingTooLong,     // path = folder, statusCode = page limit
    };

    Kind kind = Kind::invalidResponse;
    int statusCode = 0;
    std::string path;
    std::string text;
    double window = 0;
    std::vector<std::string> missing;
    std::optional<UnderlyingError> underlying;

    static DownloadError rateLimited(int statusCode, std::string message);
    static DownloadError downloadFailed(std::string path, UnderlyingError underlying);
    static DownloadError modelNotFound(std::string path);
    static DownloadError htmlErrorResponse(std::string path, std::string snippet);
    static DownloadError invalidArtifact(std::string path, std::string reason);
    static DownloadError stalled(std::string path, double window);
    static DownloadError networkDisabled(std::string operation);
    static DownloadError modelMissing(std::string repo, std::vector<std::string> missing);
    static DownloadError invalidResponse();
    // A listing that would need more than `pageLimit` pages (a server paging without end).
    static DownloadError listingTooLong(std::string folder, int pageLimit);

    // The user-facing text, e.g. "Model file not found: Encoder.mlmodelc".
    std::string description() const;
    bool operator==(const DownloadError&) const = default;
};

// The stable code of a kind, "download.rate-limited" and so on.
std::string downloadErrorCode(DownloadError::Kind kind);

class HubError {
public:
    HubError() = default;
    HubError(DownloadError error) : cause_(std::move(error)) {}
    HubError(ModelRegistryError error) : cause_(std::move(error)) {}
    HubError(Error error) : cause_(std::move(error)) {}

    // The DownloadError, or null for another cause.
    const DownloadError* download() const { return std::get_if<DownloadError>(&cause_); }
    const ModelRegistryError* registry() const { return std::get_if<ModelRegistryError>(&cause_); }
    // The passed-on general error (transport, file, cancellation), or null.
    const Error* general() const { return std::get_if<Error>(&cause_); }
    bool is(DownloadError::Kind kind) const { return download() && download()->kind == kind; }

    // The server's Retry-After in seconds when the failure carries one (never negative). An error
    // that carries it is the retry loop's hint wrapper: the loop unwraps it before judging.
    const std::optional<double>& retryAfter() const { return retryAfter_; }
    HubError withRetryAfter(double seconds) const;
    HubError withoutRetryAfter() const;

    std::string description() const;
    // The same failure as the project's general error.
    Error toError() const;

    bool operator==(const HubError&) const = default;

private:
    std::variant<DownloadError, ModelRegistryError, Error> cause_;
    std::optional<double> retryAfter_;
};

template <class T>
using HubResult = Result<T, HubError>;

}  // namespace korvane::speech
