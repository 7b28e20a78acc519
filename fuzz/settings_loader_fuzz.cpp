// libFuzzer target for the settings loader: the bytes are a settings file, decoded as the settings
// store decodes it, and AppSettings loads every setting from what it holds (the same values also
// stand in for the system screenshot tool's preferences, which loading reads too). Loading is
// lenient by design: whatever the values, it must neither crash nor hang. Build it with
// fuzz/CMakeLists.txt and run it with `make fuzz`.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/logger.h"
#include "platform/linux/files/defaults/plist_json.h"
#include "settings/testing/settings_fixture.h"

using namespace korvane;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setMinimumLogLevel(LogLevel::Fault);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto decoded =
        platform::decodeDefaultsJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!decoded)
        return -1;  // not a settings file: the store reads it as empty, nothing to load
    testing::SettingsHarness harness(*decoded, *decoded);
    harness.load();
    harness.mainQueue.runPending();
    return 0;
}
