#pragma once

// StrayInstall: a leftover model folder the program no longer uses (a retired speech model, a
// polish-model folder no catalogue entry owns), with the bytes of the regular files below it. The
// settings list them so the user can reclaim the space. A plain value.

#include <cstdint>
#include <string>

namespace korvane {

struct StrayInstall {
    // The folder's name (for a retired speech model, its retired id).
    std::string id;
    std::int64_t bytes = 0;

    bool operator==(const StrayInstall&) const = default;
};

}  // namespace korvane
