#pragma once

// programOnPath: where a program named as a desktop entry names it (TryExec, a terminal) is: a
// name with a "/" is that file, any other is looked up in each folder of a PATH list in order
// (relative folders of the list are skipped). Only an executable regular file counts (through
// symlinks). Any thread.

#include <filesystem>
#include <optional>
#include <string_view>

namespace korvane::platform {

// `path`: the PATH list to search, the process's $PATH when none is given.
std::optional<std::filesystem::path> programOnPath(std::string_view program,
                                                   std::optional<std::string_view> path = {});

}  // namespace korvane::platform
