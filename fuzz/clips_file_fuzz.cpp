// libFuzzer target for the clipboard history's list ("clips.json"): the bytes are the file, read
// by the list's decoder as the store reads it at start-up. Nothing may crash; what reads must
// come back unchanged from a write and a second read, and no preview is longer than a copy gives.
// Build it with fuzz/CMakeLists.txt and run it with `make fuzz`.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/logger.h"
#include "core/text/text_characters.h"
#include "tools/clipboard/store/clip_json.h"
#include "tools/clipboard/clips/clip_text.h"

using namespace korvane;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setMinimumLogLevel(LogLevel::Fault);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto decoded = decodeClipsFile(text);
    if (!decoded)
        return 0;
    for (const Clip& clip : decoded->clips) {
        if (clip.preview && characterCount(*clip.preview) > kLongestClipPreview) {
            std::fprintf(stderr, "a preview of %zu bytes was kept\n", clip.preview->size());
            std::abort();
        }
    }
    const auto again = decodeClipsFile(encodeClipsFile(decoded->clips));
    if (!again || again->clips != decoded->clips || again->unreadable != 0) {
        std::fprintf(stderr, "the clips did not survive a write and a second read\n");
        std::abort();
    }
    return 0;
}
