// The simple PulseAudio client library, opened the first time the shutter sound plays.

#include <pulse/simple.h>

#include "core/loading/lazy_library.h"

namespace korvane::platform {
namespace {

korvane::LazyLibrary& pulseSimple() {
    static korvane::LazyLibrary library("libpulse-simple.so.0");
    return library;
}

}  // namespace
}  // namespace korvane::platform

using korvane::platform::pulseSimple;

// clang-format off
KORVANE_LAZY_FUNCTION(pulseSimple(), int, pa_simple_drain, (pa_simple * s, int * error), (s, error))
KORVANE_LAZY_FUNCTION(pulseSimple(), int, pa_simple_flush, (pa_simple * s, int * error), (s, error))
KORVANE_LAZY_FUNCTION(pulseSimple(), void, pa_simple_free, (pa_simple * s), (s))
KORVANE_LAZY_FUNCTION(pulseSimple(), pa_simple *, pa_simple_new, (const char * server, const char * name, pa_stream_direction_t dir, const char * dev, const char * stream_name, const pa_sample_spec * ss, const pa_channel_map * map, const pa_buffer_attr * attr, int * error), (server, name, dir, dev, stream_name, ss, map, attr, error))
KORVANE_LAZY_FUNCTION(pulseSimple(), int, pa_simple_write, (pa_simple * s, const void * data, size_t bytes, int * error), (s, data, bytes, error))
KORVANE_LAZY_FUNCTION(pulseSimple(), pa_usec_t, pa_simple_get_latency, (pa_simple * s, int * error), (s, error))
// clang-format on
