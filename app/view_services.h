#pragma once

// ViewServices: what a view model is built over. The program fills it from the platform side it
// chose at start-up; the view smoke test and the screenshot tool fill it from sims (see
// SimViewServices). Services join this record as the views that need them appear. It refers to
// objects owned elsewhere, which outlive every view model built over it.

#include "core/scheduler.h"

namespace korvane::platform {
class HostInfo;
class Pasteboard;
class Workspace;
}  // namespace korvane::platform

namespace korvane::app {

struct ViewServices {
    Scheduler& mainQueue;
    platform::Pasteboard& pasteboard;
    platform::Workspace& workspace;
    const platform::HostInfo& hostInfo;
};

}  // namespace korvane::app
