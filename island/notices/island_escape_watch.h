#pragma once

// The Escape watch of sticky notices: key-down monitors, one global (other applications' windows)
// and one local (the program's own windows), that call `onEscape` for the Escape key until the
// returned token goes. `onEscape` answers whether it ended a notice; the program's own Escape is
// then swallowed, and every other key, or an Escape it did not use, passes on. `onEscape` may drop
// the token while it runs. A monitor the platform cannot give is left out. Main thread only; the
// monitors must outlive the token.

#include <functional>

#include "core/observable.h"

namespace korvane {

namespace platform {
class EventMonitors;
}

Subscription watchEscapeKey(platform::EventMonitors& monitors, std::function<bool()> onEscape);

}  // namespace korvane
