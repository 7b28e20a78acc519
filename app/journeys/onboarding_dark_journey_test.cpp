// A new user whose desktop prefers dark colours: the first-run window opens dark, as the desktop's
// settings portal says, and when the user switches the desktop to light the open window follows
// at once. The portal is a stand-in on the journey's session bus, started before the program.

#include <csignal>
#include <filesystem>
#include <memory>

#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/journey_desktop.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;

// The first-run window's background, dark and light.
constexpr std::uint32_t kDarkBackground = 0x242426;
constexpr std::uint32_t kLightBackground = 0xf5f5f7;

class OnboardingDarkJourney : public Journey {
protected:
    bool closesWelcomeAtStart() const override { return false; }

    // The desktop's portal runs before the program starts, preferring dark colours.
    void prepareHome() override {
        const auto portalHome = home() / "settings_portal";
        std::filesystem::create_directories(portalHome);
        portal_ = std::make_unique<ObservedProcess>(KORVANE_SETTINGS_PORTAL_DAEMON,
                                                    desktop().environmentFor(portalHome),
                                                    std::vector<std::string>{"1"});
        if (portal_->pid() > 0 && portal_->waitForLine("ready", korvane::testing::kEventDeadline)) {
            note("the desktop's settings portal prefers dark colours");
            return;
        }
        fail("the settings portal did not start: " + portal_->outputTail(10));
        portal_.reset();
    }

    // Waits until a corner of the window titled `title`, inside its border, is all `rgb`.
    bool waitForBackground(const std::string& title, std::uint32_t rgb, const std::string& what) {
        return waitFor(
            [&] {
                const auto window = windowTitled(title);
                if (!window || window->frame.width < 40 || window->frame.height < 40)
                    return false;
                const ScreenImage corner = view().capture(ScreenRect{
                    .x = window->frame.x + 6, .y = window->frame.y + 6, .width = 8, .height = 8});
                if (corner.empty())
                    return false;
                for (const std::uint32_t pixel : corner.pixels) {
                    for (const int shift : {16, 8, 0}) {
                        const int got = static_cast<int>((pixel >> shift) & 0xff);
                        const int wanted = static_cast<int>((rgb >> shift) & 0xff);
                        if (got < wanted - 6 || got > wanted + 6)
                            return false;
                    }
                }
                return true;
            },
            what);
    }

    std::unique_ptr<ObservedProcess> portal_;
};

TEST_F(OnboardingDarkJourney, TheFirstRunWindowDrawsTheDesktopsSchemeAndFollowsItsChange) {
    ASSERT_TRUE(portal_);
    ASSERT_TRUE(waitForBackground("Welcome to Korvane", kDarkBackground,
                                  "the first-run window opens dark"));

    const std::size_t mark = portal_->outputMark();
    portal_->sendSignal(SIGUSR2);  // the user switches the desktop to light colours
    ASSERT_TRUE(portal_->waitForLine("scheme 2", korvane::testing::kEventDeadline, mark));
    note("the desktop switched to light colours");
    EXPECT_TRUE(waitForBackground("Welcome to Korvane", kLightBackground,
                                  "the open first-run window turns light"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
