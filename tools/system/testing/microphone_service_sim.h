#pragma once

// MicrophoneServiceSim: a MicrophoneService for tests whose mute and unmute set `isMuted` and are
// recorded in `calls`, in order ("mute", "unmute", "startListening", "refresh",
// "trackListeningApps", and "stopTracking" when that token goes).

#include <string>
#include <vector>

#include "tools/system/microphone_service.h"

namespace korvane::testing {

class MicrophoneServiceSim final : public MicrophoneService {
public:
    void mute() override {
        calls.emplace_back("mute");
        isMuted.set(true);
    }
    void unmute() override {
        calls.emplace_back("unmute");
        isMuted.set(false);
    }
    void startListening() override { calls.emplace_back("startListening"); }
    void refresh() override { calls.emplace_back("refresh"); }
    Subscription trackListeningApps() override {
        calls.emplace_back("trackListeningApps");
        return Subscription([this] { calls.emplace_back("stopTracking"); });
    }

    std::vector<std::string> calls;
};

}  // namespace korvane::testing
