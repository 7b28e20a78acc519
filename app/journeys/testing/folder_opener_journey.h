#pragma once

// A journey whose desktop opener is a stand-in first on the program's PATH: it writes down each
// folder it is given, as a file manager would show it, and hands anything else (a file to open
// in its application) on to the desktop's own xdg-open. The journey's session bus has no file
// manager, so a program that shows a file in the file manager ends at the opener with the file's
// folder. Test code only.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/journeys/testing/journey.h"

namespace korvane::journeys {

class FolderOpenerJourney : public Journey {
protected:
    void prepareHome() override {
        std::filesystem::create_directories(openerFolder());
        const std::filesystem::path opener = openerFolder() / "xdg-open";
        std::ofstream(opener) << "#!/bin/sh\nif [ -d \"$1\" ]; then printf '%s\\n' \"$1\" >> '"
                              << shownFolders().string()
                              << "'; exit 0; fi\nexec /usr/bin/xdg-open \"$@\"\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    }
    std::vector<std::string> programVariables() const override {
        const char* path = std::getenv("PATH");
        return {"PATH=" + openerFolder().string() + ":" + (path ? path : "/usr/bin:/bin")};
    }

    // The folders the opener was given, a line each.
    std::string shownFoldersText() const {
        std::ifstream in(shownFolders());
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path openerFolder() const { return home() / "opener"; }
    std::filesystem::path shownFolders() const { return home() / "shown-folders.txt"; }
};

}  // namespace korvane::journeys
