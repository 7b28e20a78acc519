#pragma once

// A clip's payload file: a binary property list ("bplist00") of one dictionary whose key "items"
// holds an array of items, each an array of dictionaries with the keys "type" (an ASCII string)
// and "data" (data). The reader takes exactly that shape and checks every offset, length and
// reference against the bytes before following it; anything else does not decode. Both sides
// leave out a representation whose type the history does not keep (clip_types::isStoredType),
// and only that one. Pure, any thread.

#include <optional>
#include <string>
#include <string_view>

#include "tools/clipboard/clips/clip_payload.h"

namespace korvane::internal {

// None only for a payload of more than four billion objects.
std::optional<std::string> encodeClipPayloadPlist(const ClipPayload& payload);
std::optional<ClipPayload> decodeClipPayloadPlist(std::string_view bytes);

}  // namespace korvane::internal
