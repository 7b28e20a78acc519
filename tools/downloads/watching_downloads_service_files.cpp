// The file actions of the downloads service: copying a file to the clipboard, moving it to the
// Trash, showing it in the file manager.

#include <filesystem>
#include <system_error>

#include "platform/files/file_trash.h"
#include "platform/files/file_viewer.h"
#include "platform/input/pasteboard.h"
#include "platform/windows/workspace.h"
#include "tools/downloads/download_folders.h"
#include "tools/downloads/watching_downloads_service.h"

namespace korvane {
namespace {

constexpr std::string_view kGnomeCopiedFilesType = "x-special/gnome-copied-files";

std::optional<std::filesystem::path> existingFile(const std::string& url) {
    const auto path = platform::pathFromFileUrl(url);
    std::error_code error;
    if (!path || !std::filesystem::exists(std::filesystem::symlink_status(*path, error)))
        return std::nullopt;
    return path;
}

}  // namespace

bool WatchingDownloadsService::copyFile(const DownloadItem& item) {
    if (!item.isFinished())
        return false;
    const auto path = existingFile(item.url);
    if (!path)
        return false;
    const std::string url = platform::fileUrl(*path);
    // The file manager's own form of a copied file beside the URI list other programs paste.
    env_.pasteboard.write({{std::string(platform::Pasteboard::kFileListType), url + "\r\n"},
                           {std::string(kGnomeCopiedFilesType), "copy\n" + url}});
    const auto written = env_.pasteboard.data(platform::Pasteboard::kFileListType);
    return written && *written == url + "\r\n";
}

void WatchingDownloadsService::moveToTrash(const DownloadItem& item,
                                           std::function<void(bool)> done) {
    const auto path = platform::pathFromFileUrl(item.url);
    if (!path) {
        done(false);
        return;
    }
    platform::FileTrash& trash = env_.trash;
    env_.work.post([&main = env_.main, weak = std::weak_ptr(self_), &trash, path = *path,
                    done = std::move(done)]() mutable {
        Result<void> moved = trash.moveToTrash(path);
        postTo(main, weak, [moved = std::move(moved), done = std::move(done)](auto& self) {
            if (!moved.ok()) {
                self.log_.info("Couldn't move a download to the Trash: {} [{} {}]",
                               privateValue(moved.error().message), "FileTrash",
                               moved.error().code);
            }
            done(moved.ok());
        });
    });
}

void WatchingDownloadsService::revealInFinder(const DownloadItem& item) {
    std::filesystem::path target;
    if (const auto file = existingFile(item.url))
        target = *file;
    else if (const auto folder = platform::pathFromFileUrl(item.folder))
        target = *folder;
    if (target.empty())
        return;
    if (!env_.viewer.revealFiles({target}).ok()) {
        // No file manager answers on the session bus: open the folder instead.
        const std::filesystem::path folder =
            std::filesystem::is_directory(target) ? target : target.parent_path();
        (void)env_.workspace.open(platform::fileUrl(folder));
    }
}

void WatchingDownloadsService::thumbnail(const DownloadItem& item, double points, double scale,
                                         std::function<void(DownloadPicturePointer)> done) {
    thumbnails_.picture(item, points, scale, std::move(done));
}

std::optional<DownloadPicturePointer> WatchingDownloadsService::cachedThumbnail(
    const DownloadItem& item) {
    return thumbnails_.cached(item);
}

}  // namespace korvane
