#pragma once

// ReminderList and ReminderScope: a list of reminders as the store holds it (its name, colour,
// account and whether the program may change it), and what the Reminders page shows: every open
// reminder, those due today, those with a due, the completed ones, or one list's. Plain values,
// any thread.

#include <string>
#include <utility>
#include <vector>

namespace korvane {

// A colour's sRGB components, 0 to 1.
struct ReminderColor {
    double red = 0;
    double green = 0;
    double blue = 0;

    bool operator==(const ReminderColor&) const = default;
};

struct ReminderList {
    std::string id;
    std::string title;
    ReminderColor color;
    std::string account;  // the folder that holds it; may be empty
    bool allowsChanges = true;

    // The name it is shown under: its title, with its account in parentheses when another list
    // of `all` has the same title in another account ("Work (Office)").
    std::string displayName(const std::vector<ReminderList>& all) const;

    bool operator==(const ReminderList&) const = default;
};

struct ReminderScope {
    enum class Kind { all, today, scheduled, completed, list };

    Kind kind = Kind::all;
    std::string listID;  // for `list` only

    static ReminderScope of(Kind kind) { return {kind, {}}; }
    static ReminderScope list(std::string id) { return {Kind::list, std::move(id)}; }

    bool operator==(const ReminderScope&) const = default;
};

}  // namespace korvane
