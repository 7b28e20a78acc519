#pragma once

// The program's LaunchServices: every launch and quit step bound to the shared instance of the
// subsystem it belongs to, over the installed platform ports. Main thread; call once the ports
// are installed (ProgramPlatform::install) and the program's root is built.

#include <memory>

#include "app/launch_services.h"

namespace korvane::platform {
struct PlatformPorts;
}

namespace korvane::app {

class ProgramQmlEngines;
class ProgramRoot;
class ProgramWindows;

// `root` holds the services the steps start; it and `engines`, which draw the windows the steps
// open, outlive the services. `windows` open on request, for the menu bar and the shortcuts
// alike; they go with the services.
LaunchServices programLaunchServices(const platform::PlatformPorts& ports, ProgramRoot& root,
                                     ProgramQmlEngines& engines,
                                     std::shared_ptr<ProgramWindows> windows);

// Installs how the shared island controller is made: over the main queue, the screens, the
// root's meeting services and the shared services (the in-memory forms of those whose desktop
// side is not built yet), its windows drawing with `engines`. Call after the root is built, before
// the first launch step.
void installSharedIsland(const platform::PlatformPorts& ports, ProgramRoot& root,
                         ProgramQmlEngines& engines);

}  // namespace korvane::app
