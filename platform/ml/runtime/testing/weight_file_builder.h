#pragma once

// WeightFileBuilder: writes weight files in the blob storage layout for tests, blob by blob with
// any data type code, data bytes and padding bits, so that readers are tested against the real
// byte layout (and against deliberately broken copies of it). Test code only.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

namespace korvane::platform::ml::runtime::testing {

class WeightFileBuilder {
public:
    WeightFileBuilder() : bytes_(64) { putU32(4, 2); }

    // Appends a blob; returns the offset of its record (what a program refers to).
    std::uint64_t add(std::uint32_t typeCode, std::span<const std::byte> data,
                      std::uint64_t paddingBits = 0) {
        const std::size_t record = (bytes_.size() + 63) / 64 * 64;
        bytes_.resize(record + 64 + data.size());
        putU32(record, 0xDEADBEEF);
        putU32(record + 4, typeCode);
        putU64(record + 8, data.size());
        putU64(record + 16, record + 64);
        putU64(record + 24, paddingBits);
        if (!data.empty())
            std::memcpy(bytes_.data() + record + 64, data.data(), data.size());
        putU32(0, ++count_);
        return record;
    }

    template <class T>
    std::uint64_t addValues(std::uint32_t typeCode, const std::vector<T>& values) {
        return add(typeCode, std::as_bytes(std::span<const T>(values)));
    }

    // Packs `values` of `bits` bits each, LSB first, and appends them with their padding.
    std::uint64_t addPacked(std::uint32_t typeCode, int bits, const std::vector<int>& values) {
        const std::vector<std::byte> packed = pack(bits, values);
        const std::uint64_t used = values.size() * static_cast<std::uint64_t>(bits);
        return add(typeCode, packed, (8 - used % 8) % 8);
    }

    static std::vector<std::byte> pack(int bits, const std::vector<int>& values) {
        std::vector<std::byte> packed((values.size() * static_cast<std::size_t>(bits) + 7) / 8);
        for (std::size_t i = 0; i < values.size(); ++i) {
            const auto field = static_cast<unsigned>(values[i]) & ((1u << bits) - 1);
            for (int bit = 0; bit < bits; ++bit) {
                if ((field >> bit) & 1) {
                    const std::size_t position = i * static_cast<std::size_t>(bits) + bit;
                    packed[position / 8] |= static_cast<std::byte>(1u << (position % 8));
                }
            }
        }
        return packed;
    }

    std::vector<std::byte>& bytes() { return bytes_; }

    void putU32(std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes_[at + i] = static_cast<std::byte>((value >> (8 * i)) & 0xFF);
    }
    void putU64(std::size_t at, std::uint64_t value) {
        for (int i = 0; i < 8; ++i)
            bytes_[at + i] = static_cast<std::byte>((value >> (8 * i)) & 0xFF);
    }

    void write(const std::filesystem::path& file) const {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes_.data()),
                   static_cast<std::streamsize>(bytes_.size()));
    }

private:
    std::vector<std::byte> bytes_;
    std::uint32_t count_ = 0;
};

}  // namespace korvane::platform::ml::runtime::testing
