#pragma once

// The file that starts this program, as its desktop entries and its new copies name it: the
// program runs from "<folder>/libexec/korvane", started by its launcher "<folder>/korvane"
// (app/process/program_launcher.cpp), which holds the termination signals back while the loader
// opens the program's libraries; starting the program without it would go without that. Pure
// over the paths it is given, but for a look whether the launcher is there; any thread.

#include <filesystem>

namespace korvane::platform {

// The launcher beside `executable`'s libexec folder when there is one, else `executable`.
std::filesystem::path programLaunchFile(const std::filesystem::path& executable);

}  // namespace korvane::platform
