// Editing answers wherever their conversation lives, going back to the engine's text, grouping
// answers into threads, and taking a picture out of the shown conversation.

#include <algorithm>
#include <unordered_set>

#include "assistant/assistant_screenshot_store.h"
#include "assistant/assistant_session_store.h"
#include "assistant/coordinator/answer_editing.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "core/scheduler.h"
#include "core/text_characters.h"

namespace korvane {

std::vector<AssistantAnswer> edited(std::vector<AssistantAnswer> answers, Uuid id,
                                    std::string_view text, WallTime at) {
    if (trimmed(text, CharacterClass::WhiteSpace).empty())
        return answers;
    const std::string newText(text);
    for (AssistantAnswer& answer : answers) {
        if (answer.id != id || answer.text == newText)
            continue;
        if (!answer.originalText) {
            answer.originalText = std::move(answer.text);
            answer.editedAt = at;
        } else if (*answer.originalText == newText) {
            answer.originalText.reset();
            answer.editedAt.reset();
        } else {
            answer.editedAt = at;
        }
        answer.text = newText;
    }
    return answers;
}

std::vector<AssistantAnswer> reverted(std::vector<AssistantAnswer> answers, Uuid id) {
    for (AssistantAnswer& answer : answers) {
        if (answer.id != id || !answer.originalText)
            continue;
        answer.text = std::move(*answer.originalText);
        answer.originalText.reset();
        answer.editedAt.reset();
    }
    return answers;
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

std::vector<AssistantWorkspace> AssistantCoordinator::detachedWorkspaces() const {
    std::vector<AssistantWorkspace> places;
    places.reserve(detached_.size());
    for (const auto& [token, aside] : detached_)
        places.push_back(AssistantWorkspace::detached(token));
    return places;
}

std::optional<AssistantWorkspace> AssistantCoordinator::workspaceHoldingAnswer(
    Uuid answerID) const {
    constexpr AssistantMode kSearchOrder[] = {AssistantMode::liveAnswers,
                                              AssistantMode::meetingNotes, AssistantMode::chat};
    std::vector<AssistantWorkspace> places;
    for (const AssistantMode searched : kSearchOrder)
        places.push_back(AssistantWorkspace::shown(searched));
    for (const AssistantMode searched : kSearchOrder)
        places.push_back(AssistantWorkspace::capturing(searched));
    for (AssistantWorkspace& aside : detachedWorkspaces())
        places.push_back(std::move(aside));
    for (const AssistantWorkspace& place : places) {
        const std::vector<AssistantAnswer> held = conversation(place).answers;
        if (std::any_of(held.begin(), held.end(),
                        [&](const AssistantAnswer& answer) { return answer.id == answerID; }))
            return place;
    }
    return std::nullopt;
}

void AssistantCoordinator::editAnswer(Uuid answerID, std::string text) {
    const WallTime now = environment_.mainQueue.clock().now();
    changeAnswers(answerID, [&](std::vector<AssistantAnswer> held) {
        return edited(std::move(held), answerID, text, now);
    });
}

void AssistantCoordinator::revertAnswer(Uuid answerID) {
    changeAnswers(answerID, [&](std::vector<AssistantAnswer> held) {
        return reverted(std::move(held), answerID);
    });
}

void AssistantCoordinator::changeAnswers(
    Uuid answerID,
    const std::function<std::vector<AssistantAnswer>(std::vector<AssistantAnswer>)>& change) {
    const std::optional<AssistantWorkspace> place = workspaceHoldingAnswer(answerID);
    if (!place)
        return;
    AssistantConversation changed = conversation(*place);
    std::vector<AssistantAnswer> answersAfter = change(changed.answers);
    const bool differs = answersAfter != changed.answers;
    changed.answers = std::move(answersAfter);
    store(std::move(changed), *place);
    if (differs)
        saveConversation(*place);
}

void AssistantCoordinator::removeScreenshot(Uuid utteranceID) {
    const AssistantWorkspace shown = AssistantWorkspace::shown(mode.get());
    AssistantConversation changed = conversation(shown);
    const auto found = std::find_if(
        changed.utterances.begin(), changed.utterances.end(),
        [&](const AssistantUtterance& utterance) { return utterance.id == utteranceID; });
    if (found == changed.utterances.end() || !found->isPicture())
        return;
    const std::optional<Uuid> pictureID =
        found->screenshot ? std::optional(found->screenshot->id) : found->restoredScreenshotID;

    changed.removeUtterance(static_cast<std::size_t>(found - changed.utterances.begin()));
    const bool leftEmpty = changed.utterances.empty() && changed.answers.empty();
    store(std::move(changed), shown);
    if (pictureID)
        environment_.screenshots.remove(std::unordered_set<Uuid>{*pictureID});

    const std::optional<Uuid> sessionID = activeSessionID.get();
    if (leftEmpty && sessionID) {
        environment_.sessions.deleteSession(*sessionID);
        resetConversation();
        return;
    }
    saveConversation(shown);
}

}  // namespace korvane
