#include "island/views/system_tools/island_keyboard_lock_view_model.h"

#include <chrono>

#include "core/format/format_locale.h"
#include "core/scheduling/scheduler.h"
#include "island/actions/island_actions.h"
#include "island/island_model.h"
#include "island/views/island_actions_object.h"
#include "tools/system/keyboard_lock_service.h"

namespace korvane {
namespace {

std::string keyboardLockLocale() {
    return userFormatLocale();
}

}  // namespace

IslandKeyboardLockViewModel::IslandKeyboardLockViewModel(IslandModel& model,
                                                         KeyboardLockService& keyboardLock,
                                                         IslandActionsObject& actions,
                                                         QObject* parent)
    : IslandMenuToolModel(model, model.isKeyboardLockMenuOpen, IslandTool::keyboardLock, actions,
                          parent),
      keyboardLock_(keyboardLock) {
    keep(keyboardLock_.session.subscribe(
        [this](const std::optional<KeyboardLockSession>&) { follow(); }));
    keep(keyboardLock_.escapeHeldSince.subscribe(
        [this](const std::optional<WallTime>&) { redraw(); }));
    follow();
}

IslandKeyboardLockViewModel::~IslandKeyboardLockViewModel() = default;

void IslandKeyboardLockViewModel::follow() {
    // The time left changes once a second, and only while a timed lock runs.
    const auto& session = keyboardLock_.session.get();
    if (session && session->timed.endsAt)
        tick_ = model().scheduler().every(std::chrono::seconds(1), [this] { redraw(); });
    else
        tick_.reset();
    // The choices follow the session even where the button looks the same.
    redraw(true);
}

void IslandKeyboardLockViewModel::redraw(bool sessionChanged) {
    const WallTime now = model().scheduler().clock().now();
    const std::string locale = keyboardLockLocale();
    const auto& session = keyboardLock_.session.get();
    const auto& held = keyboardLock_.escapeHeldSince.get();
    IslandKeyboardLockButtonLook look = islandKeyboardLockButtonLook(session, held, now, locale);
    std::string menuTime = islandKeyboardLockMenuTimeText(session, now, locale);
    if (!sessionChanged && look == look_ && menuTime == menuTimeText_)
        return;
    look_ = std::move(look);
    menuTimeText_ = std::move(menuTime);
    emit lookChanged();
}

IslandKeyboardLockViewModel::Status IslandKeyboardLockViewModel::statusOf(
    IslandKeyboardLockStatus status) {
    switch (status) {
        case IslandKeyboardLockStatus::none:
            return NoStatus;
        case IslandKeyboardLockStatus::escapeRing:
            return EscapeRing;
        case IslandKeyboardLockStatus::timeLeft:
            return TimeLeft;
        case IslandKeyboardLockStatus::infinity:
            return Infinity;
    }
    return NoStatus;
}

QList<IslandModeButtonRow> IslandKeyboardLockViewModel::choices() const {
    QList<IslandModeButtonRow> rows;
    for (const IslandKeyboardLockChoice& choice :
         islandKeyboardLockChoices(keyboardLock_.session.get(), keyboardLockLocale()))
        rows.append(
            IslandModeButtonRow{.title = QString::fromStdString(choice.title),
                                .symbol = choice.duration == KeyboardLockDuration::untilUnlocked
                                              ? QStringLiteral("infinity")
                                              : QString(),
                                .active = choice.selected});
    return rows;
}

bool IslandKeyboardLockViewModel::cleansScreen() const {
    return islandKeyboardLockCleansScreen(keyboardLock_.session.get());
}

double IslandKeyboardLockViewModel::escapeProgress() const {
    const auto& held = keyboardLock_.escapeHeldSince.get();
    return held ? islandEscapeRingProgress(*held, model().scheduler().clock().now()) : 0;
}

void IslandKeyboardLockViewModel::choose(int index) {
    if (index < 0 || index >= static_cast<int>(kAllKeyboardLockDurations.size()))
        return;
    closeMenus();
    if (IslandToolRequests* tools = actions().record().tools())
        tools->keyboardLock(kAllKeyboardLockDurations[static_cast<std::size_t>(index)]);
}

void IslandKeyboardLockViewModel::cleanScreen() {
    closeMenus();
    if (IslandToolRequests* tools = actions().record().tools())
        tools->cleanScreen();
}

}  // namespace korvane

#include "moc_island_keyboard_lock_view_model.cpp"
