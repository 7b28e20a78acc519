#pragma once

// DesktopEntries: the installed applications' desktop entries (".desktop" files in the
// "applications" folders of $XDG_DATA_HOME and $XDG_DATA_DIRS, the earlier folder winning for one
// id, subfolders giving ids joined by "-"), read once on first use. Finds the entry of a window
// by its class and its process's program, and an entry by id or file. Hidden entries and those
// of another type than Application are left out; NoDisplay ones are kept (they still name
// windows) and marked. Names are in the user's language (Name[ll_CC], Name[ll], then Name=);
// bytes that are no UTF-8 read as U+FFFD. Any thread, one at a time.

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
    std::string file;     // the entry's file
    std::string exec;     // Exec= as written (its escapes undone)
    std::string icon;     // Icon=: a theme icon's name or a file
    bool noDisplay = false;

    bool operator==(const DesktopEntry&) const = default;
};

// One entry's text; none when it is no application or is hidden. `locale`: the user's language
// ("de_AT.UTF-8@euro" reads as de_AT, then de), empty for none.
std::optional<DesktopEntry> parseDesktopEntry(std::string id, std::string_view text,
                                              std::string_view locale = {});
// The language of the process's messages: $LC_ALL, else $LC_MESSAGES, else $LANG.
std::string desktopEntryLocale();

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
    std::optional<DesktopEntry> byFile(std::string_view file);
    // Every entry, the first folder's entry of an id winning.
    const std::vector<DesktopEntry>& all();

private:
    void load();

    std::vector<std::filesystem::path> folders_;
    bool loaded_ = false;
    std::vector<DesktopEntry> entries_;
};

}  // namespace korvane::platform
