// Meeting write-ups of any length: the transcript is given a token budget in the meeting engine's
// window, cut into parts that fit it (the most recent twelve), and read part by part: notes by the
// notes job, which merges its part notes, and minutes, transcript and chapters here, one engine
// run per part with the replies joined. A prompt the engine rejects as too long is read once more
// with a smaller budget. The text becomes an answer through the generation run.

#include "assistant/coordinator/meetings/meeting_write_ups.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "assistant/claude/engine_context_window.h"
#include "assistant/coordinator/answering/answer_budget.h"
#include "assistant/coordinator/answering/answer_prompt_material.h"
#include "assistant/coordinator/answering/context_window_correction.h"
#include "assistant/coordinator/answering/generation_runs.h"
#include "assistant/coordinator/conversations/conversation_saver.h"
#include "assistant/coordinator/conversations/conversation_workspaces.h"
#include "assistant/coordinator/internal/coordinator_log.h"
#include "assistant/coordinator/meetings/notes_format_choice.h"
#include "assistant/coordinator/meetings/transcript_parts.h"
#include "assistant/prompts/meeting_write_up_prompts.h"
#include "assistant/prompts/prompt_size_estimate.h"
#include "assistant/services/assistant_service.h"
#include "assistant/services/notes_writing.h"
#include "assistant/services/retry_budget.h"
#include "assistant/services/session_jobs_environment.h"
#include "core/format/clock_time_text.h"
#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "dictation/polish/polish_engine_error.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "settings/dictation/translation_language.h"
#include "settings/engines/polish_engine_choice.h"

namespace korvane {

namespace {

constexpr std::int64_t kFramingTokens = 16;
constexpr std::int64_t kSmallestBudget = 400;
// The cleaned-up transcript halves its room only from this on.
constexpr std::int64_t kTranscriptHalvingFrom = 800;
constexpr Duration kPartTimeout = std::chrono::seconds(90);

Error cancelledError() {
    return Error{std::string(kNotesCancelledCode), ""};
}

bool isContextOverflow(const Result<std::string>& outcome) {
    return !outcome && polishEngineErrorCase(outcome.error()) == PolishEngineError::contextOverflow;
}

// The smaller budget a rejected write-up is read again with: the one the corrected window of a
// remote meeting model gives, else the rejected one halved, never more than was rejected.
std::int64_t smallerBudget(AppSettings& settings, const std::weak_ptr<int>& alive,
                           const Error& rejection, std::int64_t rejected) {
    std::optional<std::int64_t> corrected;
    if (!alive.expired())
        corrected = correctContextWindow(settings, contextOverflowLimit(rejection),
                                         AssistantMode::meetingNotes);
    return retryBudget(rejected, corrected);
}

// The notes job's environment over the coordinator's settings and engines, kept for as long as
// one write-up runs.
struct WriteUpJobs {
    WriteUpJobs(const AppSettings& settings, Scheduler& mainQueue,
                std::function<std::shared_ptr<TextPolishEngine>(std::string_view, Duration)> make)
        : service(settings, mainQueue),
          jobs{settings, service,
               [make = std::move(make)](std::string_view engineID, Duration timeout) {
                   return make ? make(engineID, timeout) : nullptr;
               }} {}

