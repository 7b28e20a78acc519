#pragma once

// WallpaperService: the one wallpaper service behind the island's wallpaper page and widget and
// the wallpaper settings: it publishes the connected displays and the collections of pictures
// (the system's pictures and colours, the pictures the user added, the user's folders), sets a
// picture or colour on one display or on all of them with a two-minute undo, carries a pick to a
// display's other workspaces, re-places what is on screen, shuffles on request, on a timer or on
// wake, and decodes the pictures' tiles. The program's form is DesktopWallpaperService
// (desktop_wallpaper_service.h); tests use the sim in testing/.
//
// A collection's items, title and folder, and a picture's shown name, follow from the published
// state alone and are answered here.
//
// Main thread: called there; its answers (`done`) come there.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/observable.h"
#include "core/time/clock.h"
#include "settings/tools/wallpaper_placement.h"
#include "tools/wallpaper/wallpaper_change.h"
#include "tools/wallpaper/catalogue/wallpaper_collection.h"
#include "tools/wallpaper/desktop/wallpaper_display.h"
#include "tools/wallpaper/catalogue/wallpaper_folder.h"
#include "tools/wallpaper/catalogue/wallpaper_item.h"
#include "tools/wallpaper/desktop/wallpaper_target.h"
#include "tools/wallpaper/thumbnails/wallpaper_thumbnail_cache.h"

namespace korvane {

class WallpaperService {
public:
    using Folder = WallpaperFolder;

    virtual ~WallpaperService() = default;

    // The connected displays as last read, a picture just set shown in place of what the desktop
    // still reports.
    Observable<std::vector<WallpaperDisplay>> displays;
    // The system's pictures and solid colours, from the first load on.
    Observable<std::vector<WallpaperItem>> pictures;
    Observable<std::vector<WallpaperItem>> colors;
    // The pictures the user added one by one that are still there, in stored order.
    Observable<std::vector<WallpaperItem>> added;
    // The user's picture folders in stored order.
    Observable<std::vector<WallpaperFolder>> folders;
    // True once the system's pictures have been read.
    Observable<bool> hasLoaded{false};
    // The last change that can still be undone.
    Observable<std::optional<WallpaperChange>> lastChange;

    // The collections offered: pictures, colours, the added pictures while there are any, then
    // one per folder in stored order.
    std::vector<WallpaperCollection> collections() const;
    // Empty for a folder that is not among the folders.
    std::vector<WallpaperItem> items(const WallpaperCollection& collection) const;
    // "Pictures", "Colors", "Your Pictures", or the folder's name (the name of its path when it is
    // not among the folders).
    std::string title(const WallpaperCollection& collection) const;
    std::optional<WallpaperFolder> folder(const WallpaperCollection& collection) const;
    // The shown name of the first item of any collection with that picture, else the file's name
    // without its extension; none for no URL.
    std::optional<std::string> displayName(const std::optional<std::string>& url) const;

    // Adds the picked pictures (file URLs) that are images to the setting "wallpaperPictures",
    // the new ones first; the added item of the first of them, or none.
    virtual std::optional<WallpaperItem> addPictures(const std::vector<std::string>& urls) = 0;
    // Adds the picked folders (file URLs) to the setting "wallpaperFolders", each once, and scans
    // the new ones; the collection of the first picked folder (also when it was there before), or
    // none when none was picked.
    virtual std::optional<WallpaperCollection> addFolders(const std::vector<std::string>& urls) = 0;
    // Reads the system's pictures (the first time), the added pictures and every folder again;
    // `done` once all of it is published.
    virtual void load(std::function<void()> done) = 0;
    // The tile of a picture (its URL and its pre-rendered thumbnail's) at `size` pixels, decoded
    // off the main thread and kept; none when it does not decode (then nothing is kept, so a later
    // call tries again). `done` comes at once for a tile that is kept.
    virtual void thumbnail(const std::string& url, const std::optional<std::string>& thumbnail,
                           int size, std::function<void(WallpaperThumbnail)> done) = 0;
    // The kept tile only; none when it is not kept.
    virtual WallpaperThumbnail cachedThumbnail(const std::string& url, int size) = 0;
    // Keeps the displays fresh while a wallpaper page or widget shows: loads, then reads the
    // displays every 2 seconds, and at once when the screens change, until the token goes.
    [[nodiscard]] virtual Subscription watch() = 0;
    // Sets the picture or colour on the target's displays (a colour always fills the screen),
    // recorded for undo when `record` is set; whether at least one display was set.
    virtual bool use(const WallpaperItem& item, WallpaperTarget target, bool record) = 0;
    // Puts back what the last recorded change replaced, where it can be put back; the change is
    // spent either way.
    virtual void undo() = 0;
    // Stores the placement for new pictures and places the target's pictures on screen anew with
    // it.
    virtual void setPlacement(WallpaperPlacement placement, WallpaperTarget target) = 0;
    // Puts a random picture of the collection on the target, recorded for undo; whether one was
    // set.
    virtual bool shuffle(const WallpaperCollection& collection, WallpaperTarget target) = 0;
    // With false, ends the start-up suspension: the service follows workspace switches, wakes and
    // screen changes, and its timed shuffle starts.
    virtual void setSuspended(bool suspended) = 0;
    // When the last automatic shuffle happened, as stored.
    virtual std::optional<WallTime> lastShuffle() const = 0;
};

}  // namespace korvane
