#pragma once

// LuxTtsResourceDownloader: makes sure the LuxTTS model repository ("luxtts" in the synthesis
// models folder, or in the caller's base folder) holds the six files of a variant: its text
// encoder and decoder, the two vocoders, "tokens.txt" and "config.json". When any one of them is
// missing the whole set goes to the hub download; when all exist nothing is fetched and the
// files are not checked further. Blocks on the download: run it on a worker. Download failures
// become LuxTtsError::downloadFailed; a models folder that cannot be made passes on unchanged.
// Stateless apart from its logger ("LuxTtsResourceDownloader"); any thread.

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/result.h"
#include "speech/hub/download_progress.h"
#include "speech/hub/hub_http.h"

namespace korvane::speech::LuxTtsResourceDownloader {

// The repository folder, once every file of `variant` is in it.
Result<std::filesystem::path> ensureAssets(const std::optional<std::filesystem::path>& directory,
                                           std::string_view variant,
                                           const DownloadProgressHandler& progressHandler = {},
                                           const HubContext& context = {});

}  // namespace korvane::speech::LuxTtsResourceDownloader
