// The project's side of the file conversion measured by audio_converter_bench, as a program of its
// own that links only what converting a file needs (the benchmark itself links Google Benchmark):
//
//   audio_file_conversion_child --stream INPUT OUTPUT   streams INPUT to 16 kHz mono float32 in
//                                                       OUTPUT as it converts, as sox does
//   audio_file_conversion_child --memory INPUT OUTPUT   converts INPUT into memory first (what
//                                                       the recogniser takes), then writes it
//   audio_file_conversion_child --idle                  ends at once: the footprint at rest

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "speech/audio/audio_converter.h"

namespace {

using korvane::Result;
using korvane::speech::AudioConverter;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

int fails(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--idle") == 0)
        return 0;
    if (argc != 4)
        return fails("usage: audio_file_conversion_child --stream|--memory INPUT OUTPUT");
    std::unique_ptr<std::FILE, FileCloser> output(std::fopen(argv[3], "wb"));
    if (!output)
        return fails(std::string("cannot write ") + argv[3]);
    auto write = [&](std::span<const float> samples) -> Result<void, std::string> {
        if (std::fwrite(samples.data(), sizeof(float), samples.size(), output.get()) !=
            samples.size()) {
            return korvane::fail(std::string("write failed"));
        }
        return {};
    };
    const AudioConverter converter;
    if (std::strcmp(argv[1], "--stream") == 0) {
        auto streamed = converter.streamAudioFile(
            argv[2], [&](std::span<const float> samples, const AudioConverter::StreamFacts&) {
                return write(samples);
            });
        if (!streamed)
            return fails(streamed.error().description());
    } else {
        auto samples = converter.resampleAudioFile(argv[2]);
        if (!samples)
            return fails(samples.error().description());
        if (auto written = write(*samples); !written)
            return fails(written.error());
    }
    return std::fclose(output.release()) == 0 ? 0 : fails("write failed");
}
