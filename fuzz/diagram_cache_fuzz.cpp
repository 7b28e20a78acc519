// libFuzzer target for the diagram cache's reader: the bytes are whatever lies where an entry of
// the cache should be, decoded as MermaidDiagramCache::load decodes it. Nothing may crash, hang
// or read past the bytes, and an entry that reads must come back unchanged from libplist's writer
// and the reader again, with finite sizes and texts without a NUL. Build it with
// fuzz/CMakeLists.txt and run it with `make fuzz`.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "assistant/diagrams/mermaid_diagram_cache.h"

using namespace korvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto entry =
        MermaidDiagramCache::decode(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!entry)
        return 0;
    const bool sane = std::isfinite(entry->width) && std::isfinite(entry->height) &&
                      entry->width >= 0 && entry->height >= 0 &&
                      (!entry->failure || entry->failure->find('\0') == std::string::npos);
    const auto encoded = MermaidDiagramCache::encode(*entry);
    if (!sane || !encoded || MermaidDiagramCache::decode(*encoded) != entry) {
        std::fprintf(stderr, "the entry did not survive a round trip\n");
        std::abort();
    }
    return 0;
}
