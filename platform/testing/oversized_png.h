#pragma once

// oversizedPng: the bytes of a small PNG file whose header states a picture of `width` x `height`
// pixels (its few bytes of pixels never make one), for tests of the caps that refuse a picture
// by its header before it is decoded. Test code only.

#include <cstdint>
#include <string>

namespace korvane::platform::testing {

inline std::string oversizedPng(std::uint32_t width, std::uint32_t height) {
    const auto big = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    const auto chunk = [&big](const std::string& type, const std::string& data) {
        const std::string body = type + data;
        std::uint32_t crc = 0xffffffffu;
        for (const unsigned char byte : body) {
            crc ^= byte;
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        return big(static_cast<std::uint32_t>(data.size())) + body + big(~crc);
    };
    return std::string("\x89PNG\r\n\x1a\n", 8) +
           chunk("IHDR", big(width) + big(height) + std::string("\x08\x02\0\0\0", 5)) +
           chunk("IDAT", std::string("\x78\x9c\x03\0\0\0\0\x01", 8)) + chunk("IEND", "");
}

}  // namespace korvane::platform::testing
