// A user looks back through their dictations in the settings window: the search narrows the list
// to one, the pin moves it to the Pinned section, the Dictation pane's History row leads back to
// the page, "Export…" saves every dictation to a text file through the file chooser, and "Insert
// into the previous app" steps out of the way and types the dictation into mousepad, where the
// user was writing.

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/user_input.h"
#include "core/files/atomic_file.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

std::string fileText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A moment `ago` before now as the history file writes dates.
std::string isoDate(std::chrono::seconds ago) {
    const std::time_t moment =
        std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() - ago);
    std::tm utc{};
    ::gmtime_r(&moment, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

constexpr const char* kKept = "Buy oat milk on the way home.";
constexpr const char* kOther = "Meeting moved to Thursday.";

// A user with two dictations in their history, the newer one first.
class DictationHistoryJourney : public Journey {
protected:
    void prepareHome() override {
        const std::string history =
            std::string("[") + R"({"id":"4B0E8F7C-1D2A-4C3B-9E8F-7A6B5C4D3E2F","text":")" + kOther +
            R"(","date":")" + isoDate(600s) + R"(","duration":2.5,"modelName":"Parakeet"},)" +
            R"({"id":"9C8B7A6F-5E4D-4C3B-8A29-1F0E9D8C7B6A","text":")" + kKept + R"(","date":")" +
            isoDate(3600s) + R"(","duration":3.0,"modelName":"Parakeet"})" + "]";
        ASSERT_TRUE(
            writeFileAtomically(home() / ".local/share/Korvane/history.json", history).ok());
    }

    // The settings window's search finds the page by one of its settings; choosing the found
    // row opens the Dictation pane and pushes its History page.
    bool openTheHistoryPage() {
        if (!pickFromTray("Settings\u2026") ||
            !waitFor([&] { return windowTitled("Korvane Settings").has_value(); },
                     "Settings\u2026 in the tray menu opens the settings window") ||
            !clickNamed("Search"))
            return false;
        input().type("Keep Transcriptions");
        return clickNamed("Dictation, History, Keep Transcriptions For") && waitForText(kKept);
    }
};

TEST_F(DictationHistoryJourney, SearchesPinsExportsAndInsertsIntoMousepad) {
    ASSERT_TRUE(openTheHistoryPage());
    EXPECT_TRUE(waitForText(kOther));
    ASSERT_TRUE(clickNamed("Search transcriptions"));
    input().type("OAT");
    EXPECT_TRUE(waitForText(kOther, false)) << "the search keeps the dictation without the word";
    EXPECT_TRUE(waitForText(kKept));

    ASSERT_TRUE(clickNamed("Pin"));
    EXPECT_TRUE(waitForShownNamed("Unpin")) << "the pinned dictation offers to unpin";

    // Back (Ctrl+[) leads to the Dictation pane, whose History row pushes the page again.
    input().chord({"Control_L", "bracketleft"});
    ASSERT_TRUE(clickNamed("History, 2 saved"));
    EXPECT_TRUE(waitForText(kKept));
    EXPECT_TRUE(waitForShownNamed("Unpin")) << "the pin is kept with the dictation";

    // Every dictation goes to the file, whatever the search shows.
    ASSERT_TRUE(clickNamed("Export\u2026"));
    ASSERT_TRUE(waitFor([&] { return windowTitled("Export").has_value(); },
                        "Export\u2026 opens the file chooser"));
    ASSERT_TRUE(clickNamed("Name or Path"));
    input().tap("Return");
    const fs::path exported = home() / "Korvane History.txt";
    ASSERT_TRUE(waitFor([&] { return fs::exists(exported); }, "the export is written"));
    const std::string text = fileText(exported);
    EXPECT_NE(text.find(std::string("] Parakeet\n") + kOther + "\n\n["), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("] Parakeet\n") + kKept), std::string::npos) << text;

    // The user writes in mousepad, brings the settings window up again over it and, with one
    // click on the unfocused window, has the dictation typed where they were writing.
    auto target = startApplication({"mousepad"}, "Mousepad");
    ASSERT_TRUE(target);
    EditableText document("mousepad");
    ASSERT_TRUE(document.read()) << "mousepad's document cannot be read over the accessibility bus";
    ASSERT_TRUE(pickFromTray("Settings\u2026"));
    ASSERT_TRUE(clickNamed("Insert into the previous app"));
    EXPECT_TRUE(waitFor(
        [&] {
            const auto text = document.read();
            return text && text->find(kKept) != std::string::npos;
        },
        "the dictation is typed into mousepad"));
    EXPECT_TRUE(waitFor([&] { return !windowTitled("Korvane Settings").has_value(); },
                        "the settings window steps out of the way"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
