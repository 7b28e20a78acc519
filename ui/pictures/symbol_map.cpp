#include "ui/pictures/symbol_map.h"

#include <algorithm>

#include "core/json/json.h"

namespace korvane::ui {

namespace {

// Tabler file names are lower-case words joined by '-'; nothing that could leave the folder.
bool plainIconName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

}  // namespace

Result<SymbolMap> SymbolMap::parse(std::string_view json) {
    auto document = parseJson(json);
    if (!document) return fail("invalid-symbol-map", document.error().message);
    if (!document->is_object()) {
        return fail("invalid-symbol-map", "The symbol map must be a JSON object.");
    }
    SymbolMap map;
    for (const auto& [symbol, icon] : document->items()) {
        if (!icon.is_string() || !plainIconName(icon.get<std::string>())) {
            return fail("invalid-symbol-map", "The symbol " + symbol + " has no valid icon name.");
        }
        map.entries_.emplace(symbol, icon.get<std::string>());
    }
    return map;
}

std::optional<std::string> SymbolMap::iconName(std::string_view symbol) const {
    const auto found = entries_.find(symbol);
    if (found == entries_.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> SymbolMap::svgPath(std::string_view symbol,
                                              std::string_view iconFolder) const {
    auto icon = iconName(symbol);
    if (!icon) return std::nullopt;
    return std::string(iconFolder) + "/" + *icon + ".svg";
}

}  // namespace korvane::ui
