// ControllingDisplaysService: the night light.

#include <chrono>

#include "core/format/clock_time_text.h"
#include "core/scheduling/scheduler.h"
#include "platform/display/night_light.h"
#include "tools/displays/controlling_displays_service.h"

namespace korvane {

void ControllingDisplaysService::setNightShift(bool on) {
    if (!nightLight_)
        return;
    nightLight_->setOn(on);
    refreshColorAdaptation();
}

void ControllingDisplaysService::refreshColorAdaptation() {
    const std::optional<NightShiftStatus> status =
        nightShiftStatusOf(nightLight_ ? nightLight_->reading() : std::nullopt);
    if (status != nightShift.get())
        nightShift.set(status);
    endOwnNightLightOnTime();
}

void ControllingDisplaysService::endOwnNightLightOnTime() {
    const std::optional<platform::NightLightReading> reading =
        nightLight_ ? nightLight_->reading() : std::nullopt;
    const bool own = reading && reading->isOn &&
                     reading->ends == platform::NightLightReading::Ends::whenSwitchedOff;
    if (!own || !power_.mainQueue) {
        nightLightEnd_.reset();
        return;
    }
    if (nightLightEnd_.active())
        return;
    Scheduler& queue = *power_.mainQueue;
    const int minutes = minutesUntilOwnNightLightEnds(minutesIntoDay(queue.clock().now()));
    nightLightEnd_ = queue.after(std::chrono::minutes(minutes), [this] {
        nightLightEnd_ = Subscription();
        setNightShift(false);
    });
}

}  // namespace korvane
