#include "island/views/controls/look/island_accessibility.h"

#include <QQmlEngine>
#include <QVariant>

namespace korvane {
namespace {

// The engine's own settings, kept as a property of the engine.
constexpr const char* kIslandAccessibilityProperty = "korvaneIslandAccessibility";

}  // namespace

void IslandAccessibility::setOn(QQmlEngine& engine,
                                const platform::DisplayAccessibility& settings) {
    engine.setProperty(kIslandAccessibilityProperty, QVariant::fromValue(settings));
}

platform::DisplayAccessibility IslandAccessibility::of(const QQmlEngine& engine) {
    const QVariant settings = engine.property(kIslandAccessibilityProperty);
    return settings.canConvert<platform::DisplayAccessibility>()
               ? settings.value<platform::DisplayAccessibility>()
               : platform::DisplayAccessibility{};
}

IslandAccessibility* IslandAccessibility::create(QQmlEngine* engine, QJSEngine*) {
    // The engine owns the singleton it is handed.
    return new IslandAccessibility(engine ? of(*engine) : platform::DisplayAccessibility{});
}

}  // namespace korvane

#include "moc_island_accessibility.cpp"
