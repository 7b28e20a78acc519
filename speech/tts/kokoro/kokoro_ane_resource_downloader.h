#pragma once

// KokoroAneResourceDownloader: puts into the model cache every file the Kokoro engine reads,
// fetching from the hub repository "Tamberforge/kokoro-82m-coreml" only what is missing. The
// models root is the caller's folder, else the synthesis models folder; below it a variant's
// models lie in "kokoro-82m-coreml/ANE" (English, Spanish, French), ".../ANE-zh" or ".../ANE-ja",
// the shared G2P models and lexicon caches in "kokoro". Before a variant's models are tested, the
// cache migration replaces stage bundles of an older layout. Cache tests are existence tests (the
// Japanese dictionary files are also checked, and a rejected one is fetched again), so a warm
// cache costs a few file-system checks and no request.
//
// Single files go through one request each and replace their destination atomically; a body
// is written only after it passed its checks. Voice packs come in their binary form, or (for the
// variants of the shared "ANE" folder) from their JSON form converted to binary. Optional assets
// (jieba HMM, g2pW, the English lexicon) answer none instead of failing.
//
// Every call blocks on its requests: run it on a worker. Failures: KokoroAneError values, the
// hub's errors and the file system's, as each operation says. Stateless apart from its logger
// ("KokoroAneResourceDownloader"); any thread.

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/result.h"
#include "speech/hub/download_progress.h"
#include "speech/hub/hub_http.h"
#include "speech/tts/kokoro/kokoro_ane_variant.h"

namespace korvane::speech::KokoroAneResourceDownloader {

using Folder = std::optional<std::filesystem::path>;

// The caller's folder, else the synthesis models folder (made on demand).
Result<std::filesystem::path> modelsRoot(const Folder& directory);
// The models root followed by the variant's repository folder.
Result<std::filesystem::path> repoDirectory(KokoroAneVariant variant, const Folder& directory);

// The variant's repository folder with its seven stage bundles, "vocab.json" and default voice,
// downloaded as a whole when any of them is missing. Hub failures pass on unchanged.
Result<std::filesystem::path> ensureModels(KokoroAneVariant variant, const Folder& directory,
                                           const DownloadProgressHandler& progressHandler = {},
                                           const HubContext& context = {});

// The voice's binary file in the repository folder ("<id>.bin", or "voices/<id>.bin" for
// Mandarin and Japanese); the id keeps only its letters, numbers and "_". An existing file is
// returned as it is. Unavailable voices are voiceNotFound; an id with nothing left of it is
// downloadFailed("Invalid voice name: <id>").
Result<std::filesystem::path> ensureVoicePack(std::string_view voice,
                                              const std::filesystem::path& repoDirectory,
                                              KokoroAneVariant variant,
                                              const HubContext& context = {});

// The "kokoro" folder holding "us_lexicon_cache.json", or none (logged) when it cannot be had.
std::optional<std::filesystem::path> ensureEnglishLexiconCache(const Folder& directory,
                                                               const HubContext& context = {});
// The lexicon file "kokoro/<fileName>"; every failure passes on.
Result<std::filesystem::path> ensureLexiconCache(std::string_view fileName, const Folder& directory,
                                                 const HubContext& context = {});

// "G2PEncoder.mlmodelc", "G2PDecoder.mlmodelc" and "g2p_vocab.json" in "kokoro".
Result<void> ensureSharedG2PAssets(const Folder& directory,
                                   const DownloadProgressHandler& progressHandler = {},
                                   const HubContext& context = {});
// The two multilingual G2P bundles in "kokoro", each fetched when one of its five files is
// missing.
Result<void> ensureMultilingualG2P(const Folder& directory,
                                   const DownloadProgressHandler& progressHandler = {},
                                   const HubContext& context = {});

// The Mandarin pinyin tables in "<repo>/g2p".
Result<std::filesystem::path> ensureMandarinAssets(const std::filesystem::path& repoDirectory,
                                                   const HubContext& context = {});
// The three jieba HMM tables in "<repo>/g2p", or none (logged).
std::optional<std::filesystem::path> ensureJiebaHmm(const std::filesystem::path& repoDirectory,
                                                    const HubContext& context = {});
// The g2pW text files in "<repo>/g2pw" beside "g2pw.mlmodelc", or none (logged).
std::optional<std::filesystem::path> ensureG2pW(const std::filesystem::path& repoDirectory,
                                                const HubContext& context = {});
// The five Japanese dictionary files in "<repo>/g2p"; a cached file that fails its check is
// deleted and fetched again (a fresh file is not checked again).
Result<std::filesystem::path> ensureJapaneseAssets(const std::filesystem::path& repoDirectory,
                                                   const HubContext& context = {});

}  // namespace korvane::speech::KokoroAneResourceDownloader
