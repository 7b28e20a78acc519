#include "meetings/meeting_stop_service.h"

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

}  // namespace korvane
