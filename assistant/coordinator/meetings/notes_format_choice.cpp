// Which notes format a meeting conversation's notes use, and the one classification that detects
// it on automatic and remembers it in the conversation's meeting setup and saved session.

#include "assistant/coordinator/meetings/notes_format_choice.h"

#include "assistant/coordinator/conversations/conversation_workspaces.h"
#include "assistant/coordinator/transcript_lines.h"
#include "assistant/sessions/assistant_session_store.h"
#include "core/localized.h"
#include "settings/app_settings_assistant.h"

namespace korvane {

namespace {

// The excerpt a format is classified from: the first and the last words of the transcript.
constexpr std::int64_t kClassificationHeadBudget = 700;
constexpr std::int64_t kClassificationTailBudget = 300;

}  // namespace

AssistantMeetingSetup meetingSetupOf(const AssistantConversation& conversation,
                                     const AppSettings& settings) {
    return conversation.meetingSetup.value_or(defaultMeetingSetup(settings));
}

NotesFormatChoice::NotesFormatChoice(NotesFormatChoiceEnvironment environment)
    : environment_(std::move(environment)) {}

AssistantNotesFormat NotesFormatChoice::notesFormat(const AssistantWorkspace& place) const {
    const AssistantMeetingSetup setup =
        meetingSetupOf(environment_.workspaces.conversation(place), environment_.settings);
    if (setup.notesFormat != AssistantNotesFormat::automatic)
        return setup.notesFormat;
    return setup.detectedFormat.value_or(AssistantNotesFormat::meeting);
}

std::string NotesFormatChoice::classificationStatusText() {
    return localized("AssistantCoordinator", "Working out what kind of session this is…");
}

void NotesFormatChoice::resolveNotesFormat(const AssistantWorkspace& place,
                                           std::function<void(AssistantNotesFormat)> done) {
    const AssistantConversation started = environment_.workspaces.conversation(place);
    const AssistantMeetingSetup setup = meetingSetupOf(started, environment_.settings);
    if (setup.notesFormat != AssistantNotesFormat::automatic)
        return done(setup.notesFormat);
    if (setup.detectedFormat)
        return done(*setup.detectedFormat);

    environment_.statusMessage.set(classificationStatusText());
    std::vector<TranscriptEntry> entries;
    entries.reserve(started.utterances.size());
    for (const AssistantUtterance& utterance : started.utterances)
        entries.push_back(transcriptEntry(utterance));
    std::string excerpt =
        classificationExcerpt(entries, kClassificationHeadBudget, kClassificationTailBudget);

    const auto classified = [this, alive = std::weak_ptr<int>(lifetime_), token = started.token,
                             done = std::move(done)](AssistantNotesFormat format) {
        if (alive.expired())
            return;
        // The result belongs to the conversation the job was started for, wherever it lives
        // now; when it is gone, only the running notes carry it on.
        if (const std::optional<AssistantWorkspace> now = environment_.workspaces.workspace(token))
            rememberDetectedFormat(*now, format);
        done(format);
    };
    if (!environment_.classifyNotesFormat)
        return classified(AssistantNotesFormat::meeting);
    environment_.classifyNotesFormat(std::move(excerpt), classified);
}

void NotesFormatChoice::rememberDetectedFormat(const AssistantWorkspace& place,
                                               AssistantNotesFormat format) {
    ConversationWorkspaces& workspaces = environment_.workspaces;
    AssistantConversation changed = workspaces.conversation(place);
    AssistantMeetingSetup setup = meetingSetupOf(changed, environment_.settings);
    setup.detectedFormat = format;
    changed.meetingSetup = setup;
    const std::optional<Uuid> sessionID = changed.sessionID;
    // Writing into the shown workspace publishes `meetingSetup` too.
    workspaces.store(std::move(changed), place);
    if (sessionID)
        environment_.sessions.setMeetingSetup(setup, *sessionID);
}

}  // namespace korvane
