#pragma once

// UnavailableShazamService: song recognition on this desktop, which has none: it is never offered,
// and listening leaves it idle. It records nothing. Main thread.

#include "tools/shazam/shazam_service.h"

namespace korvane {

class UnavailableShazamService final : public ShazamService {
public:
    void listen() override {}
    void stop() override {}
};

}  // namespace korvane
