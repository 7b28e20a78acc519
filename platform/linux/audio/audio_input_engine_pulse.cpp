#include "platform/linux/audio/audio_input_engine_pulse.h"

#include <cstring>

#include "platform/linux/audio/pulse_device_mapping.h"
#include "platform/linux/audio/pulse_introspection.h"

namespace korvane::platform {

namespace {
constexpr pa_usec_t kPieceMicroseconds = 20'000;
}  // namespace

AudioInputEnginePulse::AudioInputEnginePulse()
    : connection_("Korvane microphone", "app.korvane.microphone") {
    connection_.setOnEvent(static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SOURCE |
                                                               PA_SUBSCRIPTION_MASK_SERVER),
                           [this](int type, std::uint32_t index) {
                               onServerEvent(static_cast<pa_subscription_event_type_t>(type),
                                             index);
                           });
    connection_.setOnConnectionLost([this] {
        // The server went away with the stream; nothing is recording any more.
        if (stream_) {
            pa_stream_set_state_callback(stream_, nullptr, nullptr);
            pa_stream_unref(stream_);
            stream_ = nullptr;
        }
        if (running_.exchange(false))
            announceChange();
    });
}

AudioInputEnginePulse::~AudioInputEnginePulse() {
    PulseConnection::Lock lock(connection_);
    tap_ = nullptr;
    closeStream();
    running_ = false;
    observers_.clear();
}

int AudioInputEnginePulse::selectInputDevice(std::optional<std::uint32_t> deviceID) {
    PulseConnection::Lock lock(connection_);
    selectedSource_.reset();
    if (!deviceID)
        return 0;
    if (!connection_.connect())
        return connection_.lastError();
    const auto source = readSource(connection_, *deviceID);
    if (!source)
        return PA_ERR_NOENTITY;
    selectedSource_ = source->name;
    return 0;
}

AudioStreamFormat AudioInputEnginePulse::inputFormat() {
    PulseConnection::Lock lock(connection_);
    resolvedSource_.clear();
    if (!connection_.connect())
        return {};
    std::string name;
    if (selectedSource_) {
        name = *selectedSource_;
    } else if (const auto defaults = readServerDefaults(connection_)) {
        name = defaults->sourceName;
    }
    if (name.empty())
        return {};
    const auto source = readSource(connection_, name);
    if (!source)
        return {};
    resolvedSource_ = source->name;
    resolvedSpec_ = source->sampleSpec;
    return captureFormat(source->sampleSpec);
}

void AudioInputEnginePulse::installTap(std::uint32_t bufferFrames, const AudioStreamFormat& format,
                                       TapHandler handler) {
    PulseConnection::Lock lock(connection_);
    tap_ = std::move(handler);
    tapFormat_ = format;
    blockBytes_ =
        static_cast<std::size_t>(bufferFrames) * format.channelCount * format.bytesPerSample();
    staged_.clear();
    staged_.reserve(blockBytes_);
}

void AudioInputEnginePulse::removeTap() {
    PulseConnection::Lock lock(connection_);
    if (stream_ && running_)
        readAvailable();
    // What was captured but not yet a whole buffer goes out too, so a stop loses nothing.
    if (!staged_.empty())
        deliver(staged_.data(), staged_.size());
    staged_.clear();
    tap_ = nullptr;
}

Result<void> AudioInputEnginePulse::start() {
    PulseConnection::Lock lock(connection_);
    if (auto connected = connection_.connect(); !connected)
        return connected;
    closeStream();
    const pa_sample_spec spec{pulseSampleFormat(tapFormat_.sampleType),
                              static_cast<std::uint32_t>(tapFormat_.sampleRate),
                              static_cast<std::uint8_t>(tapFormat_.channelCount)};
    if (!pa_sample_spec_valid(&spec) || blockBytes_ == 0)
        return fail("pulse.format", "The microphone's format is not supported");
    pa_channel_map map;
    pa_channel_map_init_extend(&map, spec.channels, PA_CHANNEL_MAP_DEFAULT);
    stream_ = pa_stream_new(connection_.context(), "Microphone", &spec, &map);
    if (!stream_)
        return fail(connection_.error());
    pa_stream_set_read_callback(stream_, &AudioInputEnginePulse::onRead, this);
    pa_stream_set_state_callback(stream_, &AudioInputEnginePulse::onStreamState, this);
    pa_stream_set_moved_callback(stream_, &AudioInputEnginePulse::onStreamMoved, this);
    // The server sends small pieces (and keeps its own buffering as short), which are gathered
    // here into buffers of the tapped size: audio still on its way when the capture stops is at
    // most one piece.
    pa_buffer_attr attributes;
    std::memset(&attributes, 0xff, sizeof attributes);
    attributes.fragsize = static_cast<std::uint32_t>(pa_usec_to_bytes(kPieceMicroseconds, &spec));
    const char* device = resolvedSource_.empty() ? nullptr : resolvedSource_.c_str();
    if (pa_stream_connect_record(stream_, device, &attributes, PA_STREAM_ADJUST_LATENCY) < 0) {
        Error failure = connection_.error();
        closeStream();
        return fail(std::move(failure));
    }
    const bool settled = connection_.waitUntil([this] {
        const auto state = pa_stream_get_state(stream_);
        return state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state);
    });
    if (!settled || pa_stream_get_state(stream_) != PA_STREAM_READY) {
        Error failure = settled ? connection_.error()
                                : Error{"pulse.timeout", "The audio server did not answer"};
        closeStream();
        return fail(std::move(failure));
    }
    streamSource_ = pa_stream_get_device_index(stream_);
    running_ = true;
    return {};
}

