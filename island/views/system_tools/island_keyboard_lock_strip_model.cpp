#include "island/views/system_tools/island_keyboard_lock_strip_model.h"

#include <chrono>

#include "core/format/format_locale.h"
#include "core/scheduling/scheduler.h"
#include "tools/system/keyboard_lock_service.h"

namespace korvane {

IslandKeyboardLockStripModel::IslandKeyboardLockStripModel(KeyboardLockService& keyboardLock,
                                                           Scheduler& mainQueue, QObject* parent)
    : QObject(parent), keyboardLock_(keyboardLock), mainQueue_(mainQueue) {
    session_ = keyboardLock_.session.subscribe(
        [this](const std::optional<KeyboardLockSession>&) { follow(); });
    escape_ = keyboardLock_.escapeHeldSince.subscribe(
        [this](const std::optional<WallTime>&) { redraw(); });
    follow();
}

IslandKeyboardLockStripModel::~IslandKeyboardLockStripModel() = default;

void IslandKeyboardLockStripModel::follow() {
    // The time left changes once a second, and only while a timed lock runs.
    const auto& session = keyboardLock_.session.get();
    if (session && session->timed.endsAt)
        tick_ = mainQueue_.every(std::chrono::seconds(1), [this] { redraw(); });
    else
        tick_.reset();
    redraw();
}

void IslandKeyboardLockStripModel::redraw() {
    const WallTime now = mainQueue_.clock().now();
    const std::string locale = userFormatLocale();
    const auto& session = keyboardLock_.session.get();
    const auto& held = keyboardLock_.escapeHeldSince.get();
    // The status and the text do not depend on the strip's height.
    IslandKeyboardLockStripLook strip = islandKeyboardLockStripLook(session, held, 0, now, locale);
    std::string value = islandKeyboardLockButtonLook(session, held, now, locale).accessibilityValue;
    if (strip == strip_ && value == value_)
        return;
    strip_ = std::move(strip);
    value_ = std::move(value);
    emit lookChanged();
}

IslandKeyboardLockStripModel::Status IslandKeyboardLockStripModel::status() const {
    switch (strip_.status) {
        case IslandKeyboardLockStatus::escapeRing:
            return EscapeRing;
        case IslandKeyboardLockStatus::timeLeft:
            return TimeLeft;
        case IslandKeyboardLockStatus::none:
        case IslandKeyboardLockStatus::infinity:
            return Infinity;
    }
    return Infinity;
}

double IslandKeyboardLockStripModel::glyphSize(double height) const {
    return islandKeyboardLockStripLook(std::nullopt, std::nullopt, height, {}, {}).glyphSize;
}

double IslandKeyboardLockStripModel::ringDiameter(double height) const {
    return islandKeyboardLockStripLook(std::nullopt, std::nullopt, height, {}, {}).ringDiameter;
}

double IslandKeyboardLockStripModel::escapeProgress() const {
    const auto& held = keyboardLock_.escapeHeldSince.get();
    return held ? islandEscapeRingProgress(*held, mainQueue_.clock().now()) : 0;
}

}  // namespace korvane

#include "moc_island_keyboard_lock_strip_model.cpp"
