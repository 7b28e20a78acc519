#pragma once

// Building the download list: the entries of every watched folder, the live progress of files
// and the growth of partial files become one sorted list of DownloadItems. A partial file is
// listed under its final name with the id of its finished file (so it keeps its identity when it
// finishes), an empty placeholder a downloader made beside it is hidden, live progress joins the
// item of its file, and progress for a file not yet listed adds an item of its own. Of each folder
// only the 300 most recently added entries count. Pure; the caller gives the time. Any thread.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/time/clock.h"
#include "tools/downloads/download_entry.h"
#include "tools/downloads/download_growth.h"
#include "tools/downloads/download_item.h"

namespace korvane {

// One watched folder (its standardized path) with its last listing, in the folders' order.
using DownloadFolderEntries = std::vector<std::pair<std::string, std::vector<DownloadEntry>>>;
// Growth records by the standardized path of the partial file.
using DownloadGrowthMap = std::map<std::string, DownloadGrowth>;

inline constexpr std::size_t kDownloadEntriesPerFolder = 300;

std::vector<DownloadItem> buildDownloadList(const DownloadFolderEntries& entriesByFolder,
                                            const std::vector<DownloadLiveProgress>& live,
                                            const DownloadGrowthMap& growth, WallTime now);

// Active items first, then the more recently added, then names in a natural order (numbers by
// value).
bool downloadListOrder(const DownloadItem& a, const DownloadItem& b);

// Live progress as a status carries it: bytes done never negative, a total only from 1, a speed
// only above 0.
DownloadProgress normalizedProgress(const DownloadLiveProgress& live);

}  // namespace korvane
