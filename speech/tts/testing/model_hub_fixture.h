#pragma once

// ModelHubFixture: the setup the speech model tests share. A simulated speech environment, models
// loading through the CPU runtime, a loopback hub to fetch them from and the log lines captured,
// built in that order and torn down in reverse. A test fixture derives from it and adds its own
// members after these. Test code only.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/testing/log_capture.h"
#include "platform/sim/system/host_info_sim.h"
#include "speech/asr/testing/loopback_hub.h"
#include "speech/testing/sim_speech_environment.h"
#include "speech/tts/testing/mil_runtime_guard.h"

namespace korvane::speech::testing {

class ModelHubFixture : public ::testing::Test {
protected:
    ModelHubFixture() = default;
    // An environment over this host (a test of how the host's facts change the models' setup).
    explicit ModelHubFixture(platform::HostInfoSim host) : environment_(std::move(host)) {}

    // Captured log lines that start with `prefix`.
    int logged(const std::string& prefix) const {
        int count = 0;
        for (const std::string& line : logs_.messages())
            count += line.starts_with(prefix);
        return count;
    }

    SimSpeechEnvironment environment_;
    MilRuntimeGuard runtime_;
    LoopbackHub hub_;
    korvane::testing::LogCapture logs_;
};

}  // namespace korvane::speech::testing
