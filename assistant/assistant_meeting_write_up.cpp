#include "assistant/assistant_meeting_write_up.h"

#include <ranges>

#include "assistant/assistant_session_record.h"

namespace korvane {

const AssistantSessionAnswer* meetingWriteUp(const AssistantSessionRecord& record) {
    auto topLevel = record.answers | std::views::reverse |
                    std::views::filter([](const AssistantSessionAnswer& answer) {
                        return !answer.threadID.has_value();
                    });
    for (const AssistantSessionAnswer& answer : topLevel) {
        if (!answer.origin &&
            (!answer.meetingOutput || *answer.meetingOutput == AssistantMeetingOutput::notes))
            return &answer;
    }
    for (const AssistantSessionAnswer& answer : topLevel) {
        if (answer.meetingOutput)
            return &answer;
    }
    return nullptr;
}

}  // namespace korvane
