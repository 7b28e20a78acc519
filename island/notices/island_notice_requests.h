#pragma once

// IslandNoticeRequests: an action of a notice on show (its buttons and links). IslandNoticeQueue
// carries them out; the views reach it through IslandActions::notices(). Main thread only.

#include "tools/island_notice_action.h"

namespace korvane {

class IslandNoticeRequests {
public:
    virtual ~IslandNoticeRequests() = default;

    virtual void handle(const IslandNoticeAction& action) = 0;
};

}  // namespace korvane
