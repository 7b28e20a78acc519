// libFuzzer target for the records the island's tools keep in the settings domain: the running
// countdown, the colour history, the pinned apps and the displays turned off. The bytes are a
// stored value, read by each record's decoder as the stores do at start-up. Nothing may crash,
// and what reads must come back unchanged from an encode and a second decode. Build it with
// fuzz/CMakeLists.txt and run it with `make fuzz`.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/logger.h"
#include "tools/apps/defaults_app_launcher_store.h"
#include "tools/color_picker/defaults_color_history_store.h"
#include "tools/displays/turned_off_display.h"
#include "tools/timer/defaults_timer_store.h"

using namespace korvane;

namespace {

[[noreturn]] void lost(const char* record) {
    std::fprintf(stderr, "the %s did not survive a round trip\n", record);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Damaged values are the point here; logging each one would only slow the run down.
    setMinimumLogLevel(LogLevel::Fault);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    if (const auto countdown = DefaultsTimerStore::decodeCountdown(text)) {
        const std::string encoded = DefaultsTimerStore::encodeCountdown(*countdown);
        const auto again = DefaultsTimerStore::decodeCountdown(encoded);
        if (!again || DefaultsTimerStore::encodeCountdown(*again) != encoded)
            lost("countdown");
    }
    if (const auto colors = DefaultsColorHistoryStore::decode(text)) {
        if (const auto encoded = DefaultsColorHistoryStore::encode(*colors)) {
            const auto again = DefaultsColorHistoryStore::decode(*encoded);
            if (!again || DefaultsColorHistoryStore::encode(*again) != encoded)
                lost("colour history");
        }
    }
    if (const auto apps = decodeLauncherApps(text)) {
        if (const auto encoded = encodeLauncherApps(*apps)) {
            const auto again = decodeLauncherApps(*encoded);
            if (!again || encodeLauncherApps(*again) != encoded)
                lost("pinned apps");
        }
    }
    const platform::PlistData bytes(data, data + size);
    if (const auto displays = decodeTurnedOffDisplays(bytes)) {
        const auto encoded = encodeTurnedOffDisplays(*displays);
        const auto again = decodeTurnedOffDisplays(encoded);
        if (!again || encodeTurnedOffDisplays(*again) != encoded)
            lost("displays turned off");
    }
    return 0;
}
