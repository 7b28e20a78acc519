#pragma once

// SoxrResampler: one libsoxr stream (mono 32-bit float, high-quality setting) that is fed block by
// block and flushed at the end. Used by the converter for whole buffers, by the disk-backed source
// factory for files converted a block at a time, and by live capture, which feeds it every device
// buffer and never flushes, so consecutive blocks join without a gap. Not thread-safe; one owner at
// a time.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"

namespace korvane::speech {

class SoxrResampler {
public:
    // Error text (libsoxr's) when the rates are refused.
    static Result<SoxrResampler, std::string> create(double inputRate, double outputRate);

    // Resamples `input` and appends whatever output is ready to `output`.
    Result<void, std::string> process(std::span<const float> input, std::vector<float>& output);
    // Ends the stream and appends the remaining output.
    Result<void, std::string> flush(std::vector<float>& output);

private:
    struct Deleter {
        void operator()(void* resampler) const;
    };
    explicit SoxrResampler(void* resampler) : resampler_(resampler) {}
    Result<void, std::string> run(const float* input, std::size_t count,
                                  std::vector<float>& output);

    std::unique_ptr<void, Deleter> resampler_;
};

// Mono mix of frames given as one float per channel, interleaved: the channel average. `mono` may
// be the start of `interleaved` itself: each frame is read before its mix is written over it.
void mixInterleavedToMono(std::span<const float> interleaved, int channels, float* mono);

}  // namespace korvane::speech
