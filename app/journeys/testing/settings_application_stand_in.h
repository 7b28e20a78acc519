#pragma once

// A desktop settings application of a journey's own, for the program to find on its PATH: a
// script named as the desktop's settings application that writes down the page it is started at,
// one a line, in its folder. With it the program offers its links to the desktop's settings, which
// it leaves out on a desktop without such an application.

#include <filesystem>
#include <string>
#include <vector>

namespace korvane::journeys {

// Writes the stand-in into `folder` (made when missing); returns the program's PATH variable with
// that folder first.
std::string installSettingsApplicationStandIn(const std::filesystem::path& folder);

// The pages the stand-in in `folder` was started at, in order.
std::vector<std::string> settingsPagesAsked(const std::filesystem::path& folder);

}  // namespace korvane::journeys
