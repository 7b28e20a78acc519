#pragma once

// Where the checkout keeps the SVG file of a program symbol, as the build puts it into the
// program's resources (ui/CMakeLists.txt): the program's own drawing under resources/symbols,
// else the Tabler icon that `npm ci` installs. Test code only.

#include <filesystem>
#include <optional>
#include <string_view>

#include "ui/pictures/symbol_map.h"

namespace korvane::ui::testing {

// The file that draws `symbol` below the checkout `root`, whether or not it is there; none for a
// symbol the table does not hold.
inline std::optional<std::filesystem::path> symbolIconFile(const SymbolMap& map,
                                                           std::string_view symbol,
                                                           const std::filesystem::path& root) {
    const auto icon = map.iconName(symbol);
    if (!icon)
        return std::nullopt;
    const std::filesystem::path own = root / "resources" / "symbols" / (*icon + ".svg");
    if (std::filesystem::exists(own))
        return own;
    return root / "node_modules" / "@tabler" / "icons" / "icons" / "outline" / (*icon + ".svg");
}

}  // namespace korvane::ui::testing
