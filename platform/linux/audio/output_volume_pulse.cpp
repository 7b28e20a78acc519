#include "platform/linux/audio/output_volume_pulse.h"

#include <pulse/introspect.h>
#include <pulse/proplist.h>
#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/logger.h"

namespace korvane::platform {
namespace {

const Logger& outputVolumeLogger() {
    static const Logger logger("platform", "OutputVolume");
    return logger;
}

bool propertyIs(const pa_proplist* properties, const char* key, const char* value) {
    const char* found = properties ? pa_proplist_gets(properties, key) : nullptr;
    return found && std::strcmp(found, value) == 0;
}

// What the sink plays into: its description (the name a person gave the device), whether it is
// on Bluetooth, and whether headphones or a display take its sound, by its active port's type
// or, without one, the device's form factor.
OutputDevice deviceOf(const pa_sink_info& info) {
    OutputDevice device;
    device.name = info.description ? info.description : (info.name ? info.name : "");
    device.bluetooth = propertyIs(info.proplist, PA_PROP_DEVICE_BUS, "bluetooth");
    const pa_sink_port_info* port = info.active_port;
    const int type = port ? port->type : PA_DEVICE_PORT_TYPE_UNKNOWN;
    device.headphones = type == PA_DEVICE_PORT_TYPE_HEADPHONES ||
                        type == PA_DEVICE_PORT_TYPE_HEADSET ||
                        propertyIs(info.proplist, PA_PROP_DEVICE_FORM_FACTOR, "headphone") ||
                        propertyIs(info.proplist, PA_PROP_DEVICE_FORM_FACTOR, "headset");
    device.display = type == PA_DEVICE_PORT_TYPE_HDMI ||
                     (port && port->name && std::strstr(port->name, "hdmi") != nullptr);
    return device;
}

}  // namespace

struct OutputVolumePulse::Sink {
    bool known = false;
    std::string name;
    pa_cvolume volume{};
    bool muted = false;
    OutputDevice device;
};

OutputVolumePulse::OutputVolumePulse()
    : sink_(std::make_unique<Sink>()), connection_("Korvane volume", "korvane-volume") {
    starter_ = std::thread([this] {
        PulseConnection::Lock lock(connection_);
        if (stopping_)
            return;
        connection_.setOnEvent(static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SINK |
                                                                   PA_SUBSCRIPTION_MASK_SERVER),
                               [this](int, std::uint32_t) { query(); });
        connection_.setOnConnectionLost([this] {
            std::lock_guard guard(mutex_);
            *sink_ = {};
            volumeSetsPending_ = 0;
            muteSetsPending_ = 0;
        });
        if (auto connected = connection_.connect(); !connected.ok()) {
            outputVolumeLogger().info("No sound server: the output volume is not known ({})",
                                      connected.error().message);
            return;
        }
        query();
    });
}

OutputVolumePulse::~OutputVolumePulse() {
    stopping_ = true;
    if (starter_.joinable())
        starter_.join();
    PulseConnection::Lock lock(connection_);
    connection_.setOnEvent(PA_SUBSCRIPTION_MASK_NULL, {});
    connection_.setOnConnectionLost({});
}

void OutputVolumePulse::query() {
    pa_context* context = connection_.context();
    if (!context || pa_context_get_state(context) != PA_CONTEXT_READY)
        return;
    if (pa_operation* operation = pa_context_get_server_info(context, &onServerInfo, this))
        pa_operation_unref(operation);
}

void OutputVolumePulse::onServerInfo(pa_context* context, const pa_server_info* info, void* self) {
    auto* adapter = static_cast<OutputVolumePulse*>(self);
    if (!info || !info->default_sink_name) {
        std::lock_guard guard(adapter->mutex_);
        *adapter->sink_ = {};
        return;
    }
    if (pa_operation* operation =
            pa_context_get_sink_info_by_name(context, info->default_sink_name, &onSinkInfo, self))
        pa_operation_unref(operation);
}

