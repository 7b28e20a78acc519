#pragma once

// DownloadsScanner: the downloads tool's readers over the folder scanner: a watched folder's
// listing as DownloadEntries (ignored names left out, a partial download kept as a "….download"
// folder read through the data file inside it, the links a file came from), the size reading of
// a partial file, and the source of a download from the addresses a browser recorded (http or
// https with a host, each). Failures are absent values. Any thread; they hold no state.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/time/clock.h"
#include "tools/downloads/download_entry.h"

namespace korvane {

namespace platform {
class FolderScanner;
}

namespace DownloadsScanner {

struct Reading {
    std::int64_t size = 0;
    WallTime modified{};

    bool operator==(const Reading&) const = default;
};

std::optional<std::vector<DownloadEntry>> entries(const platform::FolderScanner& scanner,
                                                  const std::string& folder);
// A file's size and modification; for a folder (a partial download kept as a bundle), those of
// the file inside it named like the folder without its partial extension, else 0 bytes and the
// folder's own modification.
std::optional<Reading> reading(const platform::FolderScanner& scanner, const std::string& path);

}  // namespace DownloadsScanner

// The source from the file's and the page's recorded addresses: the first two that are http or
// https with a host, in that order; none when neither is.
std::optional<DownloadSource> downloadSourceFrom(const std::optional<std::string>& origin,
                                                 const std::optional<std::string>& referrer);
// The host shown for a source: the page's, else the file's, lower-cased, without a leading "www.".
std::optional<std::string> displayHost(const DownloadSource& source);

}  // namespace korvane
