#include "meetings/meeting_nudge_service.h"

#include "platform/platform_ports.h"

namespace korvane {

MeetingNudgeService& MeetingNudgeService::shared() {
    static auto* service = new MeetingNudgeService(platform::platformPorts().mainQueue);
    return *service;
}

MeetingNudgeService::MeetingNudgeService(Scheduler& mainQueue) : mainQueue_(mainQueue) {}

void MeetingNudgeService::start() {
    if (timer_.active())
        return;
    timer_ = mainQueue_.every(kCheckInterval, [this] { check(); });
    check();
}

void MeetingNudgeService::check() {
    ++checks_;
}

}  // namespace korvane
