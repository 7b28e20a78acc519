#include "platform/linux/display/internal/edid_description.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <numeric>

namespace korvane::platform {
namespace {

constexpr std::size_t kBaseBlock = 128;
constexpr std::array<unsigned char, 8> kHeader = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
constexpr std::array<std::size_t, 4> kDescriptors = {54, 72, 90, 108};
constexpr unsigned char kNameTag = 0xFC;

std::optional<std::string> nameIn(std::span<const unsigned char> descriptor) {
    if (descriptor[0] != 0 || descriptor[1] != 0 || descriptor[3] != kNameTag)
        return std::nullopt;
    std::string name;
    for (std::size_t i = 5; i < 18 && descriptor[i] != 0x0A; ++i) {
        if (descriptor[i] < 0x20 || descriptor[i] > 0x7E)
            return std::nullopt;
        name.push_back(static_cast<char>(descriptor[i]));
    }
    const auto end = name.find_last_not_of(' ');
    name.erase(end == std::string::npos ? 0 : end + 1);
    const auto begin = name.find_first_not_of(' ');
    name.erase(0, begin == std::string::npos ? name.size() : begin);
    if (name.empty())
        return std::nullopt;
    return name;
}

}  // namespace

std::optional<EdidDescription> describeEdid(std::span<const unsigned char> edid) {
    if (edid.size() < kBaseBlock)
        return std::nullopt;
    const auto block = edid.first(kBaseBlock);
    if (!std::equal(kHeader.begin(), kHeader.end(), block.begin()))
        return std::nullopt;
    const unsigned sum = std::accumulate(block.begin(), block.end(), 0u);
    if (sum % 256 != 0)
        return std::nullopt;

    EdidDescription description;
    for (std::size_t at : kDescriptors) {
        if (!description.name)
            description.name = nameIn(block.subspan(at, 18));
    }
    // FNV-1a over the base block: its maker, product, serial and the rest tell monitors apart.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char byte : block) {
        hash ^= byte;
        hash *= 0x100000001b3ull;
    }
    char id[24];
    std::snprintf(id, sizeof id, "edid-%016llx", static_cast<unsigned long long>(hash));
    description.stableId = id;
    return description;
}

}  // namespace korvane::platform
