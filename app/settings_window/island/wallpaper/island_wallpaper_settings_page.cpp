#include "app/settings_window/island/wallpaper/island_wallpaper_settings_page.h"

#include <algorithm>
#include <filesystem>

#include "app/settings_window/island/form/island_settings_paths.h"
#include "core/files/home_path.h"
#include "core/format/number_text.h"
#include "core/localized.h"
#include "platform/files/file_chooser.h"
#include "settings/app_settings.h"
#include "tools/wallpaper/catalogue/wallpaper_urls.h"
#include "tools/wallpaper/wallpaper_service.h"
#include "tools/wallpaper/wallpaper_shuffle_schedule.h"

namespace korvane {
namespace {

std::string pathOf(const std::string& urlOrPath) {
    if (const auto path = wallpaperFilePath(urlOrPath))
        return *path;
    return urlOrPath;
}

}  // namespace

std::vector<std::string> wallpaperListWithout(const std::vector<std::string>& stored,
                                              const std::string& path, const std::string& home) {
    const std::string dropped = standardizedWallpaperPath(wallpaperFileUrl(path));
    std::vector<std::string> kept;
    for (const std::string& entry : stored) {
        std::string text = trimmedText(entry);
        if (text.empty())
            continue;
        if (text == "~" || text.starts_with("~/"))
            text = home + text.substr(1);
        if (!text.starts_with("/"))
            continue;
        const std::string standard = standardizedWallpaperPath(wallpaperFileUrl(text));
        if (standard == dropped || std::find(kept.begin(), kept.end(), standard) != kept.end())
            continue;
        kept.push_back(standard);
    }
    return kept;
}

IslandWallpaperSettingsPage::IslandWallpaperSettingsPage(const IslandSettingsServices& services)
    : services_(services), self_(std::make_shared<IslandWallpaperSettingsPage*>(this)) {
    AppSettings& settings = services.settings;
    follow(settings.wallpaperAllSpaces);
    follow(settings.wallpaperShuffle);
    follow(settings.wallpaperShuffleSource);
    follow(settings.wallpaperPictures);
    follow(settings.wallpaperFolders);
    if (services.wallpaper) {
        follow(services.wallpaper->added);
        follow(services.wallpaper->folders);
    }
}

IslandWallpaperSettingsPage::~IslandWallpaperSettingsPage() {
    *self_ = nullptr;
}

void IslandWallpaperSettingsPage::appeared() {
    if (services_.wallpaper)
        services_.wallpaper->load([] {});
}

void IslandWallpaperSettingsPage::addPictures() {
    if (!services_.fileChooser || !services_.wallpaper)
        return;
    platform::FileChooserRequest request;
    request.chooseFiles = true;
    request.chooseFolders = true;
    request.multipleSelection = true;
    request.fileTypes = {"image/*"};
    request.startFolder = services_.picturesFolder.empty()
                              ? std::optional<std::filesystem::path>()
                              : std::filesystem::path(services_.picturesFolder);
    request.prompt = localized("IslandWallpaperSettings", "Add to Island");
    request.message = localized("IslandWallpaperSettings",
                                "Choose pictures for your wallpaper, or folders of them.");
    services_.fileChooser->choose(
        request, [weak = std::weak_ptr(self_)](std::vector<std::filesystem::path> chosen) {
            const auto self = weak.lock();
            if (!self || *self == nullptr || chosen.empty())
                return;
            WallpaperService* wallpaper = (*self)->services_.wallpaper;
            std::vector<std::string> pictures;
            std::vector<std::string> folders;
            for (const auto& path : chosen) {
                std::error_code error;
                (std::filesystem::is_directory(path, error) ? folders : pictures)
                    .push_back(wallpaperFileUrl(path.string()));
            }
            if (!folders.empty())
                (void)wallpaper->addFolders(folders);
            if (!pictures.empty())
                (void)wallpaper->addPictures(pictures);
        });
}

void IslandWallpaperSettingsPage::addFolders() {
    if (!services_.fileChooser || !services_.wallpaper)
        return;
    platform::FileChooserRequest request;
    request.chooseFiles = false;
    request.chooseFolders = true;
    request.multipleSelection = true;
    request.startFolder = services_.picturesFolder.empty()
                              ? std::optional<std::filesystem::path>()
                              : std::filesystem::path(services_.picturesFolder);
    request.prompt = localized("IslandWallpaperSettings", "Add to Island");
    request.message = localized("IslandWallpaperSettings",
                                "Choose the folders of pictures the Wallpaper page shows.");
    services_.fileChooser->choose(
        request, [weak = std::weak_ptr(self_)](std::vector<std::filesystem::path> chosen) {
            const auto self = weak.lock();
            if (!self || *self == nullptr || chosen.empty())
                return;
            std::vector<std::string> folders;
            for (const auto& path : chosen)
                folders.push_back(wallpaperFileUrl(path.string()));
            (void)(*self)->services_.wallpaper->addFolders(folders);
        });
}

void IslandWallpaperSettingsPage::build(SettingsForm& form) {
    AppSettings& settings = services_.settings;
    WallpaperService* wallpaper = services_.wallpaper;
    const std::string& home = services_.home;

    form.section(
        {}, localized("IslandWallpaperSettings",
                      "The Wallpaper page, left of the Island's middle, sets the desktop's own "
                      "pictures, its colors and your own pictures."));
    form.toggle("allSpaces", localized("IslandWallpaperSettings", "Show on All Workspaces"),
                localized("IslandWallpaperSettings",
                          "A picture you pick in the Island goes to each of your workspaces, not "
                          "only to the one on screen."),
                settings.wallpaperAllSpaces.get(),
                [&settings](bool on) { settings.wallpaperAllSpaces.set(on); });

    form.section({}, localized("IslandWallpaperSettings",
                               "Every display gets a new picture at random from the collection. "
                               "The wallpaper changes only while Korvane is running."));
    const auto intervals = allWallpaperShuffleIntervals;
    std::vector<std::string> intervalTitles;
    for (WallpaperShuffleInterval interval : intervals)
        intervalTitles.push_back(wallpaperShuffleIntervalTitle(interval));
    form.picker("shuffle", localized("IslandWallpaperSettings", "Shuffle"), intervalTitles,
                static_cast<int>(settings.wallpaperShuffle.get()),
                [&settings, intervals](int index) {
                    settings.wallpaperShuffle.set(intervals[static_cast<std::size_t>(index)]);
                });
    if (settings.wallpaperShuffle.get() != WallpaperShuffleInterval::never) {
        std::vector<std::string> titles;
        std::vector<std::string> ids;
        if (wallpaper)
            for (const WallpaperCollection& collection : wallpaper->collections()) {
                titles.push_back(wallpaper->title(collection));
                ids.push_back(collection.identifier());
            }
        const std::string stored = settings.wallpaperShuffleSource.get();
        auto found = std::find(ids.begin(), ids.end(), stored);
        if (found == ids.end()) {
            // The stored source stays chosen, under the name it had.
            const auto collection = WallpaperCollection::fromIdentifier(stored);
            std::string title = stored;
            if (collection && wallpaper) {
                title = wallpaper->title(*collection);
                if (collection->kind == WallpaperCollection::Kind::folder)
                    title = wallpaperLastComponent(collection->folder);
            }
            titles.push_back(title);
            ids.push_back(stored);
            found = ids.end() - 1;
        }
        form.picker("collection", localized("IslandWallpaperSettings", "Collection"), titles,
                    static_cast<int>(found - ids.begin()), [&settings, ids](int index) {
                        settings.wallpaperShuffleSource.set(ids[static_cast<std::size_t>(index)]);
                    });
    }

    form.section(localized("IslandWallpaperSettings", "Your Pictures"));
    if (wallpaper)
        for (const WallpaperItem& item : wallpaper->added.get()) {
            const std::string path = pathOf(item.url);
            form.entry("picture:" + path, item.name,
                       shortenedHomePath(parentFolderPath(path), home), "photo", {}, {},
                       [&settings, path, home] {
                           settings.wallpaperPictures.set(
                               wallpaperListWithout(settings.wallpaperPictures.get(), path, home));
                       });
        }
    form.button("addPictures", localized("IslandWallpaperSettings", "Add Pictures…"),
                [this] { addPictures(); });

    form.section(localized("IslandWallpaperSettings", "Folders"),
                 localized("IslandWallpaperSettings",
                           "The Wallpaper page shows the pictures in these folders after the "
                           "desktop's own. Korvane only reads the pictures to show them small. "
                           "Nothing leaves this computer."));
    if (wallpaper)
        for (const WallpaperFolder& folder : wallpaper->folders.get()) {
            const std::string path = folder.path();
            std::string state;
            std::string button;
            std::function<void()> reveal;
            if (folder.access == WallpaperFolder::Access::allowed) {
                state =
                    formatInteger(static_cast<std::int64_t>(folder.items.size()), services_.locale);
            } else if (folder.access == WallpaperFolder::Access::missing) {
                state = localized("IslandWallpaperSettings", "Not Found");
            } else if (folder.access == WallpaperFolder::Access::denied) {
                // Its permissions keep Korvane out; the file manager shows whose it is.
                button = localized("IslandWallpaperSettings", "Show in File Manager");
                reveal = [open = services_.revealFolder, path] {
                    if (open)
                        open(path);
                };
            }
            form.entry(
                "folder:" + path, folder.name, shortenedHomePath(path, home), "folder", {}, state,
                [&settings, path, home] {
                    settings.wallpaperFolders.set(
                        wallpaperListWithout(settings.wallpaperFolders.get(), path, home));
                },
                true, button, reveal);
        }
    form.button("addFolder", localized("IslandWallpaperSettings", "Add Folder…"),
                [this] { addFolders(); });
}

}  // namespace korvane
