// The file viewer's contract, over the sim and over the D-Bus adapter with a stand-in file
// manager on a private session bus: the files asked for are shown, in order (the adapter sends
// them as URIs, read back here as paths), and an empty list is refused. Then what only the adapter
// has: without a file manager on the bus it opens the folder of the first file instead, and
// says so when nothing could open that either.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QUrl>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/linux/dbus/file_viewer_dbus.h"
#include "platform/sim/files/file_viewer_sim.h"
#include "platform/sim/windows/workspace_sim.h"
#include "platform/testing/bus/file_manager_stand_in.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/port_contract.h"
#include "platform/testing/private_session_bus.h"

namespace korvane::platform {
namespace file_viewer_contract {

using Shown = std::vector<std::vector<std::string>>;

// Runs the event loop until `done` holds or five seconds have passed.
template <class Done>
bool spinUntil(Done done) {
    return testing::processEventsUntil(done);
}

struct SimBackend {
    static constexpr const char* kName = "Sim";
    FileViewer& port() { return viewer; }
    Shown shown(std::size_t) {
        Shown out;
        for (const auto& files : viewer.revealed) {
            out.emplace_back();
            for (const auto& file : files)
                out.back().push_back(file.string());
        }
        return out;
    }
    std::vector<std::string> folders(std::size_t) {
        std::vector<std::string> out;
        for (const auto& folder : viewer.openedFolders)
            out.push_back(folder.string());
        return out;
    }
    FileViewerSim viewer;
};

struct DbusBackend {
    static constexpr const char* kName = "Dbus";
    DbusBackend() {
        testing::coreApplication();
        if (bus.address().empty())
            return;
        manager = std::make_unique<testing::FileManagerStandIn>(bus.address());
        viewer = std::make_unique<FileViewerDbus>(workspace, bus.address());
    }
    std::string problem() const {
        if (!manager)
            return "no private session bus";
        return manager->ready() ? "" : "the stand-in file manager could not take its name";
    }
    FileViewer& port() { return *viewer; }
    Shown shown(std::size_t calls) {
        spinUntil([&] { return manager->shown().size() >= calls; });
        Shown out;
        for (const QStringList& uris : manager->shown()) {
            out.emplace_back();
            for (const QString& uri : uris)
                out.back().push_back(QUrl(uri).toLocalFile().toStdString());
        }
        return out;
    }
    std::vector<std::string> folders(std::size_t calls) {
        spinUntil([&] { return manager->folders().size() >= calls; });
        std::vector<std::string> out;
        for (const QStringList& uris : manager->folders())
            for (const QString& uri : uris)
                out.push_back(QUrl(uri).toLocalFile().toStdString());
        return out;
    }
    testing::PrivateSessionBus bus;
    WorkspaceSim workspace;
    std::unique_ptr<testing::FileManagerStandIn> manager;
    std::unique_ptr<FileViewerDbus> viewer;
};

template <class Backend>
class FileViewerContractTest : public testing::PortContractTest<Backend> {};

using Backends = ::testing::Types<SimBackend, DbusBackend>;
TYPED_TEST_SUITE(FileViewerContractTest, Backends, testing::BackendNames);

TYPED_TEST(FileViewerContractTest, ShowsTheFilesAskedForInOrder) {
    ASSERT_TRUE(this->port().revealFiles({"/home/u/Pictures/Shot 1.png"}).ok());
    ASSERT_TRUE(this->port().revealFiles({"/home/u/a.png", "/home/u/b.png"}).ok());
    EXPECT_EQ(this->backend().shown(2),
              (Shown{{"/home/u/Pictures/Shot 1.png"}, {"/home/u/a.png", "/home/u/b.png"}}));
}

TYPED_TEST(FileViewerContractTest, AnEmptyListIsRefused) {
    const Result<void> shown = this->port().revealFiles({});
    ASSERT_FALSE(shown.ok());
    EXPECT_EQ(shown.error().code, "invalid-argument");
    const Result<void> opened = this->port().openFolder({});
    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(opened.error().code, "invalid-argument");
}

TYPED_TEST(FileViewerContractTest, OpensTheFolderAskedFor) {
    ASSERT_TRUE(this->port().openFolder("/home/u/Downloads").ok());
    EXPECT_EQ(this->backend().folders(1), std::vector<std::string>{"/home/u/Downloads"});
}

TEST(FileViewerDbusTest, WithoutAFileManagerOnTheBusTheFolderIsOpened) {
    testing::coreApplication();
    testing::PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().empty());
    WorkspaceSim workspace;
    FileViewerDbus viewer(workspace, bus.address());
    ASSERT_TRUE(viewer.revealFiles({"/home/u/Pictures/Shot.png"}).ok());
    EXPECT_TRUE(spinUntil([&] { return !workspace.opened().empty(); }));
    EXPECT_EQ(workspace.opened(), std::vector<std::string>{"/home/u/Pictures"});
}

// Neither a file manager on the bus nor a program for folders: the viewer says that no file
// manager is installed, later, on the main thread, where it said nothing before.
TEST(FileViewerDbusTest, WithNoFileManagerAtAllItSaysSoOnceTheFolderCouldNotOpen) {
    testing::coreApplication();
    testing::PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().empty());
    WorkspaceSim workspace;
    workspace.setOpenerOutcome(fail("unavailable", "No program to open this is installed."));
    FileViewerDbus viewer(workspace, bus.address());
    std::vector<Error> failures;
    viewer.failed = [&failures](const Error& error) { failures.push_back(error); };
    ASSERT_TRUE(viewer.revealFiles({"/home/u/Pictures/Shot.png"}).ok());
    ASSERT_TRUE(viewer.openFolder("/home/u/Downloads").ok());
    ASSERT_TRUE(spinUntil([&] { return failures.size() == 2; }));
    EXPECT_EQ(workspace.opened(),
              (std::vector<std::string>{"/home/u/Pictures", "/home/u/Downloads"}));
    const Error none{"unavailable", "No file manager is installed."};
    EXPECT_EQ(failures, (std::vector<Error>{none, none}));
}

}  // namespace file_viewer_contract
}  // namespace korvane::platform
