#include "platform/linux/web/mermaid_drawer_entry.h"

#include "platform/linux/web/mermaid_drawer_webengine.h"

extern "C" korvane::platform::MermaidDrawer* korvaneMakeMermaidDrawer(
    korvane::Scheduler& mainQueue) {
    return new korvane::platform::MermaidDrawerWebEngine(mainQueue);
}
