#pragma once

// DownloadsService: the one downloads service, which follows the user's download folders, shows
// a running download at the ridud (its glance) and posts a notice when one finishes. The item
// operations that reach the desktop (the clipboard, the Trash, the file manager) go through the
// service. The downloads subsystem provides the implementation; callers take the service by
// reference, so tests use the sim in testing/.
//
// Main thread: called there; hooks run there; `moveToTrash` answers there, exactly once.

#include <functional>

#include "core/observable.h"
#include "tools/downloads/download_item.h"

namespace korvane {

struct IslandNotice;

// What the island shows of the downloads at its ridud.
class DownloadsGlance {
public:
    // True while a download is shown at the ridud.
    Observable<bool> isOnRidud{false};
};

class DownloadsService {
public:
    virtual ~DownloadsService() = default;

    DownloadsGlance glance;
    // Called with each notice the service wants shown (a finished download); empty: none shown.
    std::function<void(const IslandNotice&)> post;

    // Once: applies the folder settings and follows them.
    virtual void start() = 0;
    // For a finished download whose file exists: clears the clipboard and puts the file on it;
    // false otherwise.
    virtual bool copyFile(const DownloadItem& item) = 0;
    // Moves the file to the Trash; answers whether that succeeded.
    virtual void moveToTrash(const DownloadItem& item, std::function<void(bool)> done) = 0;
    // Shows the file in the file manager, or its folder when the file is gone.
    virtual void revealInFinder(const DownloadItem& item) = 0;
};

}  // namespace korvane
