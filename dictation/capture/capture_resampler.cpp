#include "dictation/capture/capture_resampler.h"

namespace korvane {

std::optional<CaptureResampler> CaptureResampler::make(double inputRate) {
    if (!(inputRate > 0.0))
        return std::nullopt;
    if (inputRate == kCaptureSampleRate)
        return CaptureResampler(inputRate, std::nullopt);
    auto made = speech::SoxrResampler::create(inputRate, kCaptureSampleRate);
    if (!made)
        return std::nullopt;
    return CaptureResampler(inputRate, std::move(made).value());
}

Result<void, std::string> CaptureResampler::process(std::span<const float> input,
                                                    SampleBlock& output) {
    if (!resampler_) {
        output.insert(output.end(), input.begin(), input.end());
        return {};
    }
    // The exact ratio plus a little headroom, so the output grows once per block at most.
    output.reserve(output.size() +
                   static_cast<std::size_t>(kCaptureSampleRate / inputRate_ *
                                            static_cast<double>(input.size())) +
                   64);
    return resampler_->process(input, output);
}

}  // namespace korvane
