// libFuzzer target for the built-in WAV reader: the bytes are an audio file handed to the speech
// package, opened and read to its end in small blocks as the converter reads it. Nothing may crash
// or read past a buffer, and a file the reader takes must give exactly the frames its header
// promised (the file does not change while it is read). Build it with fuzz/CMakeLists.txt and run
// it with `make fuzz`.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "speech/audio/internal/wav_file_source.h"

namespace fs = std::filesystem;

namespace {

// Made once and never destroyed: the clean-up at exit still needs it.
const fs::path& file() {
    static const fs::path* made = [] {
        std::string pattern = (fs::temp_directory_path() / "korvane-fuzz.XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        std::atexit([] { fs::remove_all(file().parent_path()); });
        return new fs::path(fs::path(pattern) / "input.wav");
    }();
    return *made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(file(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    auto opened = korvane::speech::internal::openWavFile(file());
    if (!opened || !*opened)
        return 0;
    const auto& facts = (*opened)->facts;
    const auto channels = static_cast<std::size_t>(facts.channels);
    std::int64_t frames = 0;
    for (std::size_t block = 1;; block = block % 5 + 1) {
        // Exactly the room asked for, so that the sanitizer sees any write past it.
        std::vector<float> room(block * channels);
        auto read = (*opened)->source->read(room);
        if (!read) {
            std::fprintf(stderr, "a read failed: %s\n", read.error().c_str());
            std::abort();
        }
        if (*read > block)
            std::abort();
        if (*read == 0)
            break;
        frames += static_cast<std::int64_t>(*read);
    }
    if (frames != facts.frames) {
        std::fprintf(stderr, "read %lld frames of the %lld promised\n",
                     static_cast<long long>(frames), static_cast<long long>(facts.frames));
        std::abort();
    }
    return 0;
}
