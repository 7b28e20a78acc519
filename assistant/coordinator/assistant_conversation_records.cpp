// The conversation records' makers, their equality, the grouping of answers into threads, the
// removal of a transcript line, and the workspace hash.

#include <algorithm>
#include <cstdlib>
#include <type_traits>

#include "assistant/coordinator/assistant_answer.h"
#include "assistant/coordinator/assistant_conversation.h"
#include "assistant/coordinator/assistant_utterance.h"
#include "assistant/coordinator/assistant_workspace.h"
#include "assistant/sessions/assistant_session_record.h"

namespace korvane {

AssistantUtterance AssistantUtterance::spoken(Speaker speaker, std::string text, WallTime date) {
    AssistantUtterance utterance;
    utterance.speaker = speaker;
    utterance.text = std::move(text);
    utterance.date = date;
    return utterance;
}

AssistantUtterance AssistantUtterance::picture(AssistantScreenshot screenshot, WallTime now) {
    AssistantUtterance utterance;
    utterance.date = now;
    utterance.screenshot = std::move(screenshot);
    return utterance;
}

AssistantUtterance AssistantUtterance::restored(const AssistantSessionLine& line) {
    AssistantUtterance utterance;
    utterance.date = line.date;
    switch (line.kind) {
        case AssistantSessionLine::Kind::you:
        case AssistantSessionLine::Kind::them:
            utterance.speaker =
                line.kind == AssistantSessionLine::Kind::you ? Speaker::you : Speaker::them;
            utterance.text = line.text;
            break;
        case AssistantSessionLine::Kind::screenshot:
            utterance.isScreenshotPlaceholder = true;
            utterance.restoredScreenshotID = line.screenshotID;
            break;
    }
    return utterance;
}

bool operator==(const AssistantUtterance& a, const AssistantUtterance& b) {
    const bool samePicture = a.screenshot.has_value() == b.screenshot.has_value() &&
                             (!a.screenshot || a.screenshot->id == b.screenshot->id);
    return a.id == b.id && a.speaker == b.speaker && a.text == b.text && a.date == b.date &&
           samePicture && a.isScreenshotPlaceholder == b.isScreenshotPlaceholder &&
           a.restoredScreenshotID == b.restoredScreenshotID;
}

AssistantAnswer AssistantAnswer::restored(const AssistantSessionAnswer& saved,
                                          AssistantMode sessionMode) {
    AssistantAnswer answer;
    answer.id = saved.answerID.value_or(Uuid::random());
    answer.text = saved.text;
    answer.model = saved.model;
    answer.date = saved.date;
    answer.question = saved.question;
    if (saved.origin)
        answer.origin = Restored{*saved.origin};
    answer.threadID = saved.threadID;
    answer.meetingOutput = saved.meetingOutput;
    if (!answer.meetingOutput && sessionMode == AssistantMode::meetingNotes)
        answer.meetingOutput = AssistantMeetingOutput::notes;
    answer.originalText = saved.originalText;
    answer.editedAt = saved.editedAt;
    return answer;
}

std::vector<std::vector<AssistantAnswer>> AssistantAnswer::threads(
    const std::vector<AssistantAnswer>& answers) {
    std::vector<std::vector<AssistantAnswer>> grouped;
    std::vector<Uuid> keys;
    for (const AssistantAnswer& answer : answers) {
        const auto known = std::find(keys.begin(), keys.end(), answer.thread());
        if (known != keys.end()) {
            grouped[static_cast<std::size_t>(known - keys.begin())].push_back(answer);
            continue;
        }
        keys.push_back(answer.thread());
        grouped.push_back({answer});
    }
    return grouped;
}

void AssistantConversation::removeUtterance(std::size_t index) {
    if (index >= utterances.size())
        std::abort();  // a caller's fault: there is no such line
    if (agentDelivery.utterance == utterances[index].id && index > 0)
        agentDelivery.utterance = utterances[index - 1].id;
    utterances.erase(utterances.begin() + static_cast<std::ptrdiff_t>(index));
}

std::string savedOriginText(const AssistantAnswer::Origin& origin) {
    return std::visit(
        [](const auto& value) -> std::string {
            using Case = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Case, AssistantRefinement>)
                return title(value);
            else
                return value.text;
        },
        origin);
}

}  // namespace korvane

std::size_t std::hash<korvane::AssistantWorkspace>::operator()(
    const korvane::AssistantWorkspace& workspace) const noexcept {
    using korvane::AssistantWorkspace;
    const std::size_t caseNumber = workspace.place.index();
    const std::size_t payload = std::visit(
        [](const auto& value) -> std::size_t {
            using Case = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Case, AssistantWorkspace::Detached>)
                return std::hash<korvane::Uuid>{}(value.token);
            else
                return std::hash<std::string_view>{}(korvane::rawValue(value.mode));
        },
        workspace.place);
    return caseNumber * 1000003u + payload;
}
