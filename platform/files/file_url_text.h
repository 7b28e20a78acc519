#pragma once

// fileUrlOf: the file URL of an absolute path held as text, the same as platform::fileUrl
// (pasteboard.h) without making a std::filesystem::path of it, for lists of thousands of files.
// Pure; any thread.

#include <string>
#include <string_view>

namespace korvane::platform {

std::string fileUrlOf(std::string_view path);

}  // namespace korvane::platform
