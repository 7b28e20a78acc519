#pragma once

// Disk figures for model storage: the size of a file, the bytes a folder holds and the space
// left on a volume.
// Blocking file-system calls; any thread.

#include <cstdint>
#include <filesystem>
#include <optional>

namespace korvane {

// The size of the file at `path` (symlinks followed); none when its attributes cannot be read.
std::optional<std::int64_t> fileSize(const std::filesystem::path& path);

// The total size of every regular file below `folder`, all levels, symlinks not followed.
// Entries that cannot be read are skipped; 0 when the folder cannot be listed.
std::int64_t directorySize(const std::filesystem::path& folder);

// The bytes an unprivileged user may still write on the volume holding `path` (the nearest
// existing folder above it counts); none when it cannot be read.
std::optional<std::int64_t> availableDiskCapacity(const std::filesystem::path& path);

}  // namespace korvane
