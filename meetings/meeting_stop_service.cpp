#include "meetings/meeting_stop_service.h"

#include "meetings/meeting_countdown_controller.h"

#include "platform/platform_ports.h"

namespace korvane {

MeetingStopService& MeetingStopService::shared() {
    static auto* service = new MeetingStopService(platform::platformPorts().mainQueue);
    return *service;
}

MeetingStopService::MeetingStopService(Scheduler& mainQueue)
    : periodic_(mainQueue, kCheckInterval, [this] { check(); }) {}

void MeetingStopService::start() {
    periodic_.start();
}

void MeetingStopService::check() {
    ++checks_;
}

bool MeetingStopService::alertOnIsland(std::string reason, std::string title,
                                       std::optional<IslandMeetingFocus> focus) {
    MeetingCountdownSurface* island = countdown ? countdown->surface : nullptr;
    if (!island || !island->canShowMeetingPrompt()) return false;
    island->post(IslandMeetingAlert{IslandMeetingAlert::StoppedUnwatched{std::move(reason)},
                                    std::move(title), std::move(focus)});
    return true;
}

}  // namespace korvane
