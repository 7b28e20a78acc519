#pragma once

// DesktopEntries: the installed applications' desktop entries (".desktop" files in the
// "applications" folders of $XDG_DATA_HOME and $XDG_DATA_DIRS, the earlier folder winning for one
// id, subfolders giving ids joined by "-"), read once on first use. Finds the entry of a window
// by its class and its process's program, and an entry's Name= and Icon= by id. Hidden entries and
// those of another type than Application are left out. Any thread, one at a time.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::platform {

struct DesktopEntry {
    std::string id;    // "org.xfce.mousepad"
    std::string name;  // "Mousepad"
    std::string startupWMClass;
    std::string program;  // the file name of Exec='s first word ("mousepad")
    std::string icon;     // Icon=: an icon theme's name ("org.xfce.mousepad") or a picture's path

    bool operator==(const DesktopEntry&) const = default;
};

// One entry's text; none when it is no shown application.
std::optional<DesktopEntry> parseDesktopEntry(std::string id, std::string_view text);

class DesktopEntries {
public:
    // `folders`: the "applications" folders, the first winning.
    explicit DesktopEntries(std::vector<std::filesystem::path> folders);
    // The folders of the process's XDG variables.
    static std::vector<std::filesystem::path> xdgApplicationFolders();

    // The entry whose StartupWMClass is the window's class or instance, else whose id is it or
    // ends in "." and it (case folded), else whose program is `program`.
    std::optional<DesktopEntry> forWindow(std::string_view windowClass,
                                          std::string_view windowInstance,
                                          std::string_view program);
    std::optional<DesktopEntry> byId(std::string_view id);

private:
    void load();

    std::vector<std::filesystem::path> folders_;
    bool loaded_ = false;
    std::vector<DesktopEntry> entries_;
};

}  // namespace korvane::platform
