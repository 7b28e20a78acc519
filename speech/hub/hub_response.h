#pragma once

// Reading the model hub's answers: markup served in place of a file or of JSON, the server's
// Retry-After, the validator a resumable download keeps, and the acceptance of a resumable
// transfer's first response (which opens and positions the partial file). Pure functions apart
// from the acceptance's file work; safe from any thread.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/time/clock.h"
#include "core/http/http_headers.h"
#include "core/http/http_response.h"
#include "speech/hub/download_error.h"
#include "speech/hub/write_handle.h"

namespace korvane::speech {

// True when the first 512 bytes, decoded leniently, lower-cased and trimmed, begin with
// "<!doctype html", "<html" or "<?xml".
bool looksLikeHTML(std::string_view body);

// Refuses a listing page that is markup: htmlErrorResponse(path, first 100 characters of the
// trimmed text), or an empty snippet when the start is not valid UTF-8.
HubResult<void> rejectHTMLListingBody(std::string_view body, std::string_view path);

// The Retry-After header in seconds: a number (negative or NaN gives 0), or an HTTP date
// ("Sun, 06 Nov 1994 08:49:37 GMT", seconds from `now`, 0 when past). Nothing when absent or
// unreadable.
std::optional<double> retryAfterSeconds(const HttpHeaders& headers, WallTime now);

// A strong ETag, else Last-Modified, else nothing; a weak ETag ("W/...") is never used.
std::optional<std::string> resumeValidator(const HttpHeaders& headers);

// The decision on a resumable transfer's first response.
struct TransferStart {
    enum class Kind { cancel, cancelWithError, allowWithoutFile, allowWithFile };
    Kind kind = Kind::cancel;
    std::optional<Error> error;                   // cancelWithError
    std::optional<WriteHandle> handle;            // allowWithFile
    std::int64_t startingBytes = 0;
    std::int64_t expectedTotal = -1;
};

// Hands the response to `observer` first; lets a non-2xx answer through without touching any
// file; for a 2xx opens `destination` (created when missing), appends after a 206 (starting count
// `resumeOffset`) or empties it otherwise (starting count 0), and learns the total from
// Content-Range, else from Content-Length.
TransferStart acceptTransferResponse(const HttpResponse& head,
                                     const std::filesystem::path& destination,
                                     std::int64_t resumeOffset,
                                     const std::function<void(const HttpResponse&)>& observer);

}  // namespace korvane::speech
