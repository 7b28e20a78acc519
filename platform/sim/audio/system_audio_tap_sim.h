#pragma once

// SystemAudioTapSim: an in-memory system-audio tap for tests. The test scripts the status of each
// tap creation and IO start, sets the tap's format and hands buffers to the IO handler as the IO
// thread would (on the calling thread). It records what was created and torn down, in order.
// One thread at a time.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/system_audio_tap.h"

namespace korvane::platform {

class SystemAudioTapSim final : public SystemAudioTap {
public:
    int createTap(const std::optional<std::string>& deviceUID) override;
    std::optional<AudioStreamFormat> tapFormat() override;
    int startIO(IOHandler handler) override;
    void stopIO() override;
    void destroyTap() override;
    int probeTapCreation() override;

    // Hands one cycle to the IO handler while IO runs; false otherwise.
    bool deliver(const AudioBufferList& buffer);

    // Statuses the next creations and IO starts answer, oldest first; 0 once they run out.
    std::deque<int> createStatuses;
    std::deque<int> startStatuses;
    int probeStatus = 0;
    // The format of a created tap; absent: unreadable.
    std::optional<AudioStreamFormat> format =
        AudioStreamFormat{48000.0, 2, AudioSampleType::float32, true};

    bool hasTap() const { return tap_; }
    bool ioRunning() const { return static_cast<bool>(handler_); }
    // The device each creation asked for ("" for the default output), in order.
    std::vector<std::string> createdFor;
    // Every step taken, in order: "create", "start", "stopIO", "destroy", "probe".
    std::vector<std::string> steps;

private:
    bool tap_ = false;
    IOHandler handler_;
};

}  // namespace korvane::platform
