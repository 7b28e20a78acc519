#include "platform/linux/dbus/logind/backlights_logind.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/testing/temp_folder.h"
#include "platform/testing/bus/login_manager_stand_in.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/private_session_bus.h"

namespace korvane::platform {
namespace {

class BacklightsLogindTest : public ::testing::Test {
protected:
    void backlight(const std::string& name, const std::string& type, const std::string& now,
                   const std::string& maximum) {
        const auto folder = tree.path() / name;
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "type") << type << "\n";
        std::ofstream(folder / "actual_brightness") << now << "\n";
        std::ofstream(folder / "max_brightness") << maximum << "\n";
    }

    korvane::testing::TempFolder tree;
    BacklightsLogind backlights{tree.path()};
};

TEST_F(BacklightsLogindTest, ListsReadableBacklightsFirmwareFirst) {
    backlight("intel_backlight", "raw", "96000", "120000");
    backlight("acpi_video0", "firmware", "5", "10");
    backlight("broken", "platform", "lots", "100");
    backlight("dark", "platform", "10", "0");
    backlight("overflow", "platform", "999999999999999999999", "100");
    backlight("bright", "platform", "150", "100");
    const std::vector<Backlight> expected = {
        {"acpi_video0", 0.5}, {"bright", 1.0}, {"intel_backlight", 0.8}};
    EXPECT_EQ(backlights.backlights(), expected);
}

TEST_F(BacklightsLogindTest, ANameTheKernelDoesNotListIsRefusedWithoutAsking) {
    backlight("intel_backlight", "raw", "1", "2");
    std::optional<bool> answer;
    backlights.setLevel("../../../etc/passwd", 0.5, [&](bool set) { answer = set; });
    EXPECT_EQ(answer, false);
    BacklightsLogind missing{"/nonexistent/backlight"};
    EXPECT_TRUE(missing.backlights().empty());
}

// What logind answers decides whether a level was set: only its reply to SetBrightness says so;
// a bus without logind, or a logind without the setter, is a refusal and never a silent success.
TEST_F(BacklightsLogindTest, ALevelIsSetOnlyWhenLogindTakesIt) {
    backlight("intel_backlight", "raw", "96000", "120000");
    testing::coreApplication();
    testing::PrivateSessionBus system;
    ASSERT_FALSE(system.address().empty());
    auto answerTo = [&](double level) {
        BacklightsLogind onBus{tree.path(), system.address()};
        std::optional<bool> answer;
        onBus.setLevel("intel_backlight", level, [&](bool set) { answer = set; });
        EXPECT_TRUE(testing::processEventsUntil([&] { return answer.has_value(); }));
        return answer;
    };
    EXPECT_EQ(answerTo(0.5), false) << "no logind on the bus";
    {
        testing::LoginManagerStandIn logind{system.address()};
        ASSERT_TRUE(logind.ready());
        logind.setHasBrightnessSetter(false);
        EXPECT_EQ(answerTo(0.5), false) << "a logind without SetBrightness";
        EXPECT_TRUE(logind.brightnessSet().empty());
        logind.setHasBrightnessSetter(true);
        EXPECT_EQ(answerTo(0.25), true);
        using Set = testing::LoginManagerStandIn::BrightnessSet;
        EXPECT_EQ(logind.brightnessSet(),
                  (std::vector<Set>{{"backlight", "intel_backlight", 30000}}));
    }
}

}  // namespace
}  // namespace korvane::platform
