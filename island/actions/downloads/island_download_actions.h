#pragma once

// IslandDownloadActions: what the downloads page and its home widget do with a download: open it,
// show it in the file manager, copy the file or its link, move it to the Trash, open a folder, and
// say so when a download still arriving is dragged. Each outcome is a message in the island's
// toast; opening and showing fold the island unless it is pinned. The Trash's answer after the
// actions are gone does nothing.
//
// The island controller owns one and hands its operations to the pages. Main thread only.

#include <memory>
#include <string>

#include "island/actions/downloads/island_download_requests.h"

namespace korvane {

class DownloadsService;
class IslandFoldStage;
class IslandModel;
struct DownloadItem;

namespace platform {
class FileViewer;
class Pasteboard;
class Workspace;
}  // namespace platform

class IslandDownloadActions final : public IslandDownloadRequests {
public:
    // Everything passed outlives the actions. `files` opens folders in the file manager, which
    // says when it could not; without it the desktop's opener opens them.
    IslandDownloadActions(IslandModel& model, IslandFoldStage& stage, DownloadsService& downloads,
                          platform::Workspace& workspace, platform::Pasteboard& pasteboard,
                          platform::FileViewer* files = nullptr);

    // Opens a finished download whose file is there; folds unless pinned, or leaves the island
    // as it is when asked.
    void open(const DownloadItem& item, bool leaveIslandAsIs) override;
    void reveal(const DownloadItem& item) override;
    void copy(const DownloadItem& item) override;
    // Puts the address the file came from on the clipboard; nothing without one.
    void copyLink(const DownloadItem& item) override;
    void trash(const DownloadItem& item) override;
    // Opens a folder (a file URL) and folds unless pinned; the wallpaper page's folders too.
    void openFolder(const std::string& folderUrl) override;
    void dragUnavailable() override;

private:
    IslandModel& model_;
    IslandFoldStage& stage_;
    DownloadsService& downloads_;
    platform::Workspace& workspace_;
    platform::Pasteboard& pasteboard_;
    platform::FileViewer* files_;
    // Held weakly by the Trash's answer.
    std::shared_ptr<IslandDownloadActions*> self_;
};

}  // namespace korvane
