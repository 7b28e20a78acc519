#include "island/views/island_accessibility.h"

namespace korvane {
namespace {

platform::DisplayAccessibility& installed() {
    static platform::DisplayAccessibility settings;
    return settings;
}

}  // namespace

void IslandAccessibility::install(const platform::DisplayAccessibility& settings) {
    installed() = settings;
}

platform::DisplayAccessibility IslandAccessibility::installedSettings() {
    return installed();
}

IslandAccessibility* IslandAccessibility::create(QQmlEngine*, QJSEngine*) {
    // The engine owns the singleton it is handed.
    return new IslandAccessibility(installed());
}

}  // namespace korvane
