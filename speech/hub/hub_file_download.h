#pragma once

// The streaming download of one model file from the hub. downloadHubFile() skips a file that is
// already there, writes an empty file for a published size of 0, streams the body into
// "<destination>.partial", resumes an interrupted transfer with Range + If-Range guarded by the
// validator kept in "<destination>.partial.etag", cancels a transfer that delivers fewer than
// minStallBytes per stallWindow, retries transient failures (retry_policy.h) and validates the
// file (hub_artifact.h) before moving it into place. The body is never held in memory.
//
// Blocks until done: run it on a worker. Several files may be downloaded at once, each call on
// its own thread. The partial file and sidecar survive failures and cancellation so that a later
// call resumes; they are discarded after a 416, a failed validation or an unusable sidecar.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/http/http_request.h"
#include "speech/hub/download_config.h"
#include "speech/hub/download_error.h"
#include "speech/hub/hub_http.h"

namespace korvane::speech {

enum class FileDownloadOutcome { alreadyPresent = 0, createdEmpty = 1, downloaded = 2 };

// Bytes in the partial file so far (the resumed prefix included) and the expected total (-1 when
// unknown). Called on the transfer's thread.
using DownloadProgressCallback = std::function<void(std::int64_t written, std::int64_t total)>;

struct HubFileRequest {
    // The file's path inside the repository; must be a safe repository path.
    std::string path;
    // Published size: 0 is an empty file, below 0 unknown.
    std::int64_t size = -1;
    // Repository id before the registry's overrides, and the revision.
    std::string repoID;
    std::string revision = "main";
    std::filesystem::path destination;
    DownloadConfig config = DownloadConfig::defaults();
    DownloadProgressCallback progress;
    // When set, the destination's folder is prepared with ModelHub::ensureDirectory below this
    // models root (a plain file in the way is removed); otherwise plainly created.
    std::optional<std::filesystem::path> repairBelow;
};

HubResult<FileDownloadOutcome> downloadHubFile(const HubFileRequest& request,
                                               const HubContext& context = {});

// One transfer: runs `request` (Range headers already set) and writes 2xx bodies into `partial`
// (appending after a 206, from byte 0 otherwise). Returns the final response, or the stall, the
// file error or the transport error that ended it.
HubResult<HttpResponse> streamDownload(HttpRequest request, const std::filesystem::path& partial,
                                       std::int64_t resumeOffset, const std::string& path,
                                       const DownloadConfig& config,
                                       const DownloadProgressCallback& onProgress,
                                       const std::function<void(const HttpResponse&)>& onResponse,
                                       const HubContext& context);

// The response observer of a transfer: after a 200...299 other than 206, keeps the response's
// validator in `sidecar` (or removes the sidecar when there is none); otherwise does nothing.
void storeResumeValidator(const HttpResponse& response, const std::filesystem::path& sidecar);

// One attempt of an in-memory fetch of a small file; refuses offline, rate limits (with the
// server's Retry-After), other failures, HTML and empty bodies.
HubResult<std::string> fetchFileAttempt(const HttpRequest& request, const std::string& description,
                                        const HubContext& context);

// `path` percent-encoded for a URL path ("/" kept).
std::string percentEncodePath(std::string_view path);

}  // namespace korvane::speech
