#pragma once

// MicrophoneInputsPulse: the microphone inputs as the PulseAudio server (or PipeWire's PulseAudio
// service) has them. Inputs are its sources that are not the monitor of a sink; an input's UID is
// the persistent source name, its volume the mean over its channels
// (100 % is 1). Every source can be muted. Recording processes come from the source outputs on
// sources that are not monitors, with the process id the client reports, this program's too.
// Changes reach observers from the server's events (sources, source outputs, the server's
// defaults), posted to the main queue; when the server goes away the adapter tries it again
// every 2 s and, once it is back, tells the observers. Main thread.

#include <map>
#include <memory>

#include "core/scheduling/scheduler.h"
#include "platform/audio/microphone_inputs.h"
#include "platform/linux/audio/pulse_connection.h"

namespace korvane::platform {

class MicrophoneInputsPulse final : public MicrophoneInputs {
public:
    static constexpr Duration kReconnectInterval = std::chrono::seconds(2);

    explicit MicrophoneInputsPulse(Scheduler& mainQueue);
    ~MicrophoneInputsPulse() override;

    // Stops hearing the server's events. The program calls it before its main queue goes, as the
    // sound server's thread would otherwise post to a queue that is no more.
    void stopEvents();

    std::vector<MicrophoneInput> inputs() override;
    std::optional<std::uint32_t> defaultInput() override;
    bool setMuted(std::uint32_t id, bool muted) override;
    bool setVolume(std::uint32_t id, float level) override;
    std::vector<RecordingProcess> recordingProcesses() override;
    Subscription observe(std::function<void()> changed) override;

private:
    void tellObservers();
    void connectionLost();
    void tryReconnecting();

    Scheduler& main_;
    PulseConnection connection_;
    std::shared_ptr<std::map<int, std::function<void()>>> observers_ =
        std::make_shared<std::map<int, std::function<void()>>>();
    int nextObserver_ = 0;
    Subscription reconnecting_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane::platform
