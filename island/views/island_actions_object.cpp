#include "island/views/island_actions_object.h"

#include <array>
#include <optional>
#include <utility>

#include "island/actions/settings/island_settings_link.h"

namespace korvane {
namespace {

std::optional<IslandDictationAction> dictationAction(const QString& name) {
    constexpr std::array<std::pair<const char*, IslandDictationAction>, 4> actions = {{
        {"toggle", IslandDictationAction::toggle},
        {"stop", IslandDictationAction::stop},
        {"cancel", IslandDictationAction::cancel},
        {"quickControls", IslandDictationAction::quickControls},
    }};
    for (const auto& [text, action] : actions) {
        if (name == QLatin1String(text))
            return action;
    }
    return std::nullopt;
}

}  // namespace

namespace {

std::optional<IslandActions>& recordForTest() {
    static std::optional<IslandActions> record;
    return record;
}

// `actions`, or the test's record in place of one without a live controller.
IslandActions liveOrTestRecord(IslandActions actions) {
    if (actions.alive.expired() && recordForTest())
        return *recordForTest();
    return actions;
}

}  // namespace

IslandActionsObject::IslandActionsObject(IslandActions actions, QObject* parent)
    : QObject(parent), actions_(liveOrTestRecord(std::move(actions))) {}

void IslandActionsObject::setRecord(IslandActions actions) {
    actions_ = liveOrTestRecord(std::move(actions));
    emit recordChanged();
}

void IslandActionsObject::useRecordForTest(std::optional<IslandActions> record) {
    recordForTest() = std::move(record);
}

void IslandActionsObject::openSettings() const {
    if (auto* settings = actions_.settings())
        settings->openSettings();
}

void IslandActionsObject::openSettingsForPage(const QString& tab) const {
    if (const auto page = islandTabFromRawValue(tab.toStdString())) {
        if (auto* settings = actions_.settings())
            settings->openSettingsAt(IslandSettingsLink::forPage(*page).destination);
    }
}

void IslandActionsObject::press(const QString& tool) const {
    if (const auto pressed = islandToolFromRawValue(tool.toStdString())) {
        if (auto* tools = actions_.tools())
            tools->press(*pressed);
    }
}

void IslandActionsObject::stayActive(bool on) const {
    if (auto* tools = actions_.tools())
        tools->stayActive(on);
}

void IslandActionsObject::cleanScreen() const {
    if (auto* tools = actions_.tools())
        tools->cleanScreen();
}

void IslandActionsObject::resetStopwatch() const {
    if (auto* tools = actions_.tools())
        tools->resetStopwatch();
}

void IslandActionsObject::startTimer(double seconds) const {
    if (auto* tools = actions_.tools())
        tools->startTimer(seconds);
}

void IslandActionsObject::stripClicked() const {
    if (auto* strip = actions_.strip())
        strip->stripClicked();
}

void IslandActionsObject::stripHovered() const {
    if (auto* strip = actions_.strip())
        strip->stripHovered();
}

void IslandActionsObject::expandIsland() const {
    if (auto* strip = actions_.strip())
        strip->expandIsland();
}

void IslandActionsObject::dictation(const QString& action) const {
    const auto requested = dictationAction(action);
    if (auto* assistant = actions_.assistant(); assistant && requested)
        assistant->dictation(*requested);
}

void IslandActionsObject::microphone(const QString& action, const QString& deviceID) const {
    using Kind = IslandMicrophoneAction::Kind;
    std::optional<Kind> kind;
    if (action == QLatin1String("toggleMute"))
        kind = Kind::toggleMute;
    else if (action == QLatin1String("showPage"))
        kind = Kind::showPage;
    else if (action == QLatin1String("select"))
        kind = Kind::selectForDictation;
    if (auto* assistant = actions_.assistant(); assistant && kind)
        assistant->microphone({*kind, deviceID.toStdString()});
}

void IslandActionsObject::appsDragging(bool dragging) const {
    if (auto* strip = actions_.strip())
        strip->appsDragging(dragging);
}

void IslandActionsObject::moveIsland() const {
    if (auto* strip = actions_.strip())
        strip->moveIsland();
}

}  // namespace korvane

#include "moc_island_actions_object.cpp"
