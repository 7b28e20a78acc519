#pragma once

// The files of a download on disk: the partial file beside each destination ("<name>.partial"),
// its validator sidecar ("<name>.partial.etag"), and the checks a finished file must pass before
// it counts as downloaded. Synchronous file work; any thread.

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "core/http/http_response.h"
#include "speech/hub/download_error.h"

namespace korvane::speech {

// weights.bin -> weights.bin.partial
std::filesystem::path partialPathFor(const std::filesystem::path& destination);
// weights.bin.partial -> weights.bin.partial.etag
std::filesystem::path sidecarPathFor(const std::filesystem::path& partial);

// Refuses, as invalidArtifact(path, reason), in this order: a response whose Content-Type holds
// "text/html"; an empty or unreadable file ("empty file"); a file that begins with markup; a size
// other than `expectedSize` when that is at least 1. `response` may be null (a partial file that
// claims to be complete).
HubResult<void> validateDownloadedArtifact(const std::filesystem::path& file,
                                           const HttpResponse* response, std::string_view path,
                                           std::int64_t expectedSize);

// Removes the partial file and then its sidecar, ignoring failures of either.
void discardPartialDownload(const std::filesystem::path& partial);

// The file's size, 0 when it cannot be read.
std::int64_t fileSize(const std::filesystem::path& file);

}  // namespace korvane::speech