    AssistantService service;
    SessionJobsEnvironment jobs;
};

}  // namespace

std::int64_t writeUpBudget(AssistantMeetingOutput output, std::int64_t window,
                           std::int64_t promptTokens) {
    if (output != AssistantMeetingOutput::transcript)
        return transcriptBudget(window, promptTokens);
    const std::int64_t room = window - promptTokens - windowReserve(window) - kFramingTokens;
    return room >= kTranscriptHalvingFrom ? room / 2 : kSmallestBudget;
}

std::string notesCaption(WallTime moment, AssistantNotesFormat format, bool mostRecentPart,
                         std::string_view locale, std::string_view timeZone) {
    const std::string line =
        mostRecentPart ? localized("AssistantCoordinator", "Notes · {} · {} · most recent part")
                       : localized("AssistantCoordinator", "Notes · {} · {} · whole session");
    const AssistantNotesFormat named =
        format == AssistantNotesFormat::automatic ? AssistantNotesFormat::meeting : format;
    return fmt::format(fmt::runtime(line), shortTimeText(moment, locale, timeZone), title(named));
}

MeetingWriteUps::MeetingWriteUps(MeetingWriteUpsEnvironment environment)
    : environment_(std::move(environment)) {}

struct MeetingWriteUps::Material {
    std::vector<AssistantUtterance> utterances;
    std::string language;  // the reply language's prompt name
    AssistantSessionSetup setup;
    std::optional<WallTime> date{};  // of the first utterance
    std::vector<EngineImage> images{};
    // The transcript budget of a part, and the transcript cut with it.
    std::int64_t budget = 0;
    TranscriptParts cut{};
};

namespace {

// The system prompt a write-up's budget is measured with: notes as they will be asked for (with
// the sizing template of `format`), any other output as its first of twelve parts.
std::string measuredPrompt(AssistantMeetingOutput output, AssistantNotesFormat format,
                           bool screenshot, std::string_view language,
                           const AssistantSessionSetup& setup, std::optional<WallTime> date) {
    if (output == AssistantMeetingOutput::notes)
        return notesPrompt(sizingFormat(format), language, setup, date, screenshot);
    return meetingOutputPrompt(output, language, 1, static_cast<int>(kWriteUpPartLimit), setup,
                               date);
}

}  // namespace

MeetingWriteUps::Material MeetingWriteUps::material(const AssistantWorkspace& place,
                                                    AssistantMode writing,
                                                    AssistantMeetingOutput output,
                                                    AssistantNotesFormat format,
                                                    bool withPicture) const {
    const AppSettings& settings = environment_.settings;
    const std::string& engineID = settings.assistantMeetingEngineID.get();
    const AssistantConversation source = environment_.workspaces.conversation(place);
    Material material{
        .utterances = source.utterances,
        .language = TranslationLanguage{assistantLanguageFor(settings, writing)}.promptName(),
        // Prepared for the engine that reads it: the meeting engine writes every write-up.
        .setup = environment_.saver.sessionSetupForPrompt(place, engineID),
    };
    if (!material.utterances.empty())
        material.date = material.utterances.front().date;
    // The on-device engine cannot see pictures: it gets neither the picture nor the note on it.
    if (withPicture && !PolishEngineChoice::fromID(engineID).isBuiltin()) {
        for (std::string& data : latestScreenshotImages(source))
            material.images.push_back(EngineImage{std::move(data), "image/jpeg"});
    }
    const std::string prompt = measuredPrompt(output, format, !material.images.empty(),
                                              material.language, material.setup, material.date);
    material.budget = writeUpBudget(output, engineContextWindow(settings, engineID).tokens,
                                    estimatedTokenCount(prompt));
    material.cut = transcriptParts(material.utterances, material.budget, kWriteUpPartLimit, true);
    return material;
}

bool MeetingWriteUps::nothingToWriteUp(const Material& material) {
    if (!material.cut.parts.empty())
        return false;
    environment_.statusMessage.set(localized("AssistantCoordinator", "Nothing has been said yet."));
    return true;
}

void MeetingWriteUps::writeNotes(AssistantMode writing,
                                 std::optional<AssistantWorkspace> workspace) {
    if (environment_.answering.get().contains(writing))
        return;
    const AssistantWorkspace place = workspace.value_or(AssistantWorkspace::shown(writing));
    auto read = std::make_shared<const Material>(
        material(place, writing, AssistantMeetingOutput::notes,
                 environment_.notesFormat.notesFormat(place), true));
    if (nothingToWriteUp(*read))
        return;

    auto jobs = std::make_shared<const WriteUpJobs>(environment_.settings, environment_.mainQueue,
                                                    environment_.makeEngine);
    const std::weak_ptr<int> alive = lifetime_;
    // The settings outlive the write-ups, which a retry may no longer find.
    AppSettings* const settings = &environment_.settings;
    GenerationProducer producer = [this, alive, settings, place, read, jobs](
                                      GenerationContext context, GenerationFinish finish) {
        // Each attempt cuts the lines captured when the write-up started with its own budget.
        auto attempt = std::make_shared<
            std::function<void(AssistantNotesFormat, std::int64_t, bool retried)>>();
        *attempt = [alive, settings, read, jobs, context, finish,
                    weakAttempt = std::weak_ptr(attempt)](AssistantNotesFormat format,
                                                          std::int64_t partBudget, bool retried) {
            NotesRequest request{
                .parts =
                    transcriptParts(read->utterances, partBudget, kWriteUpPartLimit, true).parts,
                .images = read->images,
                .language = read->language,
                .setup = read->setup,
                .format = format,
                .date = read->date,
                .budget = partBudget,
                .progress =
                    [alive, showStatus = context.showStatus](int pass, int passes) {
                        if (alive.expired())
                            return;
                        // Part k of n, then the merge.
                        showStatus(
                            pass < passes - 1
                                ? progressText(AssistantMeetingOutput::notes, pass + 1, passes - 1)
                                : progressText(AssistantMeetingOutput::notes, 1, 1));
                    },
                .cancellation = context.cancellation,
            };
            // The job reads its environment until it answers, so the answer keeps it.
            korvane::writeNotes(
                jobs->jobs, std::move(request),
                [alive, settings, jobs, finish, format, partBudget, retried,
                 again = weakAttempt.lock()](Result<std::string> notes) {
                    if (retried || !isContextOverflow(notes) || !again)
                        return finish(std::move(notes));
                    (*again)(format, smallerBudget(*settings, alive, notes.error(), partBudget),
                             true);
                });
        };
        environment_.notesFormat.resolveNotesFormat(
            place, [this, alive, attempt, budget = read->budget, context,
                    finish](AssistantNotesFormat format) {
                if (alive.expired())
                    return finish(fail(staleConversationError()));
                // The classification's status line belongs to this run from now on.
                const std::string classifying = NotesFormatChoice::classificationStatusText();
                if (environment_.statusMessage.get() == classifying)
                    context.showStatus(classifying);
                if (context.cancellation.cancelled())
                    return finish(fail(cancelledError()));
                (*attempt)(format, budget, false);
            });
    };
    startWriteUp(writing, AssistantMeetingOutput::notes, place, read->cut.truncated,
                 read->utterances.size(), std::move(producer));
}

namespace {

// One pass of minutes, transcript or chapters over every part, one after another, with the
// replies joined; shared by the callbacks of its engine runs.
struct OutputPartsRun : std::enable_shared_from_this<OutputPartsRun> {
    AssistantMeetingOutput output = AssistantMeetingOutput::minutes;
    std::vector<std::string> parts;
    std::shared_ptr<const WriteUpJobs> jobs;
    std::shared_ptr<TextPolishEngine> engine;
    std::string language;
    AssistantSessionSetup setup;
    std::optional<WallTime> date;
    GenerationContext context;
    std::function<void(Result<std::string>)> done;
    std::vector<std::string> replies;

