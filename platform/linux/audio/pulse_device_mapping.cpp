#include "platform/linux/audio/pulse_device_mapping.h"

#include <string_view>

namespace korvane::platform {

namespace {
bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}
bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
}  // namespace

AudioSampleType captureSampleType(pa_sample_format_t deviceFormat) {
    return deviceFormat == PA_SAMPLE_S16NE ? AudioSampleType::int16 : AudioSampleType::float32;
}

pa_sample_format_t pulseSampleFormat(AudioSampleType type) {
    return type == AudioSampleType::int16 ? PA_SAMPLE_S16NE : PA_SAMPLE_FLOAT32NE;
}

AudioStreamFormat captureFormat(const pa_sample_spec& deviceSpec) {
    if (!pa_sample_spec_valid(&deviceSpec))
        return {};
    return AudioStreamFormat{static_cast<double>(deviceSpec.rate), deviceSpec.channels,
                             captureSampleType(deviceSpec.format), true};
}

AudioTransport sinkTransport(const PulseSink& sink) {
    if (sink.api == "bluez" || sink.bus == "bluetooth")
        return AudioTransport::bluetooth;
    if (sink.bus == "usb")
        return AudioTransport::usb;
    if (startsWith(sink.activePortName, "hdmi"))
        return AudioTransport::hdmi;
    if (contains(sink.activePortName, "displayport") || startsWith(sink.activePortName, "dp-"))
        return AudioTransport::displayPort;
    if (sink.bus == "pci" || sink.formFactor == "internal")
        return AudioTransport::builtIn;
    if (sink.deviceClass == "abstract" || sink.deviceClass == "filter" || sink.api.empty())
        return AudioTransport::virtualDevice;
    return AudioTransport::other;
}

std::optional<bool> sinkPlaysToHeadphones(const PulseSink& sink) {
    if (sink.activePortName.empty())
        return std::nullopt;
    return sink.activePortType == PA_DEVICE_PORT_TYPE_HEADPHONES ||
           sink.activePortType == PA_DEVICE_PORT_TYPE_HEADSET ||
           contains(sink.activePortName, "headphones") || contains(sink.activePortName, "headset");
}

}  // namespace korvane::platform
