#pragma once

// Folder downloads and direct fetches of the ModelHub namespace: everything below one folder of a
// hub repository fetched several files at a time, and single resources fetched into memory. Every
// call blocks; run it on a worker.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/http/http_response.h"
#include "speech/hub/download_config.h"
#include "speech/hub/download_progress.h"
#include "speech/hub/hub_http.h"
#include "speech/models/repo.h"

namespace korvane::speech::ModelHub {

// Fetches everything below `path` (a folder of the hub repository) into destination/path,
// config.maxConcurrentFiles files at a time (at least one). Entries for which `skip` answers
// true are not listed. The first failure cancels the other transfers and is returned after
// they ended. Every destination stays inside destination/path.
HubResult<void> downloadFolder(Repo repo, std::string_view path,
                               const std::filesystem::path& destination,
                               const DownloadConfig& config = DownloadConfig::defaults(),
                               const DownloadProgressHandler& progressHandler = {},
                               const std::function<bool(std::string_view path)>& skip = {},
                               const HubContext& context = {});

// The files of one sub-folder of a repository (a model variant, such as "multilingual/2240ms"),
// fetched into destination/subPath with the default settings, leaving out the entries `skip`
// rejects. Refused at once while offline; files already present are kept; the folder is tied to
// the repository's revision as downloadFolder() does it.
HubResult<void> downloadSubfolder(Repo repo, std::string_view subPath,
                                  const std::filesystem::path& destination,
                                  const std::function<bool(std::string_view path)>& skip = {},
                                  const DownloadProgressHandler& progressHandler = {},
                                  const HubContext& context = {});

// One authorised GET (token only to the registry's origin). The answer is returned whatever
// its status; transport failures and networkDisabled (offline) are errors.
HubResult<HttpResponse> fetchWithAuth(const std::string& url, const HubContext& context = {});

// A small file fetched into memory with up to `maxAttempts` attempts (waits baseDelay x 1, 2,
// 4 ... s); refuses error statuses, markup and empty bodies. networkDisabled while offline.
HubResult<std::string> fetchFile(const std::string& url, std::string_view name, int maxAttempts = 4,
                                 double baseDelay = 1.0, const HubContext& context = {});

}  // namespace korvane::speech::ModelHub
