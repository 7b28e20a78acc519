#pragma once

// Where the downloads tool looks and how it reads file names: the watched folders resolved from
// the stored list (an empty list means the Downloads folder), adding and removing one, partial
// downloads (a temporary extension a downloader writes under) with their final names, and the
// names that are never listed. Pure functions of their inputs, any thread; paths are absolute.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// The path with "." and ".." resolved and no trailing slash ("/" stays "/").
std::string standardizedPath(std::string_view path);
// The last component of a path.
std::string lastPathComponent(std::string_view path);
// The path without its last component.
std::string parentPath(std::string_view path);

// The stored paths in order, trimmed, a leading "~" expanded to `home`, standardized, each folder
// once (the first entry wins); `fallback` alone when nothing usable is left. Never empty.
std::vector<std::string> watchedFolderPaths(const std::vector<std::string>& stored,
                                            std::string_view fallback, std::string_view home);
// The list to store after adding `folder`: the resolved list, with the folder appended unless it
// is already there.
std::vector<std::string> addingWatchedFolder(std::string_view folder,
                                             const std::vector<std::string>& stored,
                                             std::string_view fallback, std::string_view home);
// The list to store after removing `folder`; the last folder cannot be removed.
std::vector<std::string> removingWatchedFolder(std::string_view folder,
                                               const std::vector<std::string>& stored,
                                               std::string_view fallback, std::string_view home);

// The lower-cased partial-download extension of a file name ("crdownload", "download", "part",
// "partial", "opdownload"), when something stands before its dot; none otherwise.
std::optional<std::string> partialDownloadExtension(std::string_view name);
// The name a partial file will have when finished (its last extension removed); other names
// unchanged.
std::string finalDownloadName(std::string_view name);
// Never listed: empty, hidden (a leading dot), or a temporary extension ("tmp", "temp", "!ut",
// "aria2") in any case.
bool isIgnoredDownloadName(std::string_view name);

}  // namespace korvane
