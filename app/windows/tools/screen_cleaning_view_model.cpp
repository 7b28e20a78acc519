#include "app/windows/tools/screen_cleaning_view_model.h"

#include <utility>

#include "core/localized.h"
#include "island/layout/tool_looks/island_keyboard_lock_looks.h"
#include "tools/screen_cleaning/screen_cleaning_model.h"
#include "ui/text/qt_string.h"

namespace korvane::app {

ScreenCleaningViewModel::ScreenCleaningViewModel(ScreenCleaningModel& model,
                                                 std::function<void()> done, QObject* parent)
    : QObject(parent), model_(model), done_(std::move(done)) {
    auto change = [this](const auto&) { emit changed(); };
    subscriptions_.push_back(model_.showsGuide.subscribe(change));
    subscriptions_.push_back(model_.escapeHeldSince.subscribe(change));
    subscriptions_.push_back(model_.letGoEarly.subscribe(change));
}

ScreenCleaningViewModel::~ScreenCleaningViewModel() = default;

bool ScreenCleaningViewModel::showsGuide() const {
    return model_.showsGuide.get();
}

bool ScreenCleaningViewModel::escapeHeld() const {
    return model_.escapeHeldSince.get().has_value();
}

bool ScreenCleaningViewModel::letGoEarly() const {
    return model_.letGoEarly.get();
}

QString ScreenCleaningViewModel::hint() const {
    if (escapeHeld())
        return ui::qtString(localized("ScreenCleaning", "Keep holding\u2026"));
    if (letGoEarly())
        return ui::qtString(localized("ScreenCleaning", "Hold Esc a little longer"));
    return ui::qtString(localized("ScreenCleaning", "Hold Esc to finish"));
}

bool ScreenCleaningViewModel::hintTinted() const {
    return letGoEarly() && !escapeHeld();
}

double ScreenCleaningViewModel::escapeProgress() const {
    const auto& held = model_.escapeHeldSince.get();
    return held ? islandEscapeRingProgress(*held, model_.clock().now()) : 0;
}

void ScreenCleaningViewModel::finish() {
    // Said first: ending cleaning may take this panel away.
    emit finished();
    if (done_)
        done_();
}

void ScreenCleaningViewModel::clickedOutside() {
    model_.noteActivity();
}

}  // namespace korvane::app

#include "moc_screen_cleaning_view_model.cpp"
