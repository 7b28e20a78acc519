#pragma once

// promptDigest: the key under which an agent session started with a prompt is kept: the first 8
// bytes of the SHA-256 of the text's UTF-8 bytes as 16 lowercase hexadecimal digits ("abc" gives
// "ba7816bf8f01cfea"). Pure, any thread.

#include <string>
#include <string_view>

namespace korvane {

std::string promptDigest(std::string_view text);

}  // namespace korvane
