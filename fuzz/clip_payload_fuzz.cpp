// libFuzzer target for the clipboard history's payload files ("payloads/<ID>.plist"): the bytes
// are what lies where a clip's content should be, read as the store reads it before a paste.
// Nothing may crash, and what reads must come back unchanged from a write and a second read: the
// two sides keep the same types. Build it with fuzz/CMakeLists.txt and run it with `make fuzz`.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "tools/clipboard/internal/clip_payload_plist.h"

using namespace korvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto payload = internal::decodeClipPayloadPlist(bytes);
    if (!payload)
        return 0;
    const auto written = internal::encodeClipPayloadPlist(*payload);
    if (!written || internal::decodeClipPayloadPlist(*written) != payload) {
        std::fprintf(stderr, "a payload that read did not survive a write and a second read\n");
        std::abort();
    }
    return 0;
}
