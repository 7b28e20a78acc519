#pragma once

// VelmoraResourceDownloader: makes sure a Velmora variant's nine compiled models (the encoder and
// one decoder per length bucket) are in its folder "velmora-v2-coreml/<variant>" below the base
// folder (default: the synthesis models folder), fetching the variant's repository folder from
// the hub when any of them is missing. The cache test only asks whether each name exists, so a
// warm cache costs nine file-system checks and no request.
//
// Blocks on its download: run it on a worker. Download failures become
// VelmoraError::downloadFailed; cache-folder errors pass on unchanged. Stateless apart from its
// logger ("VelmoraResourceDownloader"); any thread.

#include <filesystem>
#include <optional>

#include "core/result.h"
#include "speech/hub/download_progress.h"
#include "speech/hub/hub_http.h"
#include "speech/tts/velmora/velmora_variant.h"

namespace korvane::speech::VelmoraResourceDownloader {

// The variant's model folder.
Result<std::filesystem::path> ensureModels(VelmoraVariant variant,
                                           const std::optional<std::filesystem::path>& directory,
                                           const DownloadProgressHandler& progressHandler = {},
                                           const HubContext& context = {});

}  // namespace korvane::speech::VelmoraResourceDownloader
