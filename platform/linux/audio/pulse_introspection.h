#pragma once

// Reading the PulseAudio server's sources, sinks and defaults into plain values, each query run to
// its end on a PulseConnection (lock held, connection ready). A query that fails or finds nothing
// answers absent or empty. Linux adapter code only.

#include <pulse/pulseaudio.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvane::platform {

class PulseConnection;

struct PulseServerDefaults {
    std::string sinkName;    // empty when the server has no default sink
    std::string sourceName;  // empty when the server has no default source
};

struct PulseSource {
    std::uint32_t index = PA_INVALID_INDEX;
    std::string name;
    std::string description;
    pa_sample_spec sampleSpec{};
    bool isMonitor = false;  // the monitor of a sink: what it plays
    std::string bus;         // the device's bus ("usb", "pci", ...); empty for virtual sources
    bool muted = false;
    pa_cvolume volume{};
};

// A stream recording from a source, with the process it belongs to (pid 0 when not known).
struct PulseSourceOutput {
    std::uint32_t index = PA_INVALID_INDEX;
    std::uint32_t source = PA_INVALID_INDEX;
    int pid = 0;
    std::string binary;
    std::string applicationName;
};

struct PulseSink {
    std::uint32_t index = PA_INVALID_INDEX;
    std::string name;
    std::string description;
    pa_sample_spec sampleSpec{};
    std::string monitorSourceName;
    // Device properties (empty when not set) and the active port, for telling how it plays.
    std::string bus, api, formFactor, deviceClass;
    std::string activePortName;
    int activePortType = PA_DEVICE_PORT_TYPE_UNKNOWN;
};

std::optional<PulseServerDefaults> readServerDefaults(PulseConnection& connection);
std::vector<PulseSource> readSources(PulseConnection& connection);
std::optional<PulseSource> readSource(PulseConnection& connection, const std::string& name);
std::optional<PulseSource> readSource(PulseConnection& connection, std::uint32_t index);
std::vector<PulseSourceOutput> readSourceOutputs(PulseConnection& connection);
std::vector<PulseSink> readSinks(PulseConnection& connection);
std::optional<PulseSink> readSink(PulseConnection& connection, const std::string& name);
std::optional<PulseSink> readSink(PulseConnection& connection, std::uint32_t index);

}  // namespace korvane::platform
