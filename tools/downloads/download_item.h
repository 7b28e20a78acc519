#pragma once

// DownloadItem: one download the downloads subsystem follows in the user's download folders:
// where its file is, the links it came from (when the browser recorded them) and how far it has
// come. Plain value, any thread.

#include <optional>
#include <string>

namespace korvane {

enum class DownloadStatus { downloading, stalled, finished };

// The links a download came from: the file's own link and the page it was found on.
struct DownloadSource {
    std::optional<std::string> file;
    std::optional<std::string> page;

    bool operator==(const DownloadSource&) const = default;
};

struct DownloadItem {
    std::string url;  // where the file is (a file URL)
    std::optional<DownloadSource> source;
    DownloadStatus status = DownloadStatus::downloading;

    bool operator==(const DownloadItem&) const = default;
};

}  // namespace korvane
