#pragma once

// What a failed journey leaves for the person who reads it: a picture of the whole screen as it
// was when the first step failed (screen.png), the program's whole output (program.log) and its
// sanitizer report (sanitizer.txt), in journey-output/<journey>/ beside the test's output (CTest
// runs each test in its binary's build folder), and a summary for the failure message: how the
// program ended, its report and the tail of its log. The fixture adds step-start.png, the screen
// as the failed step began (a program that died took its windows with it). Test code only.

#include <filesystem>
#include <optional>
#include <string>

namespace korvane::journeys {

class DesktopView;
class ObservedProcess;

// journey-output/<name>/ under the working folder, made when missing.
std::filesystem::path journeyOutputFolder(const std::string& journeyName);

// Saves the screen now as `folder`/screen.png; the file, or none when it could not be written.
std::optional<std::filesystem::path> saveScreen(DesktopView& view,
                                                const std::filesystem::path& folder);

// Saves the program's output and report in `folder`; the summary to print.
std::string recordProgram(ObservedProcess& program, const std::filesystem::path& folder);

}  // namespace korvane::journeys
