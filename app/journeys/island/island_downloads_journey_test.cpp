// The island's Downloads page as a new user meets it: switched on from its introduction, it shows
// a file that a browser writes into the Downloads folder in pieces growing with its speed,
// while the band's Downloads button shows it running, announces it once when it has arrived under
// its own name (never while it was still written), and its menu copies it, opens it in the
// desktop's text editor and moves it to the Trash; a screen reader opens its menu and shows it in
// the file manager through its actions; the settings link shows the watched folder.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/folder_opener_journey.h"
#include "app/journeys/testing/journey.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;
using IslandDownloadsJourney = FolderOpenerJourney;

int arrivalsLogged(ObservedProcess& program) {
    int count = 0;
    for (const auto& [time, line] : program.linesAfter(0))
        count += line.find("A file arrived:") != std::string::npos ? 1 : 0;
    return count;
}

TEST_F(IslandDownloadsJourney, AFileWrittenInPiecesGrowsArrivesOnceAndLeavesThroughItsMenu) {
    const std::filesystem::path downloads = home() / "Downloads";
    std::filesystem::create_directories(downloads);
    // Text files open in the desktop's text editor.
    std::filesystem::create_directories(home() / ".config");
    std::ofstream(home() / ".config" / "mimeapps.list")
        << "[Default Applications]\ntext/plain=org.xfce.mousepad.desktop\n";

    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Downloads"));
    ASSERT_TRUE(clickNamed("Show Downloads"));
    ASSERT_TRUE(waitForText("No Downloads Yet"));

    // A browser writes the file under a partial name, a piece at a time, keeping it open.
    const std::filesystem::path partial = downloads / "notes.txt.part";
    std::ofstream writer(partial, std::ios::binary);
    const std::string piece(40'000, 'a');
    auto lastPiece = std::chrono::steady_clock::now();
    const bool grew = waitFor(
        [&] {
            if (std::chrono::steady_clock::now() - lastPiece >= 250ms) {
                writer << piece << '\n';
                writer.flush();
                lastPiece = std::chrono::steady_clock::now();
            }
            return accessibleShows("Korvane", "notes.txt") && accessibleShows("Korvane", "KB/s");
        },
        "the file shows growing with its speed");
    ASSERT_TRUE(grew);
    // The band's Downloads button turns into the ring of the running download.
    EXPECT_TRUE(waitFor(
        [&] {
            for (const std::string& value : accessibleDescriptions("Korvane", "Downloads"))
                if (value.starts_with("Downloading: 1"))
                    return true;
            return false;
        },
        "the Downloads button tells of the running download"));
    EXPECT_EQ(arrivalsLogged(program()), 0) << "announced while it was still written";
    writer.close();
    std::filesystem::rename(partial, downloads / "notes.txt");
    ASSERT_TRUE(program().waitForLine("A file arrived:", korvane::testing::kEventDeadline))
        << "the finished file never arrived";
    std::this_thread::sleep_for(4s);
    EXPECT_EQ(arrivalsLogged(program()), 1);
    ASSERT_TRUE(waitForText("KB/s", false));
    ASSERT_TRUE(alive("the download's arrival"));

    // Its menu: Copy puts it on the clipboard.
    ASSERT_TRUE(clickNamed("notes.txt", {}, 3));
    ASSERT_TRUE(clickNamed("Copy"));
    EXPECT_TRUE(waitForText("Copied"));

    // A screen reader's user, the island opened by its shortcut and the pointer away, opens the
    // file's menu and shows it in the file manager through the cell's actions.
    ASSERT_TRUE(leaveIslandFolded());
    ASSERT_TRUE(toggleIslandByShortcut());
    ASSERT_TRUE(waitFor([&] { return islandOpen(); }, "the island opens by its shortcut"));
    movePointerAway();
    ASSERT_TRUE(pressThroughTheBus("Downloads"));
    ASSERT_TRUE(pressNamedAction("notes.txt", "More"));
    EXPECT_TRUE(waitForShownNamed("Move to Trash")) << "More opened no menu";
    ASSERT_TRUE(pressNamedAction("notes.txt", "More"));
    EXPECT_TRUE(waitForShownNamed("Move to Trash", false)) << "More again left the menu open";
    // Shown in the file manager, the island steps aside for it.
    ASSERT_TRUE(pressNamedAction("notes.txt", "Show in File Manager"));
    EXPECT_TRUE(waitFor(
        [&] { return shownFoldersText().find(downloads.string()) != std::string::npos; },
        "the file manager is asked to show the Downloads folder"))
        << shownFoldersText();
    ASSERT_TRUE(waitFor([&] { return !islandOpen(); }, "the island folds for the file manager"));

    // The Downloads widget on Home shows the file too, and its action shows it in the file
    // manager as well.
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickBandTab("Home"));
    ASSERT_TRUE(addHomeWidgetFromTheShelf("Downloads"));
    ASSERT_TRUE(leaveIslandFolded());
    ASSERT_TRUE(toggleIslandByShortcut());
    ASSERT_TRUE(waitFor([&] { return islandOpen(); }, "the island opens by its shortcut"));
    movePointerAway();
    ASSERT_TRUE(pressThroughTheBus("Home"));
    const std::string shownBefore = shownFoldersText();
    ASSERT_TRUE(pressNamedAction("notes.txt", "Show in File Manager"));
    EXPECT_TRUE(waitFor([&] { return shownFoldersText().size() > shownBefore.size(); },
                        "the widget's file is shown in the file manager"));
    ASSERT_TRUE(waitFor([&] { return !islandOpen(); }, "the island folds for the file manager"));
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Downloads"));

    // Open starts the text editor on it, and the island folds.
    ASSERT_TRUE(clickNamed("notes.txt", {}, 3));
    ASSERT_TRUE(clickNamed("Open"));
    EXPECT_TRUE(waitFor(
        [&] {
            return view()
                .find([](const ShownWindow& w) {
                    return w.title.find("notes.txt") != std::string::npos;
                })
                .has_value();
        },
        "the text editor shows notes.txt"));

    // Move to Trash takes it into the desktop's trash, and it leaves the page.
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("notes.txt", {}, 3));
    ASSERT_TRUE(clickNamed("Move to Trash"));
    EXPECT_TRUE(waitForText("Moved to Trash"));
    EXPECT_TRUE(waitFor(
        [&] { return std::filesystem::exists(home() / ".local/share/Trash/files/notes.txt"); },
        "the file is in the trash"));
    EXPECT_FALSE(std::filesystem::exists(downloads / "notes.txt"));
    EXPECT_TRUE(waitForText("No Downloads Yet"));
    ASSERT_TRUE(alive("the Downloads page"));

    // The gear's link opens the Downloads settings with the watched folder.
    ASSERT_TRUE(clickNamed("Downloads Settings\u2026"));
    EXPECT_TRUE(waitFor([&] { return windowTitled("Korvane Settings").has_value(); },
                        "the Downloads settings link opens the settings window"));
    EXPECT_TRUE(waitForText("~/Downloads"));
    EXPECT_TRUE(waitForText("Show Progress on the Island"));
    ASSERT_TRUE(alive("the Downloads settings"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
