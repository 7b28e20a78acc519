#pragma once

// DesktopEntries: the installed applications' desktop entries (".desktop" files in the
// "applications" folders of $XDG_DATA_HOME and $XDG_DATA_DIRS, the earlier folder winning for one
// id, subfolders giving ids joined by "-"), read once on first use. Finds the entry of a window
// by its class and its process's program, and an entry by id or file. Hidden entries and those
// of another type than Application are left out (and hide a later folder's entry of the id); so
// is an entry whose TryExec program is not installed (a later folder's entry of the id may then
// stand). Entries kept off the menus, by NoDisplay or by OnlyShowIn and NotShowIn for the
// desktops running, are kept (they still name windows) and marked. Names are in the user's
// languages, each tried as ll_CC@mod, ll_CC, ll@mod, then ll, before Name=; bytes that are no
// UTF-8 read as U+FFFD. Any thread, one at a time.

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
    std::string tryExec;  // TryExec=: the program that must be installed; empty for none
    // Kept off the menus: NoDisplay=true, or OnlyShowIn and NotShowIn leave the desktops out.
    bool noDisplay = false;
    bool terminal = false;  // Terminal=true: the command runs in a terminal

    bool operator==(const DesktopEntry&) const = default;
};

// What entries are read for: the user's languages and the desktops running.
struct DesktopEntrySession {
    // Most wanted first, each as a locale is written ("sr_RS.UTF-8@latin", "de"); "C" and
    // "POSIX" count as none.
    std::vector<std::string> languages;
    // $XDG_CURRENT_DESKTOP's names, in order ("ubuntu", "GNOME"); names are compared as written.
    std::vector<std::string> desktops;

    // The process's: the languages of $LANGUAGE (a colon-separated list) when set, else the one
    // of $LC_ALL, else $LC_MESSAGES, else $LANG; the desktops of $XDG_CURRENT_DESKTOP.
    static DesktopEntrySession current();
};

// One entry's text; none when it is no application or is hidden.
std::optional<DesktopEntry> parseDesktopEntry(std::string id, std::string_view text,
                                              const DesktopEntrySession& session = {});

class DesktopEntries {
public:
    // `folders`: the "applications" folders, the first winning.
    explicit DesktopEntries(std::vector<std::filesystem::path> folders,
                            DesktopEntrySession session = DesktopEntrySession::current());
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
    DesktopEntrySession session_;
    bool loaded_ = false;
    std::vector<DesktopEntry> entries_;
};

}  // namespace korvane::platform
