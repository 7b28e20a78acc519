#pragma once

// A path as the user knows it, the home folder written "~". Pure; any thread.

#include <string>

namespace korvane {

// `path` with the home folder written "~" ("/home/ana/Pictures" gives "~/Pictures"); any other
// path as it is. A home of "/" or "" shortens nothing.
std::string shortenedHomePath(const std::string& path, const std::string& home);

}  // namespace korvane
