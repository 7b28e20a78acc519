#pragma once

// The stored form of the clipboard history, "clips.json": one JSON array of clips, newest first,
// each an object whose keys are the field names of `Clip` in declaration order (no sorting, no
// indentation). Dates are ISO 8601 in UTC with whole seconds. `id`, `kind`, `firstCopiedAt`,
// `lastCopiedAt`, `isPinned`, `hasRichText`, `byteCount` and `digest` are required; the others
// may be missing or null. Unknown keys are ignored. A preview longer than any copy gives is cut on
// both sides (boundedClipPreview), so that one damaged clip never makes the list too large to
// save or slow to read.
//
// A clip that does not read is left out on its own and counted, so one damaged record never
// empties the history; the store then sets the file aside before its next write. Pure functions,
// any thread.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "tools/clipboard/clips/clip.h"

namespace korvane {

struct DecodedClipsFile {
    std::vector<Clip> clips;  // those that read, in file order
    std::size_t unreadable = 0;
};

std::string encodeClipsFile(const std::vector<Clip>& clips);
// An error when the text is no JSON array.
Result<DecodedClipsFile> decodeClipsFile(std::string_view text);

}  // namespace korvane
