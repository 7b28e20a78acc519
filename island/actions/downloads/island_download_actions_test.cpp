#include "island/actions/downloads/island_download_actions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/temp_folder.h"
#include "island/island_model.h"
#include "island/notices/island_notice.h"
#include "island/testing/island_action_stage_fake.h"
#include "platform/sim/files/file_viewer_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/sim/windows/workspace_sim.h"
#include "tools/downloads/testing/downloads_service_sim.h"

namespace korvane {
namespace {

class IslandDownloadActionsTest : public ::testing::Test {
protected:
    void SetUp() override { std::ofstream(folder.path() / "report.pdf") << "%PDF"; }

    DownloadItem item(const char* name, DownloadStatus status = DownloadStatus::finished) const {
        DownloadItem made;
        made.id = (folder.path() / name).string();
        made.name = name;
        made.url = made.finalURL = platform::fileUrl(folder.path() / name);
        made.folder = platform::fileUrl(folder.path());
        made.status = status;
        if (status != DownloadStatus::finished)
            made.progress = DownloadProgress{};
        return made;
    }

    korvane::testing::TempFolder folder;
    ManualScheduler scheduler;
    IslandModel model{IslandMetrics{}, scheduler};
    testing::IslandActionStageFake stage;
    testing::DownloadsServiceSim downloads;
    platform::WorkspaceSim workspace;
    platform::PasteboardSim pasteboard;
    IslandDownloadActions actions{model, stage, downloads, workspace, pasteboard};
};

TEST(IslandDownloadsServiceSimTest, PostHookCarriesTheArrivedFile) {
    testing::DownloadsServiceSim downloads;
    std::vector<std::string> posted;
    downloads.post = [&](const std::string& fileUrl) { posted.push_back(fileUrl); };
    downloads.post("file:///home/ann/Downloads/a.pdf");
    EXPECT_EQ(posted, std::vector<std::string>{"file:///home/ann/Downloads/a.pdf"});
}

TEST_F(IslandDownloadActionsTest, OpensOnlyAFinishedDownloadWhoseFileIsThere) {
    struct Case {
        const char* name;
        DownloadStatus status;
        bool leave;
        bool opens;
        bool folds;
    } cases[] = {
        {"report.pdf", DownloadStatus::finished, false, true, true},
        {"report.pdf", DownloadStatus::finished, true, true, false},
        {"report.pdf", DownloadStatus::downloading, false, false, false},
        {"report.pdf", DownloadStatus::stalled, false, false, false},
        {"deleted.pdf", DownloadStatus::finished, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(static_cast<int>(c.status)));
        platform::WorkspaceSim desktop;
        IslandDownloadActions open{model, stage, downloads, desktop, pasteboard};
        model.toast.set(std::nullopt);
        stage.steps.clear();
        open.open(item(c.name, c.status), c.leave);
        EXPECT_EQ(desktop.opened(),
                  c.opens ? std::vector{item(c.name).url} : std::vector<std::string>{});
        EXPECT_EQ(stage.steps.size(), c.folds ? 1u : 0u);
        EXPECT_EQ(
            model.toast.get(),
            c.opens ? std::nullopt : std::optional<std::string>("This file isn't there any more"));
    }

    platform::WorkspaceSim refusing;
    refusing.setOpenUnavailable(true);
    IslandDownloadActions open{model, stage, downloads, refusing, pasteboard};
    open.open(item("report.pdf"), false);
    EXPECT_EQ(model.toast.get(), "Couldn't open the file");
}

TEST_F(IslandDownloadActionsTest, CopyAndTrashSayHowTheyWent) {
    actions.copy(item("report.pdf"));
    EXPECT_EQ(model.toast.get(), "Copied");
    downloads.copyFileAnswer = false;
    actions.copy(item("report.pdf"));
    EXPECT_EQ(model.toast.get(), "Couldn't copy the file");
    actions.copy(item("deleted.pdf"));
    EXPECT_EQ(model.toast.get(), "This file isn't there any more");

    actions.trash(item("report.pdf"));
    EXPECT_EQ(model.toast.get(), "Moved to Trash");
    downloads.moveToTrashAnswer = false;
    actions.trash(item("report.pdf"));
    EXPECT_EQ(model.toast.get(), "Couldn't move it to the Trash");
    EXPECT_EQ(downloads.trashed.size(), 2u);
}

TEST_F(IslandDownloadActionsTest, CopyLinkWritesTheFileLinkAndNothingWithoutOne) {
    pasteboard.writeText("kept");
    DownloadItem withPageOnly = item("report.pdf");
    withPageOnly.source = DownloadSource{std::nullopt, "https://example.org/reports"};
    actions.copyLink(item("report.pdf"));
    actions.copyLink(withPageOnly);
    EXPECT_EQ(pasteboard.text(), "kept");
    EXPECT_EQ(model.toast.get(), std::nullopt);

    DownloadItem linked = item("report.pdf");
    linked.source = DownloadSource{"https://example.org/r.pdf?x=1", std::nullopt};
    actions.copyLink(linked);
    EXPECT_EQ(pasteboard.contents(), (std::vector<platform::PasteboardRepresentation>{
                                         {"text/plain", "https://example.org/r.pdf?x=1"}}));
    EXPECT_EQ(model.toast.get(), "Link Copied");
}

TEST_F(IslandDownloadActionsTest, RevealAndFolderOpenFoldUnlessPinned) {
    const std::string folderUrl = platform::fileUrl(folder.path());
    actions.reveal(item("report.pdf"));
    actions.openFolder(folderUrl);
    model.isPinned.set(true);
    actions.reveal(item("report.pdf"));
    actions.openFolder(folderUrl);
    EXPECT_EQ(downloads.revealed.size(), 2u);
    EXPECT_EQ(workspace.opened(), (std::vector{folderUrl, folderUrl}));
    EXPECT_EQ(stage.steps, (std::vector<std::string>{"fold", "fold"}));

    actions.dragUnavailable();
    EXPECT_EQ(model.toast.get(), "This file is still on its way");
}

// With the file manager at hand the folder opens there, which says when it could not (a desktop
// without a file manager): the desktop's opener alone would fail unseen.
TEST_F(IslandDownloadActionsTest, AFolderOpensInTheFileManagerWhenThereIsOne) {
    platform::FileViewerSim files;
    IslandDownloadActions withFiles{model, stage, downloads, workspace, pasteboard, &files};
    withFiles.openFolder(platform::fileUrl(folder.path()));
    EXPECT_EQ(files.openedFolders, std::vector<std::filesystem::path>{folder.path()});
    EXPECT_TRUE(workspace.opened().empty());
}

}  // namespace
}  // namespace korvane
