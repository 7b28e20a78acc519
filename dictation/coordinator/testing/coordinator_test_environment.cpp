#include "dictation/coordinator/testing/coordinator_test_environment.h"

#include "core/scheduling/scheduler.h"
#include "platform/input/accessibility.h"
#include "settings/app_settings.h"

namespace korvane::testing {

CoordinatorTestEnvironment::CoordinatorTestEnvironment(CoordinatorTestPorts ports)
    : ports(ports),
      paths(folder.path()),
      history(paths, ports.settings.historyRetention, ports.mainQueue.clock()),
      stats(paths, ports.mainQueue.clock()),
      vocabulary(paths, ports.mainQueue),
      indicator(ports.mainQueue),
      caretReader(ports.accessibility) {}

RecordingCoordinatorEnvironment CoordinatorTestEnvironment::environment() {
    platform::Accessibility& accessibility = ports.accessibility;
    return RecordingCoordinatorEnvironment{
        .mainQueue = ports.mainQueue,
        .settings = ports.settings,
        .recorder = ports.recorder,
        .transcription = ports.transcription,
        .keyEventTap = ports.keyEventTap,
        .pasteboard = ports.pasteboard,
        .caretReader = caretReader,
        .insertion = ports.insertion,
        .history = history,
        .stats = stats,
        .vocabulary = vocabulary,
        .indicator = indicator,
        .screens = ports.screens,
        .notifications = notifications,
        .speechModel =
            [](std::string_view) {
                return SpeechModelChoice{ModelEngine::pocketSphinx, "PocketSphinx", true, true};
            },
        .frontmostApplication = [&accessibility]() -> std::optional<std::string> {
            if (auto application = accessibility.frontmostApplication())
                return application->name;
            return std::nullopt;
        },
        .cleanUpDictation = {},
        .translateDictation = {},
        .engineReady = {},
        .speechModelInstalled = {},
        .keyboardAccessTrusted = {},
        .playSound = {},
        .frontmostProcess = {},
        .readSelection = {},
        .correctSelection = {},
        .editSelection = {},
        .reminders = nullptr,
        .shortcutTargets = {},
        .makeHudPanel = {},
    };
}

}  // namespace korvane::testing