void OutputVolumePulse::onSinkInfo(pa_context*, const pa_sink_info* info, int eol, void* self) {
    auto* adapter = static_cast<OutputVolumePulse*>(self);
    if (eol < 0) {
        std::lock_guard guard(adapter->mutex_);
        *adapter->sink_ = {};
        return;
    }
    if (eol > 0 || !info)
        return;
    std::lock_guard guard(adapter->mutex_);
    Sink read{true, info->name ? info->name : "", info->volume, info->mute != 0, deviceOf(*info)};
    // Read before a set of ours still on its way: the copy holds the newer value.
    if (read.name == adapter->sink_->name) {
        if (adapter->volumeSetsPending_ > 0)
            read.volume = adapter->sink_->volume;
        if (adapter->muteSetsPending_ > 0)
            read.muted = adapter->sink_->muted;
    }
    *adapter->sink_ = std::move(read);
}

void OutputVolumePulse::onVolumeSet(pa_context*, int, void* self) {
    auto* adapter = static_cast<OutputVolumePulse*>(self);
    bool settled = false;
    {
        std::lock_guard guard(adapter->mutex_);
        settled = adapter->volumeSetsPending_ > 0 && --adapter->volumeSetsPending_ == 0;
    }
    // The server's state after the last set, which a refused set leaves unchanged.
    if (settled)
        adapter->query();
}

void OutputVolumePulse::onMuteSet(pa_context*, int, void* self) {
    auto* adapter = static_cast<OutputVolumePulse*>(self);
    bool settled = false;
    {
        std::lock_guard guard(adapter->mutex_);
        settled = adapter->muteSetsPending_ > 0 && --adapter->muteSetsPending_ == 0;
    }
    if (settled)
        adapter->query();
}

std::optional<double> OutputVolumePulse::volume() const {
    std::lock_guard guard(mutex_);
    if (!sink_->known || !pa_cvolume_valid(&sink_->volume))
        return std::nullopt;
    const double level = static_cast<double>(pa_cvolume_max(&sink_->volume)) / PA_VOLUME_NORM;
    return std::clamp(level, 0.0, 1.0);
}

bool OutputVolumePulse::canSetVolume() const {
    std::lock_guard guard(mutex_);
    return sink_->known && pa_cvolume_valid(&sink_->volume);
}

void OutputVolumePulse::setVolume(double level) {
    if (!std::isfinite(level))
        return;
    level = std::clamp(level, 0.0, 1.0);
    PulseConnection::Lock lock(connection_);
    pa_context* context = connection_.context();
    std::lock_guard guard(mutex_);
    if (!context || !sink_->known || !pa_cvolume_valid(&sink_->volume))
        return;
    const auto target = static_cast<pa_volume_t>(std::lround(level * PA_VOLUME_NORM));
    // Every channel at the level, keeping their balance: the loudest one moves to it.
    pa_cvolume_scale(&sink_->volume, target);
    if (pa_operation* operation = pa_context_set_sink_volume_by_name(
            context, sink_->name.c_str(), &sink_->volume, &onVolumeSet, this)) {
        ++volumeSetsPending_;
        pa_operation_unref(operation);
    }
    if (level > 0 && sink_->muted) {
        sink_->muted = false;
        if (pa_operation* operation = pa_context_set_sink_mute_by_name(context, sink_->name.c_str(),
                                                                       0, &onMuteSet, this)) {
            ++muteSetsPending_;
            pa_operation_unref(operation);
        }
    }
}

bool OutputVolumePulse::isMuted() const {
    std::lock_guard guard(mutex_);
    return sink_->known && sink_->muted;
}

OutputDevice OutputVolumePulse::device() const {
    std::lock_guard guard(mutex_);
    return sink_->known ? sink_->device : OutputDevice{};
}

bool OutputVolumePulse::setMuted(bool muted) {
    PulseConnection::Lock lock(connection_);
    pa_context* context = connection_.context();
    std::lock_guard guard(mutex_);
    if (!context || !sink_->known)
        return false;
    sink_->muted = muted;
    if (pa_operation* operation = pa_context_set_sink_mute_by_name(
            context, sink_->name.c_str(), muted ? 1 : 0, &onMuteSet, this)) {
        ++muteSetsPending_;
        pa_operation_unref(operation);
    }
    return true;
}

}  // namespace korvane::platform
