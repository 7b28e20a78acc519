#include "app/windows/tools/screen_cleaning_view_model.h"

#include "tools/screen_cleaning/screen_cleaning_model.h"

namespace korvane::app {

ScreenCleaningViewModel::ScreenCleaningViewModel(ScreenCleaningModel& model, QObject* parent)
    : QObject(parent), model_(model) {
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

}  // namespace korvane::app