void AudioInputEnginePulse::stop() {
    PulseConnection::Lock lock(connection_);
    running_ = false;
    closeStream();
}

void AudioInputEnginePulse::closeStream() {
    if (!stream_)
        return;
    pa_stream_set_read_callback(stream_, nullptr, nullptr);
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_set_moved_callback(stream_, nullptr, nullptr);
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
    streamSource_ = PA_INVALID_INDEX;
}

Subscription AudioInputEnginePulse::observeConfigurationChanges(std::function<void()> onChange) {
    PulseConnection::Lock lock(connection_);
    const int id = nextObserver_++;
    observers_[id] = std::move(onChange);
    return Subscription([this, id] {
        PulseConnection::Lock lock(connection_);
        observers_.erase(id);
    });
}

void AudioInputEnginePulse::announceChange() {
    auto observers = observers_;
    for (auto& [id, observer] : observers)
        observer();
}

void AudioInputEnginePulse::onRead(pa_stream*, std::size_t, void* self) {
    static_cast<AudioInputEnginePulse*>(self)->readAvailable();
}

void AudioInputEnginePulse::readAvailable() {
    while (stream_ && pa_stream_readable_size(stream_) > 0) {
        const void* data = nullptr;
        std::size_t count = 0;
        if (pa_stream_peek(stream_, &data, &count) < 0 || count == 0)
            return;
        // A hole (no data) is audio the server lost; there is nothing to hand on for it.
        if (data != nullptr && blockBytes_ > 0) {
            const auto* bytes = static_cast<const std::uint8_t*>(data);
            staged_.insert(staged_.end(), bytes, bytes + count);
            std::size_t offset = 0;
            while (staged_.size() - offset >= blockBytes_) {
                deliver(staged_.data() + offset, blockBytes_);
                offset += blockBytes_;
            }
            staged_.erase(staged_.begin(), staged_.begin() + static_cast<std::ptrdiff_t>(offset));
        }
        pa_stream_drop(stream_);
    }
}

void AudioInputEnginePulse::deliver(const std::uint8_t* bytes, std::size_t count) {
    const std::size_t frameBytes =
        static_cast<std::size_t>(tapFormat_.channelCount) * tapFormat_.bytesPerSample();
    if (!tap_ || frameBytes == 0 || count < frameBytes)
        return;
    const std::size_t frames = count / frameBytes;
    const AudioBufferRef buffer{bytes, frames * frameBytes, tapFormat_.channelCount};
    tap_(AudioBufferList{std::span(&buffer, 1), static_cast<std::uint32_t>(frames)});
}

void AudioInputEnginePulse::onStreamState(pa_stream* stream, void* self) {
    auto* engine = static_cast<AudioInputEnginePulse*>(self);
    const auto state = pa_stream_get_state(stream);
    if (!PA_STREAM_IS_GOOD(state) && engine->running_.exchange(false))
        engine->announceChange();
    engine->connection_.signal();
}

void AudioInputEnginePulse::onStreamMoved(pa_stream*, void* self) {
    auto* engine = static_cast<AudioInputEnginePulse*>(self);
    if (engine->running_)
        engine->announceChange();
}

void AudioInputEnginePulse::onServerEvent(pa_subscription_event_type_t type, std::uint32_t index) {
    if (!running_ || !connection_.context())
        return;
    const auto facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
    const auto kind = type & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
    if (facility == PA_SUBSCRIPTION_EVENT_SERVER && !selectedSource_) {
        // The default source may have changed; a capture that follows it moves along.
        const auto onInfo = [](pa_context*, const pa_server_info* info, void* self) {
            auto* engine = static_cast<AudioInputEnginePulse*>(self);
            if (info && info->default_source_name && engine->running_ &&
                engine->resolvedSource_ != info->default_source_name)
                engine->announceChange();
        };
        if (auto* operation = pa_context_get_server_info(connection_.context(), onInfo, this))
            pa_operation_unref(operation);
    } else if (facility == PA_SUBSCRIPTION_EVENT_SOURCE && kind == PA_SUBSCRIPTION_EVENT_CHANGE &&
               index == streamSource_) {
        // A new rate or channel count of the source: record it in its own format again.
        const auto onInfo = [](pa_context*, const pa_source_info* info, int end, void* self) {
            auto* engine = static_cast<AudioInputEnginePulse*>(self);
            if (end == 0 && info && engine->running_ &&
                !pa_sample_spec_equal(&info->sample_spec, &engine->resolvedSpec_))
                engine->announceChange();
        };
        if (auto* operation =
                pa_context_get_source_info_by_index(connection_.context(), index, onInfo, this))
            pa_operation_unref(operation);
    }
}

}  // namespace korvane::platform
