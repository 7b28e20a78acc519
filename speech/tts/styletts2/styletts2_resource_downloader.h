#pragma once

// StyleTTS2ResourceDownloader: makes sure the files the StyleTTS2 back end needs are on disk, in
// the synthesis cache's models folder (TtsCacheDirectory) or a base folder the caller names:
// "styletts2" with the eight default bundles and, once asked for, the token-bucket bundles (hub
// repository "Tamberforge/StyleTTS-2-coreml", sub-folder "iteration_3/compiled"); "kokoro" with
// the grapheme-to-phoneme assets (its "g2p-only" files); and "us_lexicon_cache.json" in "kokoro"
// of the synthesis models folder (always there, whatever base folder is used elsewhere). Every
// operation checks the files first, so a warm cache costs a few file-system checks.
//
// The calls block on their downloads: run them on a worker. Download failures become
// StyleTTS2Error::downloadFailed; cache-folder errors pass on unchanged. Stateless apart from
// its logger ("StyleTTS2ResourceDownloader"); any thread.

#include <filesystem>
#include <optional>

#include "core/result.h"
#include "speech/hub/download_progress.h"
#include "speech/hub/hub_http.h"

namespace korvane::speech::StyleTTS2ResourceDownloader {

// The repository folder "styletts2" inside the base folder (default: the synthesis models
// folder), downloaded first unless all eight default bundles are there.
Result<std::filesystem::path> ensureDefaultModels(
    const std::optional<std::filesystem::path>& directory,
    const DownloadProgressHandler& progressHandler = {}, const HubContext& context = {});

// The two bundles of bucket 64, 128 or 256 in the repository folder; another size is
// noBucketAvailable.
Result<void> ensureBucket(int bucket, const std::filesystem::path& repoDirectory,
                          const HubContext& context = {});

// "G2PEncoder.mlmodelc", "G2PDecoder.mlmodelc" and "g2p_vocab.json" in "kokoro" of the base
// folder.
Result<void> ensureKokoroG2PAssets(const std::optional<std::filesystem::path>& directory,
                                   const DownloadProgressHandler& progressHandler = {},
                                   const HubContext& context = {});

// The folder ("kokoro" in the synthesis models folder) holding "us_lexicon_cache.json".
Result<std::filesystem::path> ensureLexiconCache(const HubContext& context = {});

}  // namespace korvane::speech::StyleTTS2ResourceDownloader
