#include "speech/audio/soxr_resampler.h"

#include <soxr.h>

namespace korvane::speech {

namespace {
// Output is produced in pieces of this many frames; the vector grows by each piece.
constexpr std::size_t kPieceFrames = 4096;
}  // namespace

void SoxrResampler::Deleter::operator()(void* resampler) const {
    soxr_delete(static_cast<soxr_t>(resampler));
}

Result<SoxrResampler, std::string> SoxrResampler::create(double inputRate, double outputRate) {
    soxr_error_t error = nullptr;
    const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
    soxr_t resampler = soxr_create(inputRate, outputRate, 1, &error, &io, &quality, nullptr);
    if (error != nullptr || resampler == nullptr) {
        if (resampler != nullptr)
            soxr_delete(resampler);
        return fail(std::string(error != nullptr ? error : "resampler unavailable"));
    }
    return SoxrResampler(resampler);
}

Result<void, std::string> SoxrResampler::run(const float* input, std::size_t count,
                                             std::vector<float>& output) {
    auto* resampler = static_cast<soxr_t>(resampler_.get());
    const bool flushing = input == nullptr;
    for (;;) {
        const std::size_t start = output.size();
        output.resize(start + kPieceFrames);
        std::size_t consumed = 0;
        std::size_t produced = 0;
        soxr_error_t error = soxr_process(resampler, input, count, &consumed, output.data() + start,
                                          kPieceFrames, &produced);
        output.resize(start + produced);
        if (error != nullptr)
            return fail(std::string(error));
        if (!flushing) {
            input += consumed;
            count -= consumed;
            // All input taken and the output piece not filled: the rest waits for more input.
            if (count == 0 && produced < kPieceFrames)
                return {};
        } else if (produced == 0) {
            return {};
        }
    }
}

Result<void, std::string> SoxrResampler::process(std::span<const float> input,
                                                 std::vector<float>& output) {
    if (input.empty())
        return {};
    return run(input.data(), input.size(), output);
}

Result<void, std::string> SoxrResampler::flush(std::vector<float>& output) {
    return run(nullptr, 0, output);
}

void mixInterleavedToMono(std::span<const float> interleaved, int channels, float* mono) {
    const std::size_t frames = interleaved.size() / static_cast<std::size_t>(channels);
    if (channels == 1) {
        if (mono != interleaved.data())
            std::copy(interleaved.begin(), interleaved.begin() + frames, mono);
        return;
    }
    const float scale = 1.0f / static_cast<float>(channels);
    for (std::size_t i = 0; i < frames; ++i) {
        const float* frame = interleaved.data() + i * static_cast<std::size_t>(channels);
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c)
            sum += frame[c];
        mono[i] = sum * scale;
    }
}

}  // namespace korvane::speech
