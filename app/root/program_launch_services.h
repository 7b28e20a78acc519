#pragma once

// The program's LaunchServices: every launch and quit step bound to the shared instance of the
// subsystem it belongs to, over the installed platform ports. Main thread; call once the ports
// are installed (ProgramPlatform::install) and the program's root is built.

#include <memory>

#include "app/process/launch_services.h"

namespace korvane::platform {
struct PlatformPorts;
}

namespace korvane::app {

class ProgramRoot;
class ProgramWindows;

// `root` holds the services the steps start and the windows they open (the island, the assistant
// panel); it outlives the services. `windows` open on request, for the menu bar and the shortcuts
// alike; they go with the services.
LaunchServices programLaunchServices(const platform::PlatformPorts& ports, ProgramRoot& root,
                                     std::shared_ptr<ProgramWindows> windows);

}  // namespace korvane::app
