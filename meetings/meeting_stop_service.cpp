#include "meetings/meeting_stop_service.h"

#include "platform/platform_ports.h"

namespace korvane {

MeetingStopService& MeetingStopService::shared() {
    static auto* service = new MeetingStopService(platform::platformPorts().mainQueue);
    return *service;
}

MeetingStopService::MeetingStopService(Scheduler& mainQueue) : mainQueue_(mainQueue) {}

void MeetingStopService::start() {
    if (timer_.active())
        return;
    timer_ = mainQueue_.every(kCheckInterval, [this] { check(); });
    check();
}

void MeetingStopService::check() {
    ++checks_;
}

}  // namespace korvane
