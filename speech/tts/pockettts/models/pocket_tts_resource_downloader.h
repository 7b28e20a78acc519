#pragma once

// PocketTtsResourceDownloader: makes the parts of the PocketTTS repository that the model store
// needs present in the local cache and says where they are. The repository is mirrored below
// <root>/Models/pocket-tts, the root being the caller's folder or the speech-synthesis cache
// folder: a language pack (v2.1/<language>) for one precision and placement, the shared and the
// per-language Mimi encoders for voice cloning, and single voice files. A pack whose required
// entries all exist is taken from the cache (only existence is checked) and repaired in place:
// the flow-model file of the other precision is removed and files newer packs carry
// (bos_before_voice.bin, and for 24-layer packs the two projection files) are fetched once.
//
// Folder downloads go through the package's hub downloader (4 files at a time, 1800 s time-out,
// stalled below 1 MiB per 120 s); single files are one GET each, written atomically, so no
// partial file ever stands under the final name. Every call blocks: run it on a worker. No
// state besides the disk.

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/result.h"
#include "speech/hub/download_progress.h"
#include "speech/hub/hub_http.h"
#include "speech/tts/pockettts/pocket_tts_configuration.h"
#include "speech/tts/pockettts/models/pocket_tts_constants_loader.h"

namespace korvane::speech::PocketTtsResourceDownloader {

// Where the hub is and where the cache lies (none: the speech-synthesis cache folder).
struct Access {
    std::optional<std::filesystem::path> directory;
    HubContext hub;
};

// <root>/Models/pocket-tts.
Result<std::filesystem::path> repositoryDirectory(const Access& access);
// The language folder, with every required entry present.
Result<std::filesystem::path> ensureModels(PocketTtsLanguage language, const Access& access,
                                           PocketTtsPrecision precision,
                                           PocketTtsModelPlacement placement,
                                           const DownloadProgressHandler& progress = {});
// The shared encoder folder "mimi_encoderv2.mlmodelc".
Result<std::filesystem::path> ensureMimiEncoder(const Access& access);
// The pack's own encoder, or none when it cannot be had (a cancellation is returned).
Result<std::optional<std::filesystem::path>> ensurePerLanguageMimiEncoder(
    PocketTtsLanguage language, const Access& access);
// A shipped voice, fetched first when its file is missing.
Result<PocketTtsVoiceData> ensureVoice(std::string_view voiceName, PocketTtsLanguage language,
                                       const std::filesystem::path& languageFolder,
                                       const Access& access);

// The required entries of a language folder for a precision and placement.
std::set<std::string> requiredEntries(PocketTtsPrecision precision,
                                      PocketTtsModelPlacement placement);
// Whether the pack download leaves out this repository path.
bool shouldSkipRepoFile(std::string_view path, const std::set<std::string>& required);
void removeUnusedVariants(const std::filesystem::path& languageFolder,
                          PocketTtsPrecision precision);
Result<void> backfillBosBeforeVoice(PocketTtsLanguage language,
                                    const std::filesystem::path& languageFolder,
                                    const Access& access);
void backfillSpeakerProjection(PocketTtsLanguage language,
                               const std::filesystem::path& languageFolder, const Access& access);
Result<void> fetchEncoderRecoverPinv(const std::filesystem::path& repositoryFolder,
                                     const Access& access);
void ensureEncoderRecoverPinv(const std::filesystem::path& repositoryFolder, const Access& access);

}  // namespace korvane::speech::PocketTtsResourceDownloader
