#pragma once

// Supertonic3ResourceDownloader: makes sure the Supertonic 3 files are on disk in "supertonic-3"
// below the base folder (default: the synthesis models folder): the models, configuration and
// character table a vector-estimator variant requires (the whole set fetched from the hub when
// any name is missing), and each voice's style file, fetched on its own the first time it is
// asked for. The cache tests only ask whether each name exists: a warm cache costs a few
// file-system checks and no request.
//
// The calls block on their downloads: run them on a worker. Download failures become
// Supertonic3Error::downloadFailed; cache-folder errors pass on unchanged. Stateless apart from
// its logger ("Supertonic3ResourceDownloader"); any thread.

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/result.h"
#include "speech/hub/download_progress.h"
#include "speech/hub/hub_http.h"
#include "speech/tts/supertonic3/supertonic3_voice.h"

namespace korvane::speech::Supertonic3ResourceDownloader {

// The repository folder, holding every file of the variant's required set.
Result<std::filesystem::path> ensureModels(const std::optional<std::filesystem::path>& directory,
                                           std::optional<std::string_view> variant,
                                           const DownloadProgressHandler& progressHandler = {},
                                           const HubContext& context = {});

// The voice's style file, fetched alone when missing.
Result<std::filesystem::path> ensureVoice(Supertonic3Voice voice,
                                          const std::optional<std::filesystem::path>& directory,
                                          const DownloadProgressHandler& progressHandler = {},
                                          const HubContext& context = {});

// ensureVoice(), then the file read with Supertonic3VoiceStyle::load().
Result<Supertonic3VoiceStyle> loadVoiceStyle(Supertonic3Voice voice,
                                             const std::optional<std::filesystem::path>& directory,
                                             const DownloadProgressHandler& progressHandler = {},
                                             const HubContext& context = {});

}  // namespace korvane::speech::Supertonic3ResourceDownloader
