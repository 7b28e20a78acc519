#include "island/views/island_actions_object.h"

#include <array>
#include <optional>
#include <utility>

#include "island/actions/island_settings_link.h"

namespace korvane {
namespace {

// Calls `callback` with `args` when the record fills it.
template <class Callback, class... Args>
void call(const Callback& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

std::optional<IslandDictationAction> dictationAction(const QString& name) {
    constexpr std::array<std::pair<const char*, IslandDictationAction>, 4> actions = {{
        {"toggle", IslandDictationAction::toggle},
        {"stop", IslandDictationAction::stop},
        {"cancel", IslandDictationAction::cancel},
        {"quickControls", IslandDictationAction::quickControls},
    }};
    for (const auto& [text, action] : actions) {
        if (name == QLatin1String(text)) return action;
    }
    return std::nullopt;
}

}  // namespace

IslandActionsObject::IslandActionsObject(IslandActions actions, QObject* parent)
    : QObject(parent), actions_(std::move(actions)) {}

void IslandActionsObject::openSettings() const {
    call(actions_.openSettings);
}

void IslandActionsObject::openSettingsForPage(const QString& tab) const {
    if (const auto page = islandTabFromRawValue(tab.toStdString())) {
        call(actions_.openSettingsAt, IslandSettingsLink::forPage(*page).destination);
    }
}

void IslandActionsObject::press(const QString& tool) const {
    if (const auto pressed = islandToolFromRawValue(tool.toStdString())) {
        call(actions_.press, *pressed);
    }
}

void IslandActionsObject::stayActive(bool on) const {
    call(actions_.stayActive, on);
}

void IslandActionsObject::cleanScreen() const {
    call(actions_.cleanScreen);
}

void IslandActionsObject::resetStopwatch() const {
    call(actions_.resetStopwatch);
}

void IslandActionsObject::startTimer(double seconds) const {
    call(actions_.timer.start, seconds);
}

void IslandActionsObject::stripClicked() const {
    call(actions_.stripClicked);
}

void IslandActionsObject::stripHovered() const {
    call(actions_.stripHovered);
}

void IslandActionsObject::expandIsland() const {
    call(actions_.expandIsland);
}

void IslandActionsObject::dictation(const QString& action) const {
    if (const auto requested = dictationAction(action)) call(actions_.dictation, *requested);
}

void IslandActionsObject::appsDragging(bool dragging) const {
    call(actions_.appsDragging, dragging);
}

void IslandActionsObject::moveIsland() const {
    call(actions_.moveIsland);
}

}  // namespace korvane
