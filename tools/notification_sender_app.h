#pragma once

// NotificationSenderApp: an installed program that may send notifications, known by its names,
// so that a notification's sender name finds the program to open. Names are compared folded:
// without case, accents or width forms, and trimmed of white space, so that "  SAFARI " finds the
// program named "Safari" and "Resume" the one named "Résumé". Pure; any thread.

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

struct NotificationSenderApp {
    // Where the program is (its desktop entry's file); what opening it is handed.
    std::string appURL;
    // The folded names, none empty.
    std::set<std::string> names;

    NotificationSenderApp(std::string appURL, const std::vector<std::string>& names);

    // The first of `apps` one of whose names folds as `name` does; none for a name that folds
    // to nothing, or when no program carries it.
    static std::optional<NotificationSenderApp> first(std::string_view name,
                                                      const std::vector<NotificationSenderApp>& apps);
};

// A sender's name as names are compared: case, accents and width forms folded, white space
// and line breaks trimmed at both ends.
std::string foldedSenderName(std::string_view name);

}  // namespace korvane
