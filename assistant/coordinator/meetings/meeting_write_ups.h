#pragma once

// MeetingWriteUps: meeting write-ups of any length. The transcript is given a token budget in the
// meeting engine's window, cut into parts that fit it (the most recent twelve), and read part by
// part: notes by the notes job, which merges its part notes, and minutes, a cleaned-up transcript
// or chapters one engine run per part, the replies joined. A prompt the engine rejects as too long
// is read once more with a smaller budget. The text becomes an answer through a generation run.
// Also the sizes and captions of write-ups (pure functions, any thread).
//
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "assistant/coordinator/answering/generation_request.h"
#include "core/time/clock.h"
#include "core/observable.h"
#include "core/uuid.h"
#include "settings/assistant/assistant_mode.h"
#include "settings/meetings/assistant_meeting_output.h"
#include "settings/meetings/assistant_notes_format.h"

namespace korvane {

class AppSettings;
class ConversationSaver;
class ConversationWorkspaces;
class GenerationRuns;
class NotesFormatChoice;
class Scheduler;
class TextPolishEngine;
struct AssistantWorkspace;

// The most parts a write-up reads; a longer meeting is covered by its most recent ones.
inline constexpr std::int64_t kWriteUpPartLimit = 12;

// The transcript budget of one part, in estimated tokens, for a window of `window` tokens and a
// system prompt estimated at `promptTokens`. Notes, minutes and chapters keep 2048 tokens for the
// reply (never below 400); the cleaned-up transcript, whose reply is as long as its input, gets
// half of what the prompt and the reserve leave, or 400 when that is under 800.
std::int64_t writeUpBudget(AssistantMeetingOutput output, std::int64_t window,
                           std::int64_t promptTokens);

// "Notes · 14:05 · Lecture · whole session", or "· most recent part" at the end when the notes
// cover only the tail of the meeting. The time in the short style of `locale` and `timeZone`
// (empty: the process's); automatic reads as meeting.
std::string notesCaption(WallTime moment, AssistantNotesFormat format, bool mostRecentPart,
                         std::string_view locale = {}, std::string_view timeZone = {});

// What the write-ups work with; every reference outlives them.
struct MeetingWriteUpsEnvironment {
    Scheduler& mainQueue;
    // The meeting engine, its window and the reply language; a corrected window is stored here.
    AppSettings& settings;
    // Makes the engine of an engine choice for one run with a time limit. Empty, or no engine:
    // the write-up fails as not configured.
    std::function<std::shared_ptr<TextPolishEngine>(std::string_view engineID, Duration timeout)>
        makeEngine;
    ConversationWorkspaces& workspaces;
    ConversationSaver& saver;
    NotesFormatChoice& notesFormat;
    GenerationRuns& runs;
    const Observable<std::set<AssistantMode>>& answering;
    Observable<std::optional<std::string>>& statusMessage;
};

class MeetingWriteUps {
public:
    explicit MeetingWriteUps(MeetingWriteUpsEnvironment environment);

    // Writes notes of the mode's conversation (none: its shown one): its transcript as it is now,
    // cut into parts that fit the meeting engine's window, read part by part and merged by the
    // notes job. Nothing while the mode runs a write-up or an answer; "Nothing has been said yet."
    // when there is nothing to read.
    void writeNotes(AssistantMode mode, std::optional<AssistantWorkspace> workspace);
    // Writes minutes, a cleaned-up transcript or chapters of the meeting in the workspace, one
    // engine run per part, the replies joined. Nothing while meeting notes runs.
    void writeMeetingOutput(AssistantMeetingOutput output, const AssistantWorkspace& workspace);
    // Writes the shown meeting of meeting notes up as its setup (else the settings) chooses.
    void writeUpShownMeeting();
    // After the recording of the conversation with the token ended: writes it up when it is
    // still the conversation of meeting notes and has lines no write-up covers yet.
    void writeUpRecording(Uuid recordedToken);
    // The write-up a mode's meeting gets: its setup's output, else the settings' default.
    AssistantMeetingOutput meetingOutput(AssistantMode mode) const;
    // How many engine passes a write-up of the shown meeting would take now: its parts, and one
    // merge for notes of two or more parts; 0 without utterances.
    std::int64_t passCount(AssistantMeetingOutput output) const;

private:
    struct Material;
    // What a write-up of `output` reads, copied when it starts, with the transcript cut to fit
    // the meeting engine's window: notes measured with the sizing template of `format` and, when
    // `withPicture`, the newest picture (never for the on-device engine).
    Material material(const AssistantWorkspace& workspace, AssistantMode mode,
                      AssistantMeetingOutput output, AssistantNotesFormat format,
                      bool withPicture) const;
    // Says "Nothing has been said yet." when the material has no part to read.
    bool nothingToWriteUp(const Material& material);
    // Starts the run of a write-up: with the log line and notice of a truncated one, the caption
    // of its answer, and `utteranceCount` as the notes coverage once the answer is stored.
    void startWriteUp(AssistantMode mode, AssistantMeetingOutput output,
                      const AssistantWorkspace& workspace, bool truncated,
                      std::size_t utteranceCount, GenerationProducer producer);

    MeetingWriteUpsEnvironment environment_;
    // Runs hold this weakly, so they do nothing once the write-ups are gone.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace korvane
