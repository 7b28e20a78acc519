#include "app/process/process_setup.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace korvane::app {
namespace {

TEST(ProcessSetupTest, OffscreenOnlyWithoutAnyDisplayOrChosenPlatform) {
    struct Case {
        std::map<std::string, std::string> environment;
        bool offscreen;
    };
    const Case cases[] = {
        {{}, true},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}}, true},
        {{{"DISPLAY", ":0"}}, false},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, false},
        {{{"QT_QPA_PLATFORM", "xcb"}}, false},
        {{{"DISPLAY", ""}, {"QT_QPA_PLATFORM", "minimal"}}, false},
    };
    for (const auto& testCase : cases) {
        const auto lookup = [&](const char* name) -> const char* {
            const auto found = testCase.environment.find(name);
            return found == testCase.environment.end() ? nullptr : found->second.c_str();
        };
        std::string described;
        for (const auto& [name, value] : testCase.environment)
            described += name + "=" + value + " ";
        EXPECT_EQ(needsOffscreenPlatform(lookup), testCase.offscreen) << described;
    }
}

}  // namespace
}  // namespace korvane::app
