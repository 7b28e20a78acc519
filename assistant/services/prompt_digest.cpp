#include "assistant/services/prompt_digest.h"

#include <openssl/sha.h>

#include <array>

namespace korvane {

std::string promptDigest(std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (std::size_t index = 0; index < 8; ++index) {
        hex.push_back(kDigits[digest[index] >> 4]);
        hex.push_back(kDigits[digest[index] & 0x0f]);
    }
    return hex;
}

}  // namespace korvane
