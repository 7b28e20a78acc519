#pragma once

// exportMermaidFile: writes a diagram's picture or PDF where another application can open it, in
// the user's private folder for temporary content (Paths::temporaryContentFolder), under
// "Korvane Diagrams" and a folder named by the first 16 hexadecimal digits of the data's SHA-256.
// The same bytes therefore always land at the same path, and exporting them again writes
// nothing. Folders are made private (mode 0700) and each is used only when it is a real folder of
// the user's with no access for others; an existing file is reused only when it is a regular file
// of the user's (never through a link). The file is written whole under a temporary name and then
// linked into place, so a reader never sees half of it.
//
// Blocks on the file system; any thread.

#include <filesystem>
#include <string_view>

#include "core/result.h"

namespace korvane {
namespace platform {
class Paths;
}

// `name` is a file name without extension (no "/", not "." or ".."), `extension` letters and
// digits only. Fails with the folder's or the file's error.
Result<std::filesystem::path> exportMermaidFile(const platform::Paths& paths, std::string_view data,
                                                std::string_view name, std::string_view extension);

}  // namespace korvane
