#include "island/pages/island_reminders_page_actions.h"

#include "island/pages/island_reminders_navigation.h"
#include "island/pages/island_reminders_window_controller.h"
#include "tools/reminders/reminders_service.h"

namespace korvane {

IslandRemindersPageActions::IslandRemindersPageActions(RemindersService& reminders,
                                                       IslandRemindersNavigation& navigation,
                                                       IslandRemindersWindowController& window,
                                                       Scheduler& mainQueue,
                                                       std::function<void()> toggleDictation)
    : reminders_(reminders),
      navigation_(navigation),
      window_(window),
      mainQueue_(mainQueue),
      toggleDictation_(std::move(toggleDictation)) {}

void IslandRemindersPageActions::connect() {
    mainQueue_.post([this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.lock()) {
            reminders_.connect();
        }
    });
}

void IslandRemindersPageActions::dictate() {
    if (window_.isOpen()) {
        window_.makeKeyAndOrderFront();
    }
    navigation_.focusRequest.set(navigation_.focusRequest.get() + 1);
    // The field takes the keyboard first, so the dictation types into it.
    toggles_.push_back(mainQueue_.after(kDictateDelay, [this] {
        toggles_.pop_front();
        if (toggleDictation_) {
            toggleDictation_();
        }
    }));
}

}  // namespace korvane
