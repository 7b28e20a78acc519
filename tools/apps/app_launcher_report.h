#pragma once

// AppLauncherReport: what the app launcher tells the island after the user acted on an app, for
// the island's short message. Plain value, any thread.

#include <string>
#include <variant>

namespace korvane {

struct AppLauncherReport {
    struct Opened {
        bool keepOpen = false;  // the island stays open after the launch
        bool operator==(const Opened&) const = default;
    };
    struct Missing {
        std::string name;  // the app that is no longer installed
        bool operator==(const Missing&) const = default;
    };
    struct CouldNotOpen {
        std::string name;
        bool operator==(const CouldNotOpen&) const = default;
    };
    struct Revealed {
        bool operator==(const Revealed&) const = default;
    };

    std::variant<Opened, Missing, CouldNotOpen, Revealed> value;

    bool operator==(const AppLauncherReport&) const = default;
};

}  // namespace korvane
