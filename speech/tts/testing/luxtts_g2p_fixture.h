#pragma once

// Writes a LuxTTS pronunciation lexicon (compressed as one raw DEFLATE stream) and a rule file
// into a folder, and loads a converter from them: small hand-made data for the front end's
// tests. Test code only.

#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "speech/tts/luxtts/luxtts_g2p.h"

namespace korvane::speech::testing {

// `text` compressed as one raw DEFLATE stream, without a zlib or gzip header.
inline std::string rawDeflated(std::string_view text) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2 failed");
    std::string out(deflateBound(&stream, static_cast<uLong>(text.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (status != Z_STREAM_END)
        throw std::runtime_error("deflate did not finish");
    return out;
}

inline void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The two resource files in `folder`: the lexicon's lines compressed, the rules as given.
inline void writeLuxTtsResources(const std::filesystem::path& folder, std::string_view lexicon,
                                 std::string_view rules) {
    writeBytes(folder / LuxTtsG2p::lexiconResource, rawDeflated(lexicon));
    writeBytes(folder / LuxTtsG2p::rulesResource, rules);
}

inline Result<LuxTtsG2p> loadLuxTtsResources(const std::filesystem::path& folder) {
    return LuxTtsG2p::load(folder / LuxTtsG2p::lexiconResource, folder / LuxTtsG2p::rulesResource);
}

}  // namespace korvane::speech::testing
