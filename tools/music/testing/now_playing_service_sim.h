#pragma once

// NowPlayingServiceSim: a NowPlayingService for tests that records every call in `calls`, in
// order, and keeps whether it is active and the poll rate in force.

#include <string>
#include <vector>

#include "tools/music/now_playing_service.h"

namespace korvane::testing {

class NowPlayingServiceSim final : public NowPlayingService {
public:
    void activate() override {
        calls.emplace_back("activate");
        isActive = true;
    }
    void deactivate() override {
        calls.emplace_back("deactivate");
        isActive = false;
    }
    void start() override { calls.emplace_back("start"); }
    void stop() override { calls.emplace_back("stop"); }
    void setPollRate(PollRate rate) override {
        asked = rate;
        pollRates.push_back(rate);
    }

    PollRate pollRate() const { return effectivePollRate(isActive, asked); }

    std::vector<std::string> calls;
    std::vector<PollRate> pollRates;
    bool isActive = false;
    PollRate asked = PollRate::none;
};

}  // namespace korvane::testing
