#include "speech/tts/supertonic3/supertonic3_noise.h"

#include <sys/random.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <memory>
#include <random>

namespace korvane::speech {

namespace {

// Random words read from the kernel a buffer at a time.
class Supertonic3SystemBits {
public:
    std::uint32_t next() {
        if (position_ == words_.size()) {
            fill();
            position_ = 0;
        }
        return words_[position_++] & 0xFFFFFF;
    }

private:
    void fill() {
        auto* bytes = reinterpret_cast<char*>(words_.data());
        std::size_t filled = 0;
        const std::size_t size = words_.size() * sizeof(std::uint32_t);
        while (filled < size) {
            const ssize_t got = getrandom(bytes + filled, size - filled, 0);
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                // Only a kernel without the call gets here: the library's device reads
                // /dev/urandom instead.
                std::random_device device;
                for (std::uint32_t& word : words_)
                    word = device();
                return;
            }
            filled += static_cast<std::size_t>(got);
        }
    }

    std::array<std::uint32_t, 1024> words_{};
    std::size_t position_ = words_.size();
};

}  // namespace

Supertonic3RandomBits Supertonic3Noise::systemBits() {
    auto source = std::make_shared<Supertonic3SystemBits>();
    return [source] { return source->next(); };
}

float Supertonic3Noise::nextUniform() {
    return static_cast<float>(bits_() & 0xFFFFFF) * 0x1p-24f;
}

float Supertonic3Noise::nextNormal() {
    const float u1 = nextUniform();
    const float u2 = nextUniform();
    return std::cos(6.283185f * u2) * std::sqrt(-2.0f * std::log(std::max(u1, 0.0001f)));
}

}  // namespace korvane::speech
