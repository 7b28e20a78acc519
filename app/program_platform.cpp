#include "app/program_platform.h"

#include "platform/linux/accessibility_atspi.h"
#include "platform/linux/defaults_store_json.h"
#include "platform/linux/desktop_appearance_x11.h"
#include "platform/linux/key_event_tap_x11.h"
#include "platform/linux/paths_xdg.h"
#include "platform/linux/speech_analyzer_pocketsphinx.h"
#include "platform/linux/user_notifications_dbus.h"
#include "platform/linux/workspace_posix.h"
#include "platform/linux/x11_input_connection.h"
#include "platform/sim/accessibility_sim.h"
#include "platform/sim/defaults_store_sim.h"
#include "platform/sim/desktop_appearance_sim.h"
#include "platform/sim/key_event_tap_sim.h"
#include "platform/sim/paths_sim.h"
#include "platform/sim/speech_analyzer_sim.h"
#include "platform/sim/user_notifications_sim.h"
#include "platform/sim/workspace_sim.h"

namespace korvane::app {

ProgramPlatform::ProgramPlatform(Scheduler& mainQueue, std::unique_ptr<platform::Paths> paths,
                                 std::unique_ptr<platform::DefaultsStore> defaults,
                                 std::unique_ptr<platform::UserNotifications> notifications,
                                 std::unique_ptr<platform::Workspace> workspace,
                                 std::unique_ptr<platform::SpeechAnalyzer> speechAnalyzer,
                                 std::unique_ptr<platform::DesktopAppearance> desktopAppearance,
                                 std::unique_ptr<platform::X11InputConnection> globalInput,
                                 std::unique_ptr<platform::KeyEventTap> keyEventTap,
                                 std::unique_ptr<platform::Accessibility> accessibility)
    : paths_(std::move(paths)),
      defaults_(std::move(defaults)),
      notifications_(std::move(notifications)),
      workspace_(std::move(workspace)),
      speechAnalyzer_(std::move(speechAnalyzer)),
      desktopAppearance_(std::move(desktopAppearance)),
      globalInput_(std::move(globalInput)),
      keyEventTap_(std::move(keyEventTap)),
      accessibility_(std::move(accessibility)),
      ports_{mainQueue,        *defaults_,          *paths_,       *notifications_, *workspace_,
             *speechAnalyzer_, *desktopAppearance_, *keyEventTap_, *accessibility_} {}

ProgramPlatform::~ProgramPlatform() = default;

std::unique_ptr<ProgramPlatform> ProgramPlatform::makeLinux(Scheduler& mainQueue) {
    auto paths = std::make_unique<platform::PathsXdg>(platform::PathsXdg::processEnvironment());
    platform::DefaultsStoreJsonOptions options;
    options.folder = platform::DefaultsStoreJson::defaultFolder(*paths);
    auto defaults = std::make_unique<platform::DefaultsStoreJson>(mainQueue, std::move(options));
    // Without an X server the key tap cannot be installed, and says so when asked.
    auto globalInput = platform::X11InputConnection::open();
    auto keyEventTap = std::make_unique<platform::KeyEventTapX11>(globalInput.get());
    return std::unique_ptr<ProgramPlatform>(
        new ProgramPlatform(mainQueue, std::move(paths), std::move(defaults),
                            std::make_unique<platform::UserNotificationsDbus>(),
                            std::make_unique<platform::WorkspacePosix>(),
                            std::make_unique<platform::SpeechAnalyzerPocketSphinx>(),
                            std::make_unique<platform::DesktopAppearanceX11>(
                                platform::DesktopAppearanceX11::fromEnvironment()),
                            std::move(globalInput), std::move(keyEventTap),
                            std::make_unique<platform::AccessibilityAtspi>()));
}

std::unique_ptr<ProgramPlatform> ProgramPlatform::makeSim(Scheduler& mainQueue,
                                                          std::filesystem::path root) {
    return std::unique_ptr<ProgramPlatform>(new ProgramPlatform(
        mainQueue, std::make_unique<platform::PathsSim>(std::move(root)),
        std::make_unique<platform::DefaultsStoreSim>(),
        std::make_unique<platform::UserNotificationsSim>(),
        std::make_unique<platform::WorkspaceSim>(), std::make_unique<platform::SpeechAnalyzerSim>(),
        std::make_unique<platform::DesktopAppearanceSim>(), nullptr,
        std::make_unique<platform::KeyEventTapSim>(),
        std::make_unique<platform::AccessibilitySim>()));
}

}  // namespace korvane::app
