#pragma once

// The diagram drawer module's one entry point: the loader (MermaidDrawerModule) looks it up by
// name once it has loaded the module, and takes the drawer it makes. Linux adapter code only.

namespace korvane {
class Scheduler;
}

namespace korvane::platform {

class MermaidDrawer;

inline constexpr char kMakeMermaidDrawerEntry[] = "korvaneMakeMermaidDrawer";
using MakeMermaidDrawer = MermaidDrawer* (*)(Scheduler& mainQueue);

}  // namespace korvane::platform

// A new WebEngine drawer reporting on `mainQueue`; the caller owns it.
extern "C" korvane::platform::MermaidDrawer* korvaneMakeMermaidDrawer(
    korvane::Scheduler& mainQueue);
