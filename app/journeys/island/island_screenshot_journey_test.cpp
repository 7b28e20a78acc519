// A screenshot with the island's Screenshot tool: the user opens the island, presses the tool and
// clicks a window in the selection tool; the window's picture is saved on the Desktop (and
// copied), the program lives on and ends cleanly. The first screenshot of a fresh program opens
// from its card in the Markup editor. On a desktop without a file manager, the card's Show in file
// manager says why nothing opened.

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/journeys/testing/journey.h"

namespace korvane::journeys {
namespace island_screenshot_journey {

using namespace std::chrono_literals;
using UserJourney = Journey;

TEST_F(UserJourney, AWindowTakenWithTheIslandsScreenshotToolIsSavedOnTheDesktop) {
    auto target = startApplication({"mousepad"}, "Mousepad");
    ASSERT_TRUE(target);
    const std::optional<std::filesystem::path> saved =
        screenshotWindowWithTheIslandTool(target->window);
    ASSERT_TRUE(saved);
    // The picture is the window's: about its size (with or without its frame), not the screen's.
    std::ifstream in(*saved, std::ios::binary);
    const std::string png(std::istreambuf_iterator<char>(in), {});
    ASSERT_GE(png.size(), 24u);
    const auto side = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value = (value << 8) | static_cast<unsigned char>(png[at + i]);
        return static_cast<int>(value);
    };
    const int width = side(16);
    const int height = side(20);
    const ScreenRect window = target->window.frame;
    EXPECT_GE(width, window.width - 2) << width << " x " << height;
    EXPECT_LE(width, window.width + 40) << width << " x " << height;
    EXPECT_GE(height, window.height - 2) << width << " x " << height;
    EXPECT_LE(height, window.height + 60) << width << " x " << height;
    finish();
}

TEST_F(UserJourney, TheFirstScreenshotsCardOpensItInTheMarkupEditor) {
    auto target = startApplication({"mousepad"}, "Mousepad");
    ASSERT_TRUE(target);
    ASSERT_TRUE(screenshotWindowWithTheIslandTool(target->window));
    ASSERT_TRUE(clickNamed("Markup"));
    const auto markupWindow = [&]() -> std::optional<ShownWindow> {
        for (const ShownWindow& window : programWindows())
            if (window.title.rfind("Markup — ", 0) == 0)
                return window;
        return std::nullopt;
    };
    ASSERT_TRUE(waitFor([&] { return markupWindow().has_value(); },
                        "the Markup editor opens with the screenshot"));
    note("the Markup editor shows \"" + markupWindow()->title + "\"");
    finish();
}

// A desktop without a file manager: none on the session bus, and the desktop's opener finds no
// program for a folder. The stand-in xdg-open first on the program's PATH ends as xdg-open does
// then (exit status 3), whatever else this machine has installed.
class NoFileManagerJourney : public Journey {
protected:
    void prepareHome() override {
        std::filesystem::create_directories(openerFolder());
        const std::filesystem::path opener = openerFolder() / "xdg-open";
        std::ofstream(opener)
            << "#!/bin/sh\necho \"xdg-open: no method available for opening '$1'\" >&2\n"
               "exit 3\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    }
    std::vector<std::string> programVariables() const override {
        const char* path = std::getenv("PATH");
        return {"PATH=" + openerFolder().string() + ":" + (path ? path : "/usr/bin:/bin")};
    }
    std::filesystem::path openerFolder() const { return home() / "opener"; }
};

TEST_F(NoFileManagerJourney, ShowInFileManagerSaysThatNoFileManagerIsInstalled) {
    auto target = startApplication({"mousepad"}, "Mousepad");
    ASSERT_TRUE(target);
    ASSERT_TRUE(screenshotWindowWithTheIslandTool(target->window));
    ASSERT_TRUE(clickNamed("Show in File Manager"));
    ASSERT_TRUE(waitForText("Nothing opened: no file manager is installed"))
        << "nothing said why no folder opened";
    note("the island says that no file manager is installed");
    finish();
}

}  // namespace island_screenshot_journey
}  // namespace korvane::journeys
