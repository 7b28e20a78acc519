#include "meetings/meeting_nudge_service.h"

#include "platform/platform_ports.h"

namespace korvane {

MeetingNudgeService& MeetingNudgeService::shared() {
    static auto* service = new MeetingNudgeService(platform::platformPorts().mainQueue);
    return *service;
}

MeetingNudgeService::MeetingNudgeService(Scheduler& mainQueue)
    : periodic_(mainQueue, kCheckInterval, [this] { check(); }) {}

void MeetingNudgeService::start() {
    periodic_.start();
}

void MeetingNudgeService::check() {
    ++checks_;
}

}  // namespace korvane
