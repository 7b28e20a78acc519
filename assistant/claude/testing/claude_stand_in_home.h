#pragma once

// ClaudeStandInHome: a temporary folder holding a home whose tool folder (~/.local/bin) has the
// project's stand-in of the claude tool, and a project folder beside it. scenario() writes what
// the stand-in plays on its next runs; each run logs beside the tool. The test target defines
// KORVANE_CLAUDE_STAND_IN, the stand-in's path. Test code only.

#include <filesystem>
#include <fstream>
#include <string>

#include "core/testing/temp_folder.h"

namespace korvane::testing {

class ClaudeStandInHome {
public:
    ClaudeStandInHome() {
        std::filesystem::create_directories(home() / ".local/bin");
        std::filesystem::create_directories(project());
        std::filesystem::copy_file(KORVANE_CLAUDE_STAND_IN, tool());
    }

    // The temporary folder that holds the home and the project.
    const std::filesystem::path& path() const { return folder_.path(); }
    std::filesystem::path home() const { return path() / "home"; }
    std::filesystem::path project() const { return path() / "project"; }
    std::filesystem::path tool() const { return home() / ".local/bin/claude"; }

    void scenario(const std::string& text) const {
        std::ofstream(tool().string() + ".scenario") << text;
    }

private:
    TempFolder folder_;
};

}  // namespace korvane::testing
