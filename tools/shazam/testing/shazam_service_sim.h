#pragma once

// ShazamServiceSim: a ShazamService for tests whose listen and stop move `status` (listening,
// idle) and are counted.

#include "tools/shazam/shazam_service.h"

namespace korvane::testing {

class ShazamServiceSim final : public ShazamService {
public:
    void listen() override {
        ++listens;
        status.set(Status::listening);
    }
    void stop() override {
        ++stops;
        status.set(Status::idle);
    }

    int listens = 0;
    int stops = 0;
};

}  // namespace korvane::testing
