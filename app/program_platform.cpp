#include "app/program_platform.h"

#include "platform/linux/defaults_store_json.h"
#include "platform/linux/desktop_appearance_x11.h"
#include "platform/linux/paths_xdg.h"
#include "platform/linux/speech_analyzer_pocketsphinx.h"
#include "platform/linux/user_notifications_dbus.h"
#include "platform/linux/workspace_posix.h"
#include "platform/sim/defaults_store_sim.h"
#include "platform/sim/desktop_appearance_sim.h"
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
                                 std::unique_ptr<platform::DesktopAppearance> desktopAppearance)
    : paths_(std::move(paths)),
      defaults_(std::move(defaults)),
      notifications_(std::move(notifications)),
      workspace_(std::move(workspace)),
      speechAnalyzer_(std::move(speechAnalyzer)),
      desktopAppearance_(std::move(desktopAppearance)),
      ports_{mainQueue,   *defaults_,       *paths_,           *notifications_,
             *workspace_, *speechAnalyzer_, *desktopAppearance_} {}

ProgramPlatform::~ProgramPlatform() = default;

std::unique_ptr<ProgramPlatform> ProgramPlatform::makeLinux(Scheduler& mainQueue) {
    auto paths = std::make_unique<platform::PathsXdg>(platform::PathsXdg::processEnvironment());
    platform::DefaultsStoreJsonOptions options;
    options.folder = platform::DefaultsStoreJson::defaultFolder(*paths);
    auto defaults = std::make_unique<platform::DefaultsStoreJson>(mainQueue, std::move(options));
    return std::unique_ptr<ProgramPlatform>(
        new ProgramPlatform(mainQueue, std::move(paths), std::move(defaults),
                            std::make_unique<platform::UserNotificationsDbus>(),
                            std::make_unique<platform::WorkspacePosix>(),
                            std::make_unique<platform::SpeechAnalyzerPocketSphinx>(),
                            std::make_unique<platform::DesktopAppearanceX11>(
                                platform::DesktopAppearanceX11::fromEnvironment())));
}

std::unique_ptr<ProgramPlatform> ProgramPlatform::makeSim(Scheduler& mainQueue,
                                                          std::filesystem::path root) {
    return std::unique_ptr<ProgramPlatform>(
        new ProgramPlatform(mainQueue, std::make_unique<platform::PathsSim>(std::move(root)),
                            std::make_unique<platform::DefaultsStoreSim>(),
                            std::make_unique<platform::UserNotificationsSim>(),
                            std::make_unique<platform::WorkspaceSim>(),
                            std::make_unique<platform::SpeechAnalyzerSim>(),
                            std::make_unique<platform::DesktopAppearanceSim>()));
}

}  // namespace korvane::app
