#include "platform/linux/audio/pulse_introspection.h"

#include <cstdlib>

#include "platform/linux/audio/pulse_connection.h"

namespace korvane::platform {

namespace {

std::string text(const char* value) {
    return value ? std::string(value) : std::string();
}

std::string property(pa_proplist* properties, const char* key) {
    return properties ? text(pa_proplist_gets(properties, key)) : std::string();
}

PulseSource sourceFrom(const pa_source_info& info) {
    PulseSource source;
    source.index = info.index;
    source.name = text(info.name);
    source.description = text(info.description);
    source.sampleSpec = info.sample_spec;
    source.isMonitor = info.monitor_of_sink != PA_INVALID_INDEX;
    source.bus = property(info.proplist, PA_PROP_DEVICE_BUS);
    source.muted = info.mute != 0;
    source.volume = info.volume;
    return source;
}

PulseSourceOutput sourceOutputFrom(const pa_source_output_info& info) {
    PulseSourceOutput output;
    output.index = info.index;
    output.source = info.source;
    const std::string pid = property(info.proplist, PA_PROP_APPLICATION_PROCESS_ID);
    char* end = nullptr;
    const long parsed = pid.empty() ? 0 : std::strtol(pid.c_str(), &end, 10);
    output.pid =
        end && *end == '\0' && parsed > 0 && parsed < (1L << 22) ? static_cast<int>(parsed) : 0;
    output.binary = property(info.proplist, PA_PROP_APPLICATION_PROCESS_BINARY);
    output.applicationName = property(info.proplist, PA_PROP_APPLICATION_NAME);
    return output;
}

PulseSink sinkFrom(const pa_sink_info& info) {
    PulseSink sink;
    sink.index = info.index;
    sink.name = text(info.name);
    sink.description = text(info.description);
    sink.sampleSpec = info.sample_spec;
    sink.monitorSourceName = text(info.monitor_source_name);
    sink.bus = property(info.proplist, PA_PROP_DEVICE_BUS);
    sink.api = property(info.proplist, PA_PROP_DEVICE_API);
    sink.formFactor = property(info.proplist, PA_PROP_DEVICE_FORM_FACTOR);
    sink.deviceClass = property(info.proplist, PA_PROP_DEVICE_CLASS);
    if (info.active_port) {
        sink.activePortName = text(info.active_port->name);
        sink.activePortType = info.active_port->type;
    }
    return sink;
}

// Collects what a list callback hands over, and signals the waiting thread at the end.
template <class Value>
struct Collector {
    PulseConnection* connection;
    std::vector<Value> values;
};

template <class Info, class Value, Value (*convert)(const Info&)>
void collect(pa_context*, const Info* info, int end, void* data) {
    auto* collector = static_cast<Collector<Value>*>(data);
    if (end == 0 && info)
        collector->values.push_back(convert(*info));
    if (end != 0)
        collector->connection->signal();
}

template <class Value, class Start>
std::vector<Value> query(PulseConnection& connection, Start start) {
    Collector<Value> collector{&connection, {}};
    if (!connection.context() || !connection.await(start(connection.context(), &collector)))
        return {};
    return std::move(collector.values);
}

template <class Value>
std::optional<Value> first(std::vector<Value> values) {
    if (values.empty())
        return std::nullopt;
    return std::move(values.front());
}

constexpr auto collectSource = &collect<pa_source_info, PulseSource, &sourceFrom>;
constexpr auto collectSink = &collect<pa_sink_info, PulseSink, &sinkFrom>;
constexpr auto collectSourceOutput =
    &collect<pa_source_output_info, PulseSourceOutput, &sourceOutputFrom>;

}  // namespace

std::optional<PulseServerDefaults> readServerDefaults(PulseConnection& connection) {
    struct Reply {
        PulseConnection* connection;
        std::optional<PulseServerDefaults> defaults;
    } reply{&connection, std::nullopt};
    if (!connection.context())
        return std::nullopt;
    const auto onInfo = [](pa_context*, const pa_server_info* info, void* data) {
        auto* target = static_cast<Reply*>(data);
        if (info)
            target->defaults =
                PulseServerDefaults{text(info->default_sink_name), text(info->default_source_name)};
        target->connection->signal();
    };
    if (!connection.await(pa_context_get_server_info(connection.context(), onInfo, &reply)))
        return std::nullopt;
    return reply.defaults;
}

std::vector<PulseSource> readSources(PulseConnection& connection) {
    return query<PulseSource>(connection, [](pa_context* context, void* data) {
        return pa_context_get_source_info_list(context, collectSource, data);
    });
}

std::optional<PulseSource> readSource(PulseConnection& connection, const std::string& name) {
    return first(query<PulseSource>(connection, [&name](pa_context* context, void* data) {
        return pa_context_get_source_info_by_name(context, name.c_str(), collectSource, data);
    }));
}

std::optional<PulseSource> readSource(PulseConnection& connection, std::uint32_t index) {
    return first(query<PulseSource>(connection, [index](pa_context* context, void* data) {
        return pa_context_get_source_info_by_index(context, index, collectSource, data);
    }));
}

std::vector<PulseSourceOutput> readSourceOutputs(PulseConnection& connection) {
    return query<PulseSourceOutput>(connection, [](pa_context* context, void* data) {
        return pa_context_get_source_output_info_list(context, collectSourceOutput, data);
    });
}

std::vector<PulseSink> readSinks(PulseConnection& connection) {
    return query<PulseSink>(connection, [](pa_context* context, void* data) {
        return pa_context_get_sink_info_list(context, collectSink, data);
    });
}

std::optional<PulseSink> readSink(PulseConnection& connection, const std::string& name) {
    return first(query<PulseSink>(connection, [&name](pa_context* context, void* data) {
        return pa_context_get_sink_info_by_name(context, name.c_str(), collectSink, data);
    }));
}

std::optional<PulseSink> readSink(PulseConnection& connection, std::uint32_t index) {
    return first(query<PulseSink>(connection, [index](pa_context* context, void* data) {
        return pa_context_get_sink_info_by_index(context, index, collectSink, data);
    }));
}

}  // namespace korvane::platform
