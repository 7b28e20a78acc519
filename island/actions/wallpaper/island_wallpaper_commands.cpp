#include "island/actions/wallpaper/island_wallpaper_commands.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "core/localized.h"
#include "island/actions/island_action_stage.h"
#include "island/island_model.h"
#include "island/presentation/island_fold_stage.h"
#include "platform/files/file_chooser.h"
#include "platform/files/file_viewer.h"
#include "platform/files/paths.h"
#include "platform/input/pasteboard.h"
#include "platform/windows/workspace.h"
#include "settings/tools/tool_settings.h"
#include "tools/wallpaper/catalogue/wallpaper_path_lists.h"
#include "tools/wallpaper/wallpaper_service.h"

namespace korvane {

namespace {

constexpr const char* kNotSet = localizable("IslandWallpaperCommands", "Couldn't use this picture");

std::vector<std::string> fileUrls(const std::vector<std::filesystem::path>& paths) {
    std::vector<std::string> urls;
    urls.reserve(paths.size());
    for (const auto& path : paths)
        urls.push_back(platform::fileUrl(path));
    return urls;
}

}  // namespace

IslandWallpaperCommands::IslandWallpaperCommands(
    IslandModel& model, IslandActionStage& stage, WallpaperService& wallpapers,
    ToolSettings& settings, platform::FileChooser& chooser, const platform::Paths& paths,
    platform::Workspace& workspace, platform::FileViewer* files)
    : model_(model),
      stage_(stage),
      wallpapers_(wallpapers),
      settings_(settings),
      chooser_(chooser),
      paths_(paths),
      workspace_(workspace),
      files_(files),
      self_(std::make_shared<IslandWallpaperCommands*>(this)) {}

void IslandWallpaperCommands::use(const WallpaperItem& item, const WallpaperTarget& target) {
    if (!wallpapers_.use(item, target, true))
        model_.showToast(localized("IslandWallpaperCommands", kNotSet));
}

void IslandWallpaperCommands::shuffle(const WallpaperCollection& collection,
                                      const WallpaperTarget& target) {
    if (!wallpapers_.shuffle(collection, target) && !wallpapers_.items(collection).empty())
        model_.showToast(localized("IslandWallpaperCommands", kNotSet));
}

void IslandWallpaperCommands::undo() {
    wallpapers_.undo();
}

void IslandWallpaperCommands::setPlacement(WallpaperPlacement placement,
                                           const WallpaperTarget& target) {
    wallpapers_.setPlacement(placement, target);
}

void IslandWallpaperCommands::removeFolder(const std::string& folderUrl) {
    // A path rather than a URL names the folder too.
    const std::string url =
        platform::pathFromFileUrl(folderUrl) ? folderUrl : platform::fileUrl(folderUrl);
    settings_.wallpaperFolders.set(
        removingWallpaperFolder(url, settings_.wallpaperFolders.get(), paths_.home().string()));
}

void IslandWallpaperCommands::openFolder(const std::string& folderUrl) {
    const auto folder = platform::pathFromFileUrl(folderUrl);
    if (files_ && folder)
        (void)files_->openFolder(*folder);
    else
        (void)workspace_.open(folderUrl);
    foldUnlessPinned(model_, stage_);
}

void IslandWallpaperCommands::add() {
    const IslandPresentation shown = stage_.presentation();
    if (shown == IslandPresentation::peek || shown == IslandPresentation::expanded)
        stage_.fold();

    platform::FileChooserRequest request;
    request.chooseFiles = true;
    request.chooseFolders = true;
    request.multipleSelection = true;
    request.canCreateFolders = false;
    request.fileTypes = {"image/*"};
    std::error_code error;
    const auto pictures = paths_.userDirectory(platform::UserDirectory::Pictures);
    if (std::filesystem::is_directory(pictures, error))
        request.startFolder = pictures;
    request.prompt = localized("IslandWallpaperCommands", "Add to Island");
    request.message = localized("IslandWallpaperCommands",
                                "Choose pictures for your wallpaper, or folders of them.");
    chooser_.choose(request,
                    [weak = std::weak_ptr(self_)](std::vector<std::filesystem::path> picked) {
                        const auto self = weak.lock();
                        if (self && !picked.empty())
                            (*self)->addWallpapers(picked);
                    });
}

void IslandWallpaperCommands::addWallpapers(const std::vector<std::filesystem::path>& picked) {
    std::vector<std::filesystem::path> folders;
    std::vector<std::filesystem::path> files;
    for (const auto& path : picked) {
        // A path whose kind cannot be read counts as a file.
        std::error_code error;
        (std::filesystem::is_directory(path, error) ? folders : files).push_back(path);
    }

    std::optional<WallpaperItem> newItem;
    if (!files.empty())
        newItem = wallpapers_.addPictures(fileUrls(files));
    std::optional<WallpaperCollection> newFolder;
    if (!folders.empty())
        newFolder = wallpapers_.addFolders(fileUrls(folders));

    if (newItem)
        settings_.wallpaperCollection.set(WallpaperCollection::added().identifier());
    else if (newFolder)
        settings_.wallpaperCollection.set(newFolder->identifier());

    stage_.openTab(IslandTab::wallpaper, false);

    if (files.size() == 1 && folders.empty() && newItem &&
        !wallpapers_.use(*newItem, WallpaperTarget::all(), true))
        model_.showToast(localized("IslandWallpaperCommands", kNotSet));
}

}  // namespace korvane
