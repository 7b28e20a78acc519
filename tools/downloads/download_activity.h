#pragma once

// DownloadActivity: the summary of the active downloads of a list (how many, how far together,
// the newest one's name). DownloadArrivals: which finished files are new arrivals to announce. A
// file seen downloading at one check and finished at the next arrives at once; a file that shows
// up finished must first show the same size (at least 1 byte, or be a folder) at two checks that
// each read its folder afresh, so a file still being copied in is never announced. A finished file
// that stays empty over two fresh checks becomes known without a word, so it does not keep the
// folders being re-read. Plain values, pure operations; any thread.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/downloads/download_item.h"

namespace korvane {

struct DownloadActivity {
    int count = 0;
    // 0 to 1; only when every active item has a total and they add up to more than 0.
    std::optional<double> fraction;
    std::int64_t completed = 0;
    std::optional<std::string> newestName;

    bool operator==(const DownloadActivity&) const = default;

    static DownloadActivity of(const std::vector<DownloadItem>& items);
};

struct DownloadArrivals {
    // Ids of finished items already accounted for.
    std::set<std::string> known;
    // Finished items not seen downloading, each with its size at the last fresh check.
    std::map<std::string, std::int64_t> waiting;
    // Ids of the unfinished items at the last check.
    std::set<std::string> downloading;
    bool hasBegun = false;

    bool operator==(const DownloadArrivals&) const = default;

    // Everything on the list becomes known (finished) or followed (unfinished); nothing arrives.
    void begin(const std::vector<DownloadItem>& items);

    // A folder watched again: its items become known or followed as in `begin`, and the other
    // folders' bookkeeping stays as it is. `folderUrl` is the items' `folder`.
    void beginFolder(const std::vector<DownloadItem>& items, const std::string& folderUrl);

    struct Update {
        std::vector<DownloadItem> arrived;
        // Some finished items still wait to settle: the folders should be read again.
        bool waiting = false;
    };
    // `freshFolders`: the watched folders (as items name them, file URLs) read just now, so a
    // waiting item of theirs has the file's size; a waiting item of any other folder (listed
    // before, polled, or changed by progress) keeps its recorded size and does not settle. With
    // two folders, a look at one is no look at the other's files.
    Update update(const std::vector<DownloadItem>& items,
                  const std::set<std::string>& freshFolders);
};

}  // namespace korvane
