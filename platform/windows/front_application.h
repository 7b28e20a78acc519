#pragma once

// FrontApplication: the application the user works in now, as the clipboard history names the
// source of a copy: its desktop entry's id ("org.xfce.mousepad") and display name ("Mousepad"),
// and the display name of any installed application by its id. Main thread only.

#include <optional>
#include <string>

namespace korvane::platform {

struct FrontApplicationInfo {
    // The desktop entry's id (its file name without ".desktop"); else the window's class.
    std::optional<std::string> id;
    // The entry's Name=; else the window's class.
    std::optional<std::string> name;

    bool operator==(const FrontApplicationInfo&) const = default;
};

class FrontApplication {
public:
    virtual ~FrontApplication() = default;

    // None when no window of another application is active.
    virtual std::optional<FrontApplicationInfo> current() = 0;
    // The Name= of the installed application with that desktop entry id; none when none is.
    virtual std::optional<std::string> displayName(const std::string& id) = 0;
};

}  // namespace korvane::platform
