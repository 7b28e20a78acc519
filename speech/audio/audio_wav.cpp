#include "speech/audio/audio_wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace korvane::speech {

namespace {

constexpr std::size_t kHeaderSize = 44;

void putText(std::uint8_t* out, const char* text) {
    std::memcpy(out, text, 4);
}

void put32(std::uint8_t* out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void put16(std::uint8_t* out, std::uint16_t value) {
    out[0] = static_cast<std::uint8_t>(value);
    out[1] = static_cast<std::uint8_t>(value >> 8);
}

std::int16_t toInt16(float x) {
    // NaN fails `x < 1` and so lands on full scale, like 1 and above.
    const float value = x < 1.0f ? std::max(x, -1.0f) * 32767.0f : 32767.0f;
    return static_cast<std::int16_t>(value);
}

}  // namespace

Result<std::uint32_t> AudioWAV::dataSize(std::size_t sampleCount) {
    if (sampleCount > (UINT32_MAX - 36u) / 2u) {
        return fail("wav-too-large", "The audio is too long for a WAV file.");
    }
    return static_cast<std::uint32_t>(sampleCount * 2u);
}

Result<std::vector<std::uint8_t>> AudioWAV::data(std::span<const float> samples, double sampleRate,
                                                 bool normalize) {
    const double byteRate = sampleRate * 2.0;
    if (!std::isfinite(sampleRate) || sampleRate < 1.0 ||
        byteRate > static_cast<double>(UINT32_MAX)) {
        return fail("wav-invalid-rate", "The sample rate does not fit a WAV file.");
    }
    auto size = dataSize(samples.size());
    if (!size)
        return fail(size.error());

    float peak = 1.0f;
    if (!samples.empty()) {
        peak = 0.0f;
        for (float sample : samples)
            peak = std::max(peak, std::fabs(sample));
    }
    const bool scale = normalize && peak > 0.0f;

    std::vector<std::uint8_t> bytes(kHeaderSize + *size);
    std::uint8_t* header = bytes.data();
    putText(header, "RIFF");
    put32(header + 4, 36u + *size);
    putText(header + 8, "WAVE");
    putText(header + 12, "fmt ");
    put32(header + 16, 16);
    put16(header + 20, 1);
    put16(header + 22, 1);
    put32(header + 24, static_cast<std::uint32_t>(sampleRate));
    put32(header + 28, static_cast<std::uint32_t>(byteRate));
    put16(header + 32, 2);
    put16(header + 34, 16);
    putText(header + 36, "data");
    put32(header + 40, *size);

    std::uint8_t* out = bytes.data() + kHeaderSize;
    for (float sample : samples) {
        const float value = scale ? sample / peak : sample;
        put16(out, static_cast<std::uint16_t>(toInt16(value)));
        out += 2;
    }
    return bytes;
}

}  // namespace korvane::speech