    void next() {
        const std::size_t index = replies.size();
        if (index == parts.size())
            return done(joined());
        if (context.cancellation.cancelled())
            return done(fail(cancelledError()));
        const int part = static_cast<int>(index) + 1;
        const int count = static_cast<int>(parts.size());
        context.showStatus(progressText(output, part, count));
        jobs->service.run(std::string(rawValue(output)) + " part " + std::to_string(part), engine,
                          meetingOutputPrompt(output, language, part, count, setup, date),
                          parts[index], {}, {},
                          [self = shared_from_this()](Result<std::string> reply) {
                              if (!reply)
                                  return self->done(std::move(reply));
                              self->replies.push_back(std::move(reply.value()));
                              self->next();
                          });
    }

    std::string joined() const {
        std::string text;
        for (const std::string& reply : replies) {
            if (!text.empty())
                text += "\n\n";
            text += reply;
        }
        return text;
    }
};

}  // namespace

void MeetingWriteUps::writeMeetingOutput(AssistantMeetingOutput output,
                                         const AssistantWorkspace& place) {
    if (environment_.answering.get().contains(AssistantMode::meetingNotes))
        return;
    auto read = std::make_shared<const Material>(
        material(place, AssistantMode::meetingNotes, output, AssistantNotesFormat::meeting, false));
    if (nothingToWriteUp(*read))
        return;

    auto jobs = std::make_shared<const WriteUpJobs>(environment_.settings, environment_.mainQueue,
                                                    environment_.makeEngine);
    const std::weak_ptr<int> alive = lifetime_;
    // The settings outlive the write-ups, which a retry may no longer find.
    AppSettings* const settings = &environment_.settings;
    GenerationProducer producer = [this, alive, settings, output, read, jobs](
                                      GenerationContext context, GenerationFinish finish) {
        // Every attempt reads from the first part, with the parts its budget gives.
        auto attempt = std::make_shared<std::function<void(std::int64_t, bool)>>();
        *attempt = [this, alive, settings, output, read, jobs, context, finish,
                    weakAttempt = std::weak_ptr(attempt)](std::int64_t partBudget, bool retried) {
            if (alive.expired())
                return finish(fail(staleConversationError()));
            auto run = std::make_shared<OutputPartsRun>();
            run->output = output;
            run->parts =
                transcriptParts(read->utterances, partBudget, kWriteUpPartLimit, true).parts;
            run->jobs = jobs;
            if (environment_.makeEngine)
                run->engine = environment_.makeEngine(
                    environment_.settings.assistantMeetingEngineID.get(), kPartTimeout);
            if (!run->engine)
                return finish(fail(polishEngineError(PolishEngineError::notConfigured)));
            run->language = read->language;
            run->setup = read->setup;
            run->date = read->date;
            run->context = context;
            run->done = [alive, settings, finish, partBudget, retried,
                         again = weakAttempt.lock()](Result<std::string> text) {
                if (retried || !isContextOverflow(text) || !again)
                    return finish(std::move(text));
                (*again)(smallerBudget(*settings, alive, text.error(), partBudget), true);
            };
            run->next();
        };
        (*attempt)(read->budget, false);
    };
    startWriteUp(AssistantMode::meetingNotes, output, place, read->cut.truncated,
                 read->utterances.size(), std::move(producer));
}

void MeetingWriteUps::startWriteUp(AssistantMode writing, AssistantMeetingOutput output,
                                   const AssistantWorkspace& place, bool truncated,
                                   std::size_t utteranceCount, GenerationProducer producer) {
    std::optional<std::string> notice;
    if (truncated && output == AssistantMeetingOutput::notes) {
        coordinatorLog().error("Meeting longer than {} parts; notes cover the tail",
                               kWriteUpPartLimit);
        notice = localized("AssistantCoordinator",
                           "This meeting is longer than one set of notes can cover — these "
                           "describe its most recent stretch. A remote model covers far more.");
    } else if (truncated) {
        coordinatorLog().error("Meeting longer than {} parts; {} covers the tail",
                               kWriteUpPartLimit, rawValue(output));
        notice = localized("AssistantCoordinator",
                           "This meeting is longer than one run can cover — this covers its most "
                           "recent stretch. A model with a larger context window covers far more.");
    }

    ConversationWorkspaces& workspaces = environment_.workspaces;
    const AssistantConversation started = workspaces.conversation(place);
    const std::weak_ptr<int> alive = lifetime_;
    std::function<std::optional<std::string>()> question =
        [this, alive, output, truncated, place,
         token = started.token]() -> std::optional<std::string> {
        if (alive.expired())
            return std::nullopt;
        const WallTime now = environment_.mainQueue.clock().now();
        if (output != AssistantMeetingOutput::notes)
            return korvane::caption(output, now, truncated);
        // The format of the conversation the notes belong to, as it is now: one detected during
        // the run is named.
        return notesCaption(now,
                            environment_.notesFormat.notesFormat(
                                environment_.workspaces.workspace(token).value_or(place)),
                            truncated);
    };
    environment_.runs.start(GenerationRequest{
        .mode = writing,
        .token = started.token,
        .producer = std::move(producer),
        .notice = std::move(notice),
        .threadID = std::nullopt,
        .question = std::move(question),
        .origin = std::nullopt,
        .meetingOutput = output,
        // The lines spoken during the run are not covered.
        .afterStore =
            [this, alive, utteranceCount](const AssistantWorkspace& stored) {
                if (alive.expired())
                    return;
                ConversationWorkspaces& held = environment_.workspaces;
                AssistantConversation covered = held.conversation(stored);
                covered.notesUtteranceCount = static_cast<std::int64_t>(utteranceCount);
                held.store(std::move(covered), stored);
            },
    });
}

void MeetingWriteUps::writeUpShownMeeting() {
    const AssistantMeetingOutput output = meetingOutput(AssistantMode::meetingNotes);
    if (output == AssistantMeetingOutput::notes)
        writeNotes(AssistantMode::meetingNotes, std::nullopt);
    else
        writeMeetingOutput(output, AssistantWorkspace::shown(AssistantMode::meetingNotes));
}

void MeetingWriteUps::writeUpRecording(Uuid recordedToken) {
    constexpr AssistantMode meetingNotes = AssistantMode::meetingNotes;
    ConversationWorkspaces& workspaces = environment_.workspaces;
    // Only the meeting that was recorded is written up, never a conversation that took its place
    // meanwhile (an opened session or a new conversation).
    const AssistantWorkspace meeting = AssistantWorkspace::shown(meetingNotes);
    if (workspaces.workspace(recordedToken) != meeting)
        return;
    const AssistantConversation recorded = workspaces.conversation(meeting);
    const auto lines = static_cast<std::int64_t>(recorded.utterances.size());
    if (recorded.notesUtteranceCount >= lines ||
        environment_.answering.get().contains(meetingNotes))
        return;
    writeUpShownMeeting();
}

AssistantMeetingOutput MeetingWriteUps::meetingOutput(AssistantMode target) const {
    if (const std::optional<AssistantMeetingSetup> setup =
            environment_.workspaces.conversation(AssistantWorkspace::shown(target)).meetingSetup)
        return setup->output;
    return defaultMeetingSetup(environment_.settings).output;
}

std::int64_t MeetingWriteUps::passCount(AssistantMeetingOutput output) const {
    const Material shown =
        material(AssistantWorkspace::shown(AssistantMode::meetingNotes),
                 AssistantMode::meetingNotes, output, AssistantNotesFormat::meeting, false);
    const auto parts = static_cast<std::int64_t>(shown.cut.parts.size());
    return output == AssistantMeetingOutput::notes && parts >= 2 ? parts + 1 : parts;
}

}  // namespace korvane
