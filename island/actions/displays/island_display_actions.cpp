#include "island/actions/displays/island_display_actions.h"

#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "island/island_model.h"
#include "island/tools/island_tool_stage.h"
#include "tools/displays/displays_service.h"

namespace korvane {

IslandDisplayActions::IslandDisplayActions(IslandModel& model, IslandToolStage& stage,
                                           DisplaysService& displays, Scheduler& mainQueue)
    : model_(model), stage_(stage), displays_(displays), mainQueue_(mainQueue) {}

void IslandDisplayActions::setBrightness(std::uint32_t displayID, double brightness) {
    displays_.setBrightness(brightness, displayID);
}

void IslandDisplayActions::turnOff(std::uint32_t displayID) {
    // A display the service does not know, or may not turn off, answers none: no message.
    if (displays_.turnOff(displayID) == false)
        model_.showToast(localized("IslandDisplayActions", "Couldn't turn the display off"));
}

void IslandDisplayActions::turnOn(std::uint32_t displayID) {
    displays_.turnOn(displayID);
}

void IslandDisplayActions::keepOff(std::uint32_t displayID) {
    displays_.keepOff(displayID);
}

void IslandDisplayActions::sleepDisplays() {
    if (isOpen(stage_.presentation()))
        stage_.foldWithoutAnimation();
    pendingSleep_ = mainQueue_.after(kSleepDelay, [this] { displays_.sleepDisplays(); });
}

void IslandDisplayActions::setNightShift(bool on) {
    displays_.setNightShift(on);
    displays_.refreshColorAdaptation();
}

void IslandDisplayActions::setTrueTone(bool on) {
    displays_.setTrueTone(on);
    displays_.refreshColorAdaptation();
}

}  // namespace korvane
