#pragma once

// IslandWallpaperCommands: what the wallpaper page and its home widget do: use a picture or colour
// on some displays, shuffle a collection, undo, set the placement, forget a folder or show it in
// the file manager, and add pictures and folders that the user picks. A wallpaper that could not be
// set is a message in the island's toast; the island does not fold for these, except before the
// picker shows.
//
// Adding: pictures join the "added" collection, folders become collections of their own; the
// page then shows what was added, and a single picture goes straight onto every display.
//
// The island controller owns one and hands its operations to the pages. Main thread only.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "island/actions/wallpaper/island_wallpaper_requests.h"
#include "settings/tools/wallpaper_placement.h"

namespace korvane {

class IslandActionStage;
class IslandModel;
class WallpaperService;
struct ToolSettings;
struct WallpaperCollection;
struct WallpaperItem;
struct WallpaperTarget;

namespace platform {
class FileChooser;
class FileViewer;
class Paths;
class Workspace;
}  // namespace platform

class IslandWallpaperCommands final : public IslandWallpaperRequests {
public:
    // Everything passed outlives the actions. `files` opens folders in the file manager, which
    // says when it could not; without it the desktop's opener opens them.
    IslandWallpaperCommands(IslandModel& model, IslandActionStage& stage,
                            WallpaperService& wallpapers, ToolSettings& settings,
                            platform::FileChooser& chooser, const platform::Paths& paths,
                            platform::Workspace& workspace, platform::FileViewer* files = nullptr);

    // Sets it and records the change for undo.
    void use(const WallpaperItem& item, const WallpaperTarget& target) override;
    // An empty collection fails without a message.
    void shuffle(const WallpaperCollection& collection, const WallpaperTarget& target) override;
    void undo() override;
    void setPlacement(WallpaperPlacement placement, const WallpaperTarget& target) override;
    // Forgets the folder (a file URL or a path) among the wallpaper folders; stores the setting
    // even when it was not there.
    void removeFolder(const std::string& folderUrl) override;
    // Opens the folder in the file manager, then folds the island unless it is pinned.
    void openFolder(const std::string& folderUrl) override;
    // Folds the open island, then lets the user pick pictures and folders of them.
    void add() override;
    // Adds picked pictures and folders (absolute paths, in the order picked).
    void addWallpapers(const std::vector<std::filesystem::path>& picked);

private:
    IslandModel& model_;
    IslandActionStage& stage_;
    WallpaperService& wallpapers_;
    ToolSettings& settings_;
    platform::FileChooser& chooser_;
    const platform::Paths& paths_;
    platform::Workspace& workspace_;
    platform::FileViewer* files_;
    // Held weakly by the picker's answer.
    std::shared_ptr<IslandWallpaperCommands*> self_;
};

}  // namespace korvane
