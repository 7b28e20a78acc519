#pragma once

// SimSpeechEnvironment: the speech package's environment over sims for one test: folders under a
// fresh temporary folder (PathsSim), a fixed host (HostInfoSim) and services of the test's own
// (SpeechServices), installed while it lives and replaced by the previous record when it goes.
// Test code only.

#include "platform/sim/files/paths_sim.h"
#include "platform/sim/system/host_info_sim.h"
#include "platform/testing/temp_folder.h"
#include "speech/speech_services.h"

namespace korvane::speech::testing {

class SimSpeechEnvironment {
public:
    SimSpeechEnvironment() = default;
    explicit SimSpeechEnvironment(platform::HostInfoSim host) : host_(std::move(host)) {}

    const platform::PathsSim& paths() const { return paths_; }
    const platform::HostInfoSim& host() const { return host_; }
    const SpeechEnvironment& environment() const { return services_.environment(); }

private:
    platform::testing::TempFolder folder_;
    platform::PathsSim paths_{folder_.path()};
    platform::HostInfoSim host_;
    SpeechServices services_{paths_, host_, fixedEnvironment({})};
};

}  // namespace korvane::speech::testing
