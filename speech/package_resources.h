#pragma once

// The speech package's resource folder: data files installed with the program (pronunciation
// lexicons and rules). Found once per process, trying in order the folder "tamberlune-resources"
// beside the executable and "../share/korvane/tamberlune-resources" from it; the first that
// exists serves for the rest of the process. With none, no resource is found. Any thread.

#include <filesystem>
#include <optional>
#include <string_view>

namespace korvane::speech {

// The folder, or none when no candidate exists.
std::optional<std::filesystem::path> packageResourceFolder();

// The file `name` in the resource folder, or none when the folder or the file is missing.
std::optional<std::filesystem::path> packageResourceFile(std::string_view name);

}  // namespace korvane::speech
