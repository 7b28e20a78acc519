#pragma once

// The log every part of the assistant coordinators writes to: one category, so that a session's
// story reads in one place whichever collaborator tells it.

#include "core/logger.h"

namespace korvane {

inline const Logger& coordinatorLog() {
    static const Logger log{"app.korvane", "AssistantCoordinator"};
    return log;
}

}  // namespace korvane
