#include "app/journeys/testing/settings_application_stand_in.h"

#include <cstdlib>
#include <fstream>

namespace korvane::journeys {

namespace {

std::filesystem::path askedFile(const std::filesystem::path& folder) {
    return folder / "pages-asked.txt";
}

}  // namespace

std::string installSettingsApplicationStandIn(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path program = folder / "gnome-control-center";
    std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << askedFile(folder).string()
                           << "'\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    const char* path = std::getenv("PATH");
    return "PATH=" + folder.string() + ":" + (path ? path : "/usr/bin:/bin");
}

std::vector<std::string> settingsPagesAsked(const std::filesystem::path& folder) {
    std::vector<std::string> pages;
    std::ifstream file(askedFile(folder));
    for (std::string page; std::getline(file, page);)
        pages.push_back(page);
    return pages;
}

}  // namespace korvane::journeys
