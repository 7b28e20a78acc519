#pragma once

// Capture on the coordinator's test fixture: a microphone and a system-audio tap of the audio
// sims that deliver when the test says, speech recognised by the analyser sim's recogniser, and
// helpers that run the main queue and read the status line's history. Test code only.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "assistant/testing/assistant_coordinator_fixture.h"
#include "core/testing/log_capture.h"
#include "platform/audio/audio_buffer.h"

namespace korvane::testing {

struct CaptureFixture : AssistantCoordinatorFixture {
    using Kind = AssistantCoordinatorKind;
    using Speaker = AssistantUtterance::Speaker;

    CaptureFixture() {
        // Zero on the media clock means "never loud"; start the clock past it.
        mainQueue.advanceBy(seconds(100));
    }

    // A coordinator whose microphone has one default input of the capture format.
    std::unique_ptr<AssistantCoordinator> makeCapturing(Kind kind) {
        auto coordinator = make(kind);
        audio.inputEngine()->setDevice(1, {16000.0, 1, platform::AudioSampleType::float32, true});
        audio.inputEngine()->setDefaultDevice(1);
        statuses.push_back(coordinator->statusMessage.subscribe(
            [this](const std::optional<std::string>& text) {
                statusHistory.push_back(text.value_or("<none>"));
            }));
        return coordinator;
    }

    void run() {
        for (int round = 0; round < 4; ++round) {
            mainQueue.runPending();
            speechWorker.runAll();
        }
    }

    // Takes the coordinator's audio down and waits until it is.
    void stop(AssistantCoordinator& coordinator) {
        bool stopped = false;
        coordinator.stopAudio([&] { stopped = true; });
        run();
        EXPECT_TRUE(stopped);
    }

    // A tenth of a second of microphone audio at `level`.
    bool speakIntoMicrophone(float level) {
        return audio.inputEngine()->deliverFloat(std::vector<float>(1600, level));
    }
    // A tenth of a second of system audio (48 kHz stereo) at `level`, in five IO cycles.
    bool playSystemAudio(float level) {
        std::vector<float> stereo(960 * 2, level);
        const platform::AudioBufferRef ref{stereo.data(), stereo.size() * sizeof(float), 2};
        bool delivered = true;
        for (int cycle = 0; cycle < 5; ++cycle)
            delivered = audio.systemAudioTap()->deliver(
                            platform::AudioBufferList{std::span(&ref, 1), 960}) && delivered;
        return delivered;
    }

    bool logged(const LogCapture& log, std::string_view text) const {
        for (const std::string& message : log.messages())
            if (message.find(text) != std::string::npos)
                return true;
        return false;
    }

    std::vector<std::string> statusHistory;
    std::vector<Subscription> statuses;
    LogCapture coordinatorLog{"AssistantCoordinator"};
};

}  // namespace korvane::testing
