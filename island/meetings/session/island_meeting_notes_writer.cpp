#include "island/meetings/session/island_meeting_notes_writer.h"

#include <functional>
#include <vector>

#include "assistant/coordinator/answering/answer_editor.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/coordinator/conversations/conversation_saver.h"
#include "assistant/sessions/assistant_session_record.h"
#include "assistant/sessions/assistant_session_store.h"
#include "core/time/clock.h"

namespace korvane {
namespace {

using AnswersChange = std::function<std::vector<AssistantAnswer>(std::vector<AssistantAnswer>)>;

// Changes the answer `answerID` of the stored session `sessionID` and stores the session again
// when that changed it.
void changeStoredAnswer(AssistantSessionStore& sessions, Uuid sessionID, Uuid answerID,
                        const AnswersChange& change) {
    std::optional<AssistantSessionRecord> record = sessions.session(sessionID);
    if (!record)
        return;
    const AssistantMode mode = record->mode.value_or(AssistantMode::liveAnswers);
    bool changed = false;
    for (AssistantSessionAnswer& saved : record->answers) {
        if (saved.answerID != answerID)
            continue;
        const AssistantAnswer before = AssistantAnswer::restored(saved, mode);
        const std::vector<AssistantAnswer> after = change({before});
        if (after.front() == before)
            continue;
        saved = sessionAnswer(after.front());
        changed = true;
    }
    if (changed)
        sessions.upsert(*record);
}

}  // namespace

IslandMeetingNotesWriter islandMeetingNotesWriter(AssistantCoordinator& coordinator,
                                                  AssistantSessionStore& sessions,
                                                  const Clock& clock) {
    return {
        .editAnswer =
            [&coordinator, &sessions, &clock](std::optional<Uuid> sessionID, Uuid answerID,
                                              std::string text) {
                if (coordinator.workspaceHoldingAnswer(answerID) || !sessionID) {
                    coordinator.editAnswer(answerID, std::move(text));
                    return;
                }
                const WallTime now = clock.now();
                changeStoredAnswer(sessions, *sessionID, answerID,
                                   [&](std::vector<AssistantAnswer> answers) {
                                       return edited(std::move(answers), answerID, text, now);
                                   });
            },
        .revertAnswer =
            [&coordinator, &sessions](std::optional<Uuid> sessionID, Uuid answerID) {
                if (coordinator.workspaceHoldingAnswer(answerID) || !sessionID) {
                    coordinator.revertAnswer(answerID);
                    return;
                }
                changeStoredAnswer(sessions, *sessionID, answerID,
                                   [&](std::vector<AssistantAnswer> answers) {
                                       return reverted(std::move(answers), answerID);
                                   });
            },
        .shownSession = [&coordinator] { return coordinator.activeSessionID.get(); },
    };
}

}  // namespace korvane
