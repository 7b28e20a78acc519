#include "app/view_registry/view_registry.h"

#include <algorithm>

namespace korvane::app {

namespace {

bool validName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    });
}

}  // namespace

Result<void> ViewRegistry::add(ViewEntry entry) {
    if (!validName(entry.name)) {
        return fail("invalid-view-name", "A view name may hold only letters, digits, '-' and '_'.");
    }
    if (find(entry.name) != nullptr) {
        return fail("duplicate-view", "A view named " + entry.name + " is already registered.");
    }
    if (entry.source.isEmpty()) {
        return fail("missing-view-source", "The view " + entry.name + " has no QML file.");
    }
    entries_.push_back(std::move(entry));
    return {};
}

const ViewEntry* ViewRegistry::find(std::string_view name) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const ViewEntry& entry) { return entry.name == name; });
    return found == entries_.end() ? nullptr : &*found;
}

}  // namespace korvane::app
