#include "island/actions/downloads/island_download_actions.h"

#include <filesystem>
#include <system_error>

#include "core/localized.h"
#include "island/island_model.h"
#include "island/presentation/island_fold_stage.h"
#include "platform/files/file_viewer.h"
#include "platform/input/pasteboard.h"
#include "platform/windows/workspace.h"
#include "tools/downloads/downloads_service.h"

namespace korvane {

namespace {

constexpr const char* kFileGone =
    localizable("IslandDownloadActions", "This file isn't there any more");

bool fileExists(const std::string& url) {
    const auto path = platform::pathFromFileUrl(url);
    std::error_code error;
    return path && std::filesystem::exists(*path, error);
}

}  // namespace

IslandDownloadActions::IslandDownloadActions(IslandModel& model, IslandFoldStage& stage,
                                             DownloadsService& downloads,
                                             platform::Workspace& workspace,
                                             platform::Pasteboard& pasteboard,
                                             platform::FileViewer* files)
    : model_(model),
      stage_(stage),
      downloads_(downloads),
      workspace_(workspace),
      pasteboard_(pasteboard),
      files_(files),
      self_(std::make_shared<IslandDownloadActions*>(this)) {}

void IslandDownloadActions::open(const DownloadItem& item, bool leaveIslandAsIs) {
    if (item.status != DownloadStatus::finished || !fileExists(item.url)) {
        model_.showToast(localized("IslandDownloadActions", kFileGone));
        return;
    }
    // The file is there: a failure is the opener's, and says so.
    if (!workspace_.open(item.url).ok()) {
        model_.showToast(localized("IslandDownloadActions", "Couldn't open the file"));
        return;
    }
    if (!leaveIslandAsIs)
        foldUnlessPinned(model_, stage_);
}

void IslandDownloadActions::reveal(const DownloadItem& item) {
    downloads_.revealInFinder(item);
    foldUnlessPinned(model_, stage_);
}

void IslandDownloadActions::copy(const DownloadItem& item) {
    if (downloads_.copyFile(item))
        model_.showToast(localized("IslandDownloadActions", "Copied"));
    else if (item.status == DownloadStatus::finished && fileExists(item.url))
        model_.showToast(localized("IslandDownloadActions", "Couldn't copy the file"));
    else
        model_.showToast(localized("IslandDownloadActions", kFileGone));
}

void IslandDownloadActions::copyLink(const DownloadItem& item) {
    if (!item.source || !item.source->file)
        return;
    const std::string& link = *item.source->file;
    pasteboard_.writeText(link);
    model_.showToast(pasteboard_.text() == link
                         ? localized("IslandDownloadActions", "Link Copied")
                         : localized("IslandDownloadActions", "Couldn't copy the link"));
}

void IslandDownloadActions::trash(const DownloadItem& item) {
    downloads_.moveToTrash(item, [weak = std::weak_ptr(self_)](bool moved) {
        const auto self = weak.lock();
        if (!self)
            return;
        (*self)->model_.showToast(
            moved ? localized("IslandDownloadActions", "Moved to Trash")
                  : localized("IslandDownloadActions", "Couldn't move it to the Trash"));
    });
}

void IslandDownloadActions::openFolder(const std::string& folderUrl) {
    const auto folder = platform::pathFromFileUrl(folderUrl);
    if (files_ && folder)
        (void)files_->openFolder(*folder);
    else
        (void)workspace_.open(folderUrl);
    foldUnlessPinned(model_, stage_);
}

void IslandDownloadActions::dragUnavailable() {
    model_.showToast(localized("IslandDownloadActions", "This file is still on its way"));
}

}  // namespace korvane
