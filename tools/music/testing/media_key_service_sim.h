#pragma once

// MediaKeyServiceSim: a MediaKeyService for tests that records each switch; `press` plays a key
// press by handing `level` to the `show` hook.

#include <vector>

#include "tools/music/media_key_service.h"

namespace korvane::testing {

class MediaKeyServiceSim final : public MediaKeyService {
public:
    void setEnabled(bool enabled) override { switches.push_back(enabled); }

    void press(const IslandLevel& level) {
        if (show)
            show(level);
    }

    std::vector<bool> switches;
};

}  // namespace korvane::testing
