#include "platform/linux/audio/bluetooth_outputs_pulse.h"

#include <pulse/pulseaudio.h>

#include "platform/linux/audio/pulse_introspection.h"

namespace korvane::platform {

BluetoothOutputsPulse::BluetoothOutputsPulse(Scheduler& mainQueue)
    : main_(mainQueue), connection_("Korvane headphone alerts", "pulse-headphones") {
    std::weak_ptr<bool> alive = alive_;
    PulseConnection::Lock lock(connection_);
    connection_.setOnEvent(PA_SUBSCRIPTION_MASK_SINK, [this, alive](int, std::uint32_t) {
        // On the loop's thread: the handlers hear it on the main queue.
        main_.post([this, alive] {
            if (alive.lock())
                changes_.assign(changes_.get() + 1);
        });
    });
    (void)connection_.connect();
}

BluetoothOutputsPulse::~BluetoothOutputsPulse() {
    stopEvents();
}

void BluetoothOutputsPulse::stopEvents() {
    *alive_ = false;
    PulseConnection::Lock lock(connection_);
    connection_.setOnEvent(PA_SUBSCRIPTION_MASK_NULL, nullptr);
}

std::vector<BluetoothOutput> BluetoothOutputsPulse::outputs() {
    PulseConnection::Lock lock(connection_);
    if (!connection_.connect())
        return {};
    std::vector<BluetoothOutput> outputs;
    for (const PulseSink& sink : readSinks(connection_)) {
        if (sink.bus != "bluetooth")
            continue;
        outputs.push_back({sink.name, sink.description.empty() ? sink.name : sink.description});
    }
    return outputs;
}

Subscription BluetoothOutputsPulse::onChange(std::function<void()> changed) {
    return changes_.subscribe([changed = std::move(changed)](const int&) { changed(); });
}

}  // namespace korvane::platform
