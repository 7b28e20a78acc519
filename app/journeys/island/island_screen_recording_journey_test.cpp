// A whole screen recorded from the island's record menu: the frame's countdown shows in the
// middle of the screen and goes as the recording begins, and stopping saves the movie. A
// recordings' folder that cannot be made (its path runs through a file) fails the start with a
// card that leads where the folder is set: "Change Folder…" opens the settings window at the
// Screen Recording page.

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"

namespace korvane::journeys {
namespace {

using IslandScreenRecordingJourney = Journey;

TEST_F(IslandScreenRecordingJourney, RecordsTheScreenWithTheCountdownAndSavesTheMovie) {
    ASSERT_TRUE(recordTheScreenFromTheIslandMenu());
    finish();
}

class UnwritableRecordingFolderJourney : public Journey {
protected:
    // A folder no user can make, not even one whose account writes everywhere: its parent is a
    // file.
    void prepareHome() override {
        std::ofstream(home() / "notes.txt") << "not a folder\n";
        const auto settings = home() / ".config/Korvane";
        std::filesystem::create_directories(settings);
        const nlohmann::json stored{
            {"screenRecordingFolder", (home() / "notes.txt" / "Recordings").string()}};
        std::ofstream(settings / "app.korvane.Korvane.json") << stored.dump();
    }
};

TEST_F(UnwritableRecordingFolderJourney, TheFailureLeadsToTheFolderSetting) {
    ASSERT_TRUE(pickRecordTheWholeScreen());
    ASSERT_TRUE(waitForShownNamed("Korvane Can't Save to Recordings"));
    EXPECT_FALSE(accessibleFrame("Korvane", "Open Privacy Settings\u2026").has_value())
        << "no privacy page grants a folder";
    EXPECT_TRUE(accessibleFrame("Korvane", "Show Folder").has_value());
    note("the card says the folder cannot be written and offers its setting and the folder");
    ASSERT_TRUE(clickNamed("Change Folder\u2026"));
    ASSERT_TRUE(waitFor([&] { return windowTitled("Korvane Settings").has_value(); },
                        "Change Folder… opens the settings window"));
    EXPECT_TRUE(waitForShownNamed("Choose\u2026")) << "at the Screen Recording page's folder";
    EXPECT_TRUE(waitForShownNamed("Korvane Can't Save to Recordings", false))
        << "the failure card is put away";
    finish();
}

}  // namespace
}  // namespace korvane::journeys
