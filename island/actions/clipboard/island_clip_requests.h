#pragma once

// IslandClipRequests: what the Clipboard page asks of a clip: use it, copy its text, open it, and
// say that a clip that is gone cannot be dragged. IslandClipActions carries them out; the views
// reach it through IslandActions::clips(). Main thread only.

#include "core/uuid.h"
#include "tools/clipboard/clipboard_service.h"

namespace korvane {

class IslandClipRequests {
public:
    virtual ~IslandClipRequests() = default;

    virtual void use(const Uuid& clip, ClipUse how) = 0;
    virtual void copyText(const Uuid& clip) = 0;
    virtual void open(const Uuid& clip) = 0;
    virtual void dragUnavailable() = 0;
};

}  // namespace korvane
