#include "platform/linux/audio/system_audio_tap_pulse.h"

#include <cstring>

#include "platform/linux/audio/pulse_introspection.h"

namespace korvane::platform {

namespace {
// About 20 ms of audio per IO cycle.
constexpr std::uint32_t kCyclesPerSecond = 50;
}  // namespace

SystemAudioTapPulse::SystemAudioTapPulse()
    : connection_("Korvane system audio", "app.korvane.systemaudiotap") {}

SystemAudioTapPulse::~SystemAudioTapPulse() {
    PulseConnection::Lock lock(connection_);
    closeStream();
}

int SystemAudioTapPulse::findMonitor(const std::optional<std::string>& deviceUID,
                                     std::string& monitor, AudioStreamFormat& format) {
    if (!connection_.connect())
        return connection_.lastError();
    std::string sinkName = deviceUID.value_or("");
    if (sinkName.empty()) {
        const auto defaults = readServerDefaults(connection_);
        if (!defaults)
            return connection_.lastError();
        sinkName = defaults->sinkName;
    }
    const auto sink = sinkName.empty() ? std::nullopt : readSink(connection_, sinkName);
    if (!sink || sink->monitorSourceName.empty())
        return PA_ERR_NOENTITY;
    monitor = sink->monitorSourceName;
    format = AudioStreamFormat{static_cast<double>(sink->sampleSpec.rate),
                               sink->sampleSpec.channels, AudioSampleType::float32, true};
    return 0;
}

int SystemAudioTapPulse::createTap(const std::optional<std::string>& deviceUID) {
    PulseConnection::Lock lock(connection_);
    monitorSource_.reset();
    std::string monitor;
    AudioStreamFormat format;
    const int status = findMonitor(deviceUID, monitor, format);
    if (status == 0) {
        monitorSource_ = monitor;
        format_ = format;
    }
    return status;
}

std::optional<AudioStreamFormat> SystemAudioTapPulse::tapFormat() {
    PulseConnection::Lock lock(connection_);
    if (!monitorSource_)
        return std::nullopt;
    return format_;
}

int SystemAudioTapPulse::startIO(IOHandler handler) {
    PulseConnection::Lock lock(connection_);
    closeStream();
    if (!monitorSource_)
        return PA_ERR_BADSTATE;
    if (!connection_.connect())
        return connection_.lastError();
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(format_.sampleRate),
                              static_cast<std::uint8_t>(format_.channelCount)};
    if (!pa_sample_spec_valid(&spec))
        return PA_ERR_NOTSUPPORTED;
    pa_channel_map map;
    pa_channel_map_init_extend(&map, spec.channels, PA_CHANNEL_MAP_DEFAULT);
    stream_ = pa_stream_new(connection_.context(), "System audio", &spec, &map);
    if (!stream_)
        return connection_.lastError();
    handler_ = std::move(handler);
    pa_stream_set_read_callback(stream_, &SystemAudioTapPulse::onRead, this);
    pa_stream_set_state_callback(
        stream_,
        [](pa_stream*, void* self) {
            static_cast<SystemAudioTapPulse*>(self)->connection_.signal();
        },
        this);
    pa_buffer_attr attributes;
    std::memset(&attributes, 0xff, sizeof attributes);
    attributes.fragsize =
        static_cast<std::uint32_t>(pa_frame_size(&spec) * (spec.rate / kCyclesPerSecond));
    if (pa_stream_connect_record(stream_, monitorSource_->c_str(), &attributes,
                                 PA_STREAM_ADJUST_LATENCY) < 0) {
        const int status = connection_.lastError();
        closeStream();
        return status;
    }
    const bool settled = connection_.waitUntil([this] {
        const auto state = pa_stream_get_state(stream_);
        return state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state);
    });
    if (!settled || pa_stream_get_state(stream_) != PA_STREAM_READY) {
        const int status = settled ? connection_.lastError() : PA_ERR_TIMEOUT;
        closeStream();
        return status != 0 ? status : PA_ERR_UNKNOWN;
    }
    return 0;
}

void SystemAudioTapPulse::onRead(pa_stream* stream, std::size_t, void* self) {
    auto* tap = static_cast<SystemAudioTapPulse*>(self);
    const std::uint32_t channels = tap->format_.channelCount;
    while (pa_stream_readable_size(stream) > 0) {
        const void* data = nullptr;
        std::size_t count = 0;
        if (pa_stream_peek(stream, &data, &count) < 0 || count == 0)
            return;
        if (data != nullptr && tap->handler_) {
            const AudioBufferRef buffer{data, count, channels};
            const auto frames = static_cast<std::uint32_t>(count / (sizeof(float) * channels));
            tap->handler_(AudioBufferList{std::span(&buffer, 1), frames});
        }
        pa_stream_drop(stream);
    }
}

void SystemAudioTapPulse::stopIO() {
    PulseConnection::Lock lock(connection_);
    closeStream();
}

void SystemAudioTapPulse::closeStream() {
    if (stream_) {
        pa_stream_set_read_callback(stream_, nullptr, nullptr);
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
        stream_ = nullptr;
    }
    handler_ = nullptr;
}

void SystemAudioTapPulse::destroyTap() {
    PulseConnection::Lock lock(connection_);
    monitorSource_.reset();
}

int SystemAudioTapPulse::probeTapCreation() {
    PulseConnection::Lock lock(connection_);
    std::string monitor;
    AudioStreamFormat format;
    return findMonitor(std::nullopt, monitor, format);
}

}  // namespace korvane::platform
