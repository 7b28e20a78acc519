#pragma once

// BluetoothOutputsPulse: the sound server's sinks on the Bluetooth bus (device.bus "bluetooth"),
// each with its sink name as uid and its description as name. Sink events of the server reach the
// handlers on the main queue. Without a sound server there are no outputs and no events. Main
// thread.

#include <memory>

#include "core/scheduling/scheduler.h"
#include "platform/audio/bluetooth_outputs.h"
#include "platform/linux/audio/pulse_connection.h"

namespace korvane::platform {

class BluetoothOutputsPulse final : public BluetoothOutputs {
public:
    explicit BluetoothOutputsPulse(Scheduler& mainQueue);
    ~BluetoothOutputsPulse() override;

    // Stops hearing the server's events. The program calls it before its main queue goes, as the
    // sound server's thread would otherwise post to a queue that is no more.
    void stopEvents();

    std::vector<BluetoothOutput> outputs() override;
    Subscription onChange(std::function<void()> changed) override;

private:
    Scheduler& main_;
    PulseConnection connection_;
    Observable<int> changes_{0};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane::platform
