#include "platform/linux/audio/microphone_inputs_pulse.h"

#include <pulse/pulseaudio.h>

#include <algorithm>

#include "core/logger.h"
#include "platform/linux/audio/pulse_introspection.h"

namespace korvane::platform {

namespace microphone_inputs_pulse {

const Logger& log() {
    static const Logger logger("app.korvane", "Microphone");
    return logger;
}

struct SetReply {
    PulseConnection* connection;
    bool success = false;
};

void onSetDone(pa_context*, int success, void* data) {
    auto* reply = static_cast<SetReply*>(data);
    reply->success = success != 0;
    reply->connection->signal();
}

// Runs a set operation to its end (lock held); whether the server took it.
template <class Start>
bool awaitSet(PulseConnection& connection, Start start) {
    SetReply reply{&connection};
    return connection.await(start(connection.context(), &onSetDone, &reply)) && reply.success;
}

}  // namespace microphone_inputs_pulse

using namespace microphone_inputs_pulse;

MicrophoneInputsPulse::MicrophoneInputsPulse(Scheduler& mainQueue)
    : main_(mainQueue), connection_("Korvane microphone mute", "pulse-mute") {
    std::weak_ptr<bool> alive = alive_;
    const auto mask = static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SOURCE |
                                                          PA_SUBSCRIPTION_MASK_SOURCE_OUTPUT |
                                                          PA_SUBSCRIPTION_MASK_SERVER);
    PulseConnection::Lock lock(connection_);
    connection_.setOnEvent(mask, [this, alive](int, std::uint32_t) {
        // On the loop's thread: the observers hear it on the main queue.
        main_.post([this, alive] {
            if (alive.lock())
                tellObservers();
        });
    });
    connection_.setOnConnectionLost([this, alive] {
        main_.post([this, alive] {
            if (alive.lock())
                connectionLost();
        });
    });
    if (auto connected = connection_.connect(); !connected)
        log().notice("No sound server for the microphone mute yet: {}", connected.error().message);
}

MicrophoneInputsPulse::~MicrophoneInputsPulse() {
    stopEvents();
}

void MicrophoneInputsPulse::stopEvents() {
    *alive_ = false;
    reconnecting_.reset();
    PulseConnection::Lock lock(connection_);
    connection_.setOnEvent(PA_SUBSCRIPTION_MASK_NULL, nullptr);
    connection_.setOnConnectionLost(nullptr);
}

std::vector<MicrophoneInput> MicrophoneInputsPulse::inputs() {
    PulseConnection::Lock lock(connection_);
    if (!connection_.connect())
        return {};
    std::vector<MicrophoneInput> inputs;
    for (const PulseSource& source : readSources(connection_)) {
        if (source.isMonitor)
            continue;
        MicrophoneInput input{
            .id = source.index,
            .uid = source.name.empty() ? std::nullopt : std::optional(source.name),
            .name = source.description.empty() ? source.name : source.description,
            .canMute = true,
            .muted = source.muted,
            .volume = std::nullopt,
        };
        if (pa_cvolume_valid(&source.volume))
            input.volume = std::clamp(static_cast<float>(pa_cvolume_avg(&source.volume)) /
                                          static_cast<float>(PA_VOLUME_NORM),
                                      0.0f, 1.0f);
        inputs.push_back(std::move(input));
    }
    return inputs;
}

std::optional<std::uint32_t> MicrophoneInputsPulse::defaultInput() {
    PulseConnection::Lock lock(connection_);
    if (!connection_.connect())
        return std::nullopt;
    const auto defaults = readServerDefaults(connection_);
    if (!defaults || defaults->sourceName.empty())
        return std::nullopt;
    const auto source = readSource(connection_, defaults->sourceName);
    if (!source || source->isMonitor)
        return std::nullopt;
    return source->index;
}

bool MicrophoneInputsPulse::setMuted(std::uint32_t id, bool muted) {
    PulseConnection::Lock lock(connection_);
    if (!connection_.connect() || !connection_.context())
        return false;
    return awaitSet(
        connection_, [&](pa_context* context, pa_context_success_cb_t done, void* data) {
            return pa_context_set_source_mute_by_index(context, id, muted ? 1 : 0, done, data);
        });
}

bool MicrophoneInputsPulse::setVolume(std::uint32_t id, float level) {
    PulseConnection::Lock lock(connection_);
    if (!connection_.connect() || !connection_.context())
        return false;
    const auto source = readSource(connection_, id);
    if (!source || !pa_cvolume_valid(&source->volume))
        return false;
    pa_cvolume volume{};
    pa_cvolume_set(&volume, source->volume.channels,
                   static_cast<pa_volume_t>(std::clamp(level, 0.0f, 1.0f) *
                                            static_cast<float>(PA_VOLUME_NORM)));
    return awaitSet(
        connection_, [&](pa_context* context, pa_context_success_cb_t done, void* data) {
            return pa_context_set_source_volume_by_index(context, id, &volume, done, data);
        });
}

std::vector<RecordingProcess> MicrophoneInputsPulse::recordingProcesses() {
    PulseConnection::Lock lock(connection_);
    if (!connection_.connect())
        return {};
    std::vector<std::uint32_t> monitors;
    for (const PulseSource& source : readSources(connection_))
        if (source.isMonitor)
            monitors.push_back(source.index);
    std::vector<RecordingProcess> processes;
    for (const PulseSourceOutput& output : readSourceOutputs(connection_)) {
        if (std::find(monitors.begin(), monitors.end(), output.source) != monitors.end())
            continue;
        if (output.pid <= 0)
            continue;  // the server's own streams (loopbacks) have no process
        processes.push_back({output.pid, output.binary, output.applicationName});
    }
    return processes;
}

Subscription MicrophoneInputsPulse::observe(std::function<void()> changed) {
    const int id = nextObserver_++;
    (*observers_)[id] = std::move(changed);
    return Subscription([observers = std::weak_ptr(observers_), id] {
        if (auto held = observers.lock())
            held->erase(id);
    });
}

void MicrophoneInputsPulse::tellObservers() {
    const auto observers = *observers_;
    for (const auto& [id, callback] : observers)
        callback();
}

void MicrophoneInputsPulse::connectionLost() {
    log().notice("The sound server went away; the microphone mute tries it again every 2 s");
    tellObservers();
    if (!reconnecting_.active())
        reconnecting_ = main_.every(kReconnectInterval, [this] { tryReconnecting(); });
}

void MicrophoneInputsPulse::tryReconnecting() {
    {
        PulseConnection::Lock lock(connection_);
        if (!connection_.connect())
            return;
    }
    log().notice("The sound server is back for the microphone mute");
    reconnecting_ = Subscription();
    tellObservers();
}

}  // namespace korvane::platform
