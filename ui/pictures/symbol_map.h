#pragma once

// SymbolMap: the program's symbol names ("mic.fill", "lock.shield.fill") mapped to the Tabler
// icons that draw them on Linux. The table is resources/symbol_map.json; the program carries the
// mapped SVG files as resources under ":/korvane/symbols". Read-only after parsing; any thread.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"

namespace korvane::ui {

class SymbolMap {
public:
    // Parses the table: one JSON object of symbol name -> Tabler icon name (texts). Fails with
    // "invalid-symbol-map" on any other shape or on an icon name that is not a plain file name.
    static Result<SymbolMap> parse(std::string_view json);

    // The Tabler icon name of a symbol; none for a symbol the table does not hold.
    std::optional<std::string> iconName(std::string_view symbol) const;
    // The SVG file of a symbol inside `iconFolder` ("<folder>/<icon>.svg"); none when unmapped.
    std::optional<std::string> svgPath(std::string_view symbol, std::string_view iconFolder) const;

    const std::map<std::string, std::string, std::less<>>& entries() const { return entries_; }

private:
    std::map<std::string, std::string, std::less<>> entries_;
};

}  // namespace korvane::ui
