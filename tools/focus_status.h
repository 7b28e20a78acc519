#pragma once

// FocusStatus and FocusDirectory: what the Focus service reports of the system's Focus. The status
// is on (with the mode when it is one of the known modes, and the name the system gives it), off,
// or unknown while it cannot be read. The directory says of each mode whether the system has it
// and whether it is set up; the Focus menu lists Do Not Disturb always and every other mode the
// system does not lack. Plain values, any thread.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/focus_mode.h"

namespace korvane {

struct FocusStatus {
    enum class Kind { unknown, off, on };

    Kind kind = Kind::unknown;
    // Only while on: the mode (none for a Focus that is not one of the known modes) and its name.
    std::optional<FocusMode> mode;
    std::string name;

    static FocusStatus on(std::optional<FocusMode> mode, std::string name) {
        return {Kind::on, mode, std::move(name)};
    }
    static FocusStatus off() { return {Kind::off, std::nullopt, {}}; }
    bool isOn() const { return kind == Kind::on; }
    bool operator==(const FocusStatus&) const = default;
};

enum class FocusAvailability { available, missing, notSetUp };

struct FocusDirectory {
    // A mode without an entry is not known yet.
    std::map<FocusMode, FocusAvailability> availability;

    std::optional<FocusAvailability> of(FocusMode mode) const {
        const auto found = availability.find(mode);
        if (found == availability.end())
            return std::nullopt;
        return found->second;
    }
    // In mode order: Do Not Disturb always, every other mode unless it is missing.
    std::vector<FocusMode> availableModes() const {
        std::vector<FocusMode> modes;
        for (FocusMode mode : kAllFocusModes)
            if (mode == FocusMode::doNotDisturb || of(mode) != FocusAvailability::missing)
                modes.push_back(mode);
        return modes;
    }
    bool operator==(const FocusDirectory&) const = default;
};

}  // namespace korvane
