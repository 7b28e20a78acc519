// The program's objects that the rest of it reaches by an accessor are the ones its composition
// root built: read before the root built them, each accessor stops the program at once with a line
// naming it, rather than making an object of its own over whatever it finds.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/root/sim_program_platform.h"
#include "app/windows/onboarding_window_controller.h"
#include "app/windows/program_qml_engines.h"
#include "app/windows/program_windows.h"
#include "dictation/polish_models/polish_model_manager.h"
#include "island/island_controller.h"
#include "meetings/up_next/up_next_service.h"
#include "settings/app_settings.h"
#include "tools/updater_manager.h"
#include "tools/weather/weather_store.h"

namespace korvane::app {
namespace {

struct UnwiredAccessor {
    std::string name;
    std::function<void()> read;
};

TEST(ProgramWiringDeathTest, EveryAccessorReadBeforeTheRootBuiltItStopsTheProgramNamingIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::vector<UnwiredAccessor> accessors = {
        {"AppSettings::shared()", [] { AppSettings::shared(); }},
        {"PolishModelManager::shared()", [] { PolishModelManager::shared(); }},
        {"IslandController::shared()", [] { IslandController::shared(); }},
        {"WeatherStore::shared()", [] { WeatherStore::shared(); }},
        {"UpNextService::shared()", [] { UpNextService::shared(); }},
        {"UpdaterManager::shared()", [] { UpdaterManager::shared(); }},
        {"OnboardingWindowController::shared()", [] { OnboardingWindowController::shared(); }},
    };
    for (const UnwiredAccessor& accessor : accessors) {
        SCOPED_TRACE(accessor.name);
        std::string expected = accessor.name + " was used before the program built its object";
        // The name's parentheses, read as a pattern.
        std::string pattern;
        for (char c : expected) {
            if (c == '(' || c == ')')
                pattern += '\\';
            pattern += c;
        }
        EXPECT_DEATH(accessor.read(), pattern);
    }
}

// The windows are made before the root, which hands them what it builds for them once it has: a
// settings window asked for before the speech languages were handed stops the program saying so,
// rather than opening an Assistant pane that offers no language.
TEST(ProgramWiringDeathTest, TheSettingsWindowAskedForBeforeTheWindowsHaveTheSpeechLanguagesStops) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    SimProgramPlatform platform;
    ProgramQmlEngines engines;
    ProgramWindows windows(platform.ports(), "en",
                           [&engines]() -> QQmlEngine& { return engines.windows(); });
    EXPECT_DEATH(windows.settings(),
                 "the settings window was asked for before the windows were handed the speech "
                 "languages");
}

// The windows' engine draws answers, with the diagrams main builds after the windows: asked for
// before them, any window stops the program rather than drawing every diagram as code.
TEST(ProgramWiringDeathTest, AWindowAskedForBeforeTheWindowsHaveTheDiagramsStops) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    SimProgramPlatform platform;
    ProgramQmlEngines engines;
    ProgramWindows windows(platform.ports(), "en",
                           [&engines]() -> QQmlEngine& { return engines.windows(); });
    EXPECT_DEATH(windows.about(),
                 "the windows' QML engine was asked for before the windows were handed the "
                 "diagrams answers draw with");
}

// The windows' engine is made by the root, after main read the desktop's settings: asked for
// before them, it stops the program rather than drawing the island with motion the desktop turned
// off.
TEST(ProgramWiringDeathTest, TheWindowsEngineAskedForBeforeTheDesktopsMotionSettingsStops) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ProgramQmlEngines engines;
    EXPECT_DEATH(engines.windows(),
                 "the windows' QML engine was asked for before the desktop's motion and contrast "
                 "settings were handed to it");
}

}  // namespace
}  // namespace korvane::app
