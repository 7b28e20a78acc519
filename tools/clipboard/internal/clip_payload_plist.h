#pragma once

// A clip's payload file: a binary property list ("bplist00") of one dictionary whose key "items"
// holds an array of items, each an array of dictionaries with the keys "type" (an ASCII string)
// and "data" (data). The reader takes exactly that shape and checks every offset, length and
// reference against the bytes before following it; anything else does not decode. Pure, any
// thread.

#include <optional>
#include <string>
#include <string_view>

#include "tools/clipboard/clip_payload.h"

namespace korvane::internal {

// None when a type is not ASCII.
std::optional<std::string> encodeClipPayloadPlist(const ClipPayload& payload);
std::optional<ClipPayload> decodeClipPayloadPlist(std::string_view bytes);

}  // namespace korvane::internal
