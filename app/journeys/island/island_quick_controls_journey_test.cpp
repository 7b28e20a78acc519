// The island's Quick Controls as a user meets them: the quick panel's shortcut opens the page with
// its six tiles; the chip of Translate Dictation opens the list of translation targets, where a
// click on German makes it the target (stored at once) and returns to the tiles; the Speech button
// lists the speech models, the system's recogniser among them by its name, PocketSphinx, and Back
// returns; and the shortcut again folds the island.

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;

class IslandQuickControlsJourney : public Journey {
protected:
    // The text the program stored under `key`, empty when none.
    std::string storedText(const std::string& key) {
        std::ifstream in(home() / ".config" / "Korvane" / "app.korvane.Korvane.json");
        const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
        if (!settings.is_object() || !settings.contains(key) || !settings[key].is_string())
            return {};
        return settings[key].get<std::string>();
    }
};

TEST_F(IslandQuickControlsJourney, AChipPicksTheTranslationTargetAndTheListsCloseAgain) {
    ASSERT_TRUE(toggleQuickControlsByShortcut());
    ASSERT_TRUE(waitForText("Selected Text"));
    for (const char* tile : {"Dictate", "Translate Dictation", "Correct Selection",
                             "Edit Selection", "Translate Selection"})
        EXPECT_TRUE(waitForShownNamed(tile)) << tile;

    // The first chip segment named so is Translate Dictation's target.
    ASSERT_TRUE(clickNamed("Translate to"));
    ASSERT_TRUE(waitForShownNamed("German"));
    ASSERT_TRUE(clickNamed("German"));
    EXPECT_TRUE(waitFor([&] { return storedText("translationTargetLanguage") == "de"; },
                        "German is stored as the translation target"));
    EXPECT_TRUE(waitForShownNamed("German", false)) << "the pick closes the list";

    ASSERT_TRUE(clickNamed("Speech"));
    EXPECT_TRUE(waitForText("Speech Model"));
    EXPECT_TRUE(waitForText("PocketSphinx")) << "the system's recogniser, named for what runs here";
    EXPECT_TRUE(waitForText("Speech Analyzer", false)) << "the other platform's name";
    ASSERT_TRUE(clickNamed("Back"));
    EXPECT_TRUE(waitForText("Selected Text"));

    ASSERT_TRUE(toggleQuickControlsByShortcut());
    EXPECT_TRUE(waitFor([&] { return !islandOpen(); }, "the shortcut folds the island"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
