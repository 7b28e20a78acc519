#pragma once

// The clipboard items that put a clip back: its stored payload, completed where the kind needs it
// (a link gains its URL, a picture its file, a colour its colour data; files are the paths that
// still exist). Any thread; reads only whether the files exist.

#include <optional>
#include <string>
#include <vector>

#include "tools/clipboard/clips/clip.h"
#include "tools/clipboard/clips/clip_payload.h"

namespace korvane {

// None when there is nothing to write.
std::optional<std::vector<ClipPayload::Item>> clipPasteboardItems(
    const Clip& clip, const std::optional<ClipPayload>& payload,
    const std::optional<std::string>& fileUrl, const std::optional<std::string>& colorData);

}  // namespace korvane
