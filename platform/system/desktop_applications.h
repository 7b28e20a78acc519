#pragma once

// DesktopApplications: the desktop's applications as a launcher sees them. The installed ones are
// the shown desktop entries (".desktop" files of $XDG_DATA_HOME/applications, then each
// $XDG_DATA_DIRS/applications, the user's entry of an id winning); the running ones are the
// windows the window manager lists, matched to their entries. An application is brought to the
// front when one of its windows is shown, else started from its entry's command, without a
// shell; asked to quit by a polite close of its windows. The dock's favourites are those of the
// desktop's own dock where it keeps them.
//
// installed() and entry() read files and may be called from any thread; the rest belongs to the
// main thread.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvane::platform {

struct DesktopApplication {
    std::string id;    // the desktop-file id: "org.xfce.mousepad"
    std::string name;  // Name= in the user's language
    std::string file;  // the entry's file, links resolved
    std::string icon;  // the icon's file; empty when none is found

    bool operator==(const DesktopApplication&) const = default;
};

struct RunningDesktopApplication {
    DesktopApplication application;  // an application without an entry has an empty id and file
    // It shows a normal window of its own (not only dialogs, docks or utility windows).
    bool isRegular = true;

    bool operator==(const RunningDesktopApplication&) const = default;
};

enum class DesktopApplicationChange {
    // An application started or ended.
    running,
    // Another application's window came to the front.
    activated,
    // The installed applications were read anew: an entry, its name or its icon may be found
    // where it was not before.
    installed,
};

class DesktopApplications {
public:
    virtual ~DesktopApplications() = default;

    // The shown applications, in no particular order.
    virtual std::vector<DesktopApplication> installed() = 0;
    // The application of the entry with that id; none when there is no shown one.
    virtual std::optional<DesktopApplication> entry(const std::string& id) = 0;
    // The application whose entry file is at `file`; none when the file is no shown entry.
    virtual std::optional<DesktopApplication> entryAt(const std::string& file) = 0;

    virtual std::vector<RunningDesktopApplication> running() = 0;
    // Calls `handler` on the main thread after each change, until the returned cancel runs.
    virtual std::function<void()> watch(std::function<void(DesktopApplicationChange)> handler) = 0;
    // Brings a window of the application to the front, else starts it; false when neither could
    // be done.
    virtual bool open(const DesktopApplication& application) = 0;
    // Asks every window of the application of that id to close; false when it shows none.
    virtual bool quit(const std::string& id) = 0;
    // The ids the desktop's dock keeps as favourites, in its order; empty when it keeps none.
    virtual std::vector<std::string> favourites() = 0;
};

}  // namespace korvane::platform
