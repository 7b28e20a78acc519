#pragma once

// DownloadsService: the one downloads service, which follows the user's download folders: it
// publishes the sorted list of downloads (still being written, stalled, finished), a summary of
// the running ones, each watched folder's access and whether a file arrived while the page was
// away; it shows a running download at the ridud (its glance) and posts a notice when one
// arrives. The item operations that reach the desktop (the clipboard, the Trash, the file manager)
// go through the service. The program's form is WatchingDownloadsService
// (watching_downloads_service.h); tests use the sim in testing/.
//
// Main thread: called there; hooks run there; `moveToTrash` answers there, exactly once.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/observable.h"
#include "platform/files/folder_scanner.h"
#include "tools/downloads/download_activity.h"
#include "tools/downloads/download_item.h"
#include "tools/downloads/download_thumbnails.h"

namespace korvane {

namespace platform {
class FileTypes;
}

// What the island shows of the downloads at its ridud.
class DownloadsGlance {
public:
    // True while a download is shown at the ridud.
    Observable<bool> isOnRidud{false};
};

class DownloadsService {
public:
    using FolderAccess = platform::FolderAccess;

    virtual ~DownloadsService() = default;

    DownloadsGlance glance;
    // Called with the file URL of each download the service wants announced on the island (an
    // arrival, while alerts are on); empty: none shown. The island makes its notice of it.
    std::function<void(const std::string& fileUrl)> post;

    // The downloads in list order: active first, then the newest.
    Observable<std::vector<DownloadItem>> items;
    Observable<DownloadActivity> activity;
    // A file arrived while the downloads page was not on screen.
    Observable<bool> hasNew{false};
    // The watched folders (standardized paths), from the settings.
    Observable<std::vector<std::string>> folders;
    // What the last look found for each watched folder, by its path.
    Observable<std::map<std::string, FolderAccess>> access;
    // Every watched folder has answered once since watching last started.
    Observable<bool> hasLooked{false};

    // Once: applies the folder settings and follows them.
    virtual void start() = 0;
    // The downloads page came on screen (it clears `hasNew`) or left it.
    virtual void pageShown(bool shown) = 0;
    // For a finished download whose file exists: puts the file on the clipboard (replacing what
    // was there only when the write succeeds); false otherwise.
    virtual bool copyFile(const DownloadItem& item) = 0;
    // Moves the file to the Trash; answers whether that succeeded.
    virtual void moveToTrash(const DownloadItem& item, std::function<void(bool)> done) = 0;
    // Shows the file in the file manager, or its folder when the file is gone.
    virtual void revealInFinder(const DownloadItem& item) = 0;
    // The item's picture at `points` × `scale` pixels (DownloadThumbnails); answers on the main
    // thread, at once when it is kept or the item gets none.
    virtual void thumbnail(const DownloadItem& item, double points, double scale,
                           std::function<void(DownloadPicturePointer)> done) = 0;
    // What is kept for the item, without asking.
    virtual std::optional<DownloadPicturePointer> cachedThumbnail(const DownloadItem& item) = 0;
    // The desktop's file types: a download's recorded type counts only where they know it.
    virtual const platform::FileTypes& fileTypes() const = 0;
};

}  // namespace korvane
