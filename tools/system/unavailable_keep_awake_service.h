#pragma once

// UnavailableKeepAwakeService: the program's keep-awake service until it holds a power assertion on
// this desktop: starting fails and no session is ever active. It records nothing. Main thread.

#include "tools/system/keep_awake_service.h"

namespace korvane {

class UnavailableKeepAwakeService final : public KeepAwakeService {
public:
    bool start(KeepAwakeDuration) override { return false; }
    void stop() override {}
    void update() override {}
};

}  // namespace korvane
