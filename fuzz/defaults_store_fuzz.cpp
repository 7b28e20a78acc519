// libFuzzer target for the settings store's reader: the bytes are whatever lies where the settings
// file should be, read by DefaultsDomainJson exactly as the program does at start-up (StoreFile's
// rules, then the defaults JSON decoder). Nothing may crash or hang, and what reads as a domain
// must come back unchanged from an encode and a second decode. Build it with fuzz/CMakeLists.txt
// and run it with `make fuzz`.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "core/logger.h"
#include "core/scheduling/manual_scheduler.h"
#include "platform/linux/files/defaults/defaults_domain_json.h"
#include "platform/linux/files/defaults/plist_json.h"

namespace fs = std::filesystem;
using namespace korvane;

namespace {

const fs::path& folder() {
    static const fs::path made = [] {
        std::string pattern = (fs::temp_directory_path() / "korvane-fuzz.XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        std::atexit([] { fs::remove_all(folder()); });
        return fs::path(pattern);
    }();
    return made;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Damaged files are the point here; logging each one would only slow the run down.
    setMinimumLogLevel(LogLevel::Fault);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const auto& entry : fs::directory_iterator(folder()))
        fs::remove_all(entry.path());
    const fs::path file = folder() / "app.korvane.Korvane.json";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    ManualScheduler scheduler;
    ManualExecutor writer;
    const platform::DefaultsDomainJson domain("app.korvane.Korvane", file, scheduler, writer,
                                              std::chrono::seconds(1));
    // Compared in their encoded form: NaN equals nothing, not even itself.
    const std::string encoded = platform::encodeDefaultsJson(domain.snapshot());
    const auto decoded = platform::decodeDefaultsJson(encoded);
    if (!decoded || platform::encodeDefaultsJson(*decoded) != encoded) {
        std::fprintf(stderr, "the domain did not survive a round trip:\n%s\n", encoded.c_str());
        std::abort();
    }
    return 0;
}
