#include "assistant/prompts/answer_prompts.h"

#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <chrono>

#include "assistant/prompts/internal/answer_prompt_texts.h"
#include "assistant/prompts/internal/prompt_blocks.h"
#include "core/overloaded.h"
#include "settings/assistant/assistant_scenario.h"
#include "settings/assistant/assistant_session_setup.h"

namespace korvane {
namespace {

using prompts::joinedBlocks;
using prompts::kChatHowToAnswer;
using prompts::kChatLanguageRule;
using prompts::kChatOpening;
using prompts::kChatScreenshot;
using prompts::kLiveHowToAnswer;
using prompts::kLiveLanguageRule;
using prompts::kLiveLatestQuestionJob;
using prompts::kLiveOpening;
using prompts::kNoAttendees;
using prompts::kRequestHowToRespond;
using prompts::kRequestJob;
using prompts::kRequestLanguageRule;
using prompts::trimmedSetupText;

constexpr std::string_view kKnownAttendeesLead = "Who else took part: ";
constexpr std::string_view kKnownAttendeesRule =
    "\nUse these names when the transcript makes clear who is speaking or who "
    "is being addressed — someone says a name, or a person names themselves. "
    "Never guess: an action item whose owner the transcript doesn't establish "
    "is written \"Unassigned\".";
constexpr std::string_view kPartialAttendeesLead = "Some of the people who took part: ";
constexpr std::string_view kPartialAttendeesRule =
    "\nThis list is incomplete — more people were present than are named here, "
    "and you have not been told who they are. Use one of these names only "
    "where the transcript makes clear who is speaking or who is being addressed. "
    "Never assume a speaker must be one of these people simply because they "
    "are the only names you were given. An action item whose owner the transcript "
    "doesn't establish is written \"Unassigned\".";

constexpr std::string_view kDateRule =
    ". Resolve relative times — \"next Friday\", \"end of the month\", \"in "
    "two weeks\" — into actual dates, so the notes still make sense read months "
    "later. Where a reference is too vague to place, keep the speaker's own "
    "words rather than inventing a date.";

constexpr std::string_view kLiveRequestLead =
    "Your job right now is not to find a new question in the transcript. The "
    "user has a request about your assistance: ";
constexpr std::string_view kLiveRequestRule =
    "\nStay grounded in the transcript and keep the result consistent with it.";
constexpr std::string_view kLiveEarlierAnswerLead =
    "Your previous answer (the one the user is reacting to):\n---\n";
constexpr std::string_view kLiveRoleRule =
    "\nAnswer from this background — use the experience, skills, and perspective "
    "it implies, and keep every answer consistent with it.";
constexpr std::string_view kLiveAttendeesLead = "The other people in the conversation: ";
constexpr std::string_view kLiveAttendeesRule =
    "\nThey all speak on the \"Them:\" lines — the transcript cannot tell them apart.";
constexpr std::string_view kLiveScreenshot =
    "\n- A screenshot of the user's screen is attached; \"[screenshot attached]\" "
    "in the transcript marks when it was taken. If it shows a task, exercise, "
    "or coding problem, solving it completely is the priority: give the full "
    "solution first (complete working code for a programming task), then a "
    "short explanation of how it works — and use the transcript only as context "
    "around it. If it shows other content, use it to ground your answer.";

constexpr std::string_view kPickedScreenshotJob =
    "Your job: answer the screen capture the user picked from the transcript "
    "— it is the image attached to this request. Read what is on it and respond "
    "to exactly that, using the transcript only as context around it. Ignore "
    "questions in the transcript that aren't what the screen is showing.";
constexpr std::string_view kPickedThemLineLead =
    "Your job: answer this specific question or request that \"Them\" directed "
    "at \"You\" — the user picked it from the transcript:\n\"";
constexpr std::string_view kPickedThemLineRule =
    "\"\nWrite the answer the user should give to exactly this, using the rest "
    "of the transcript only as context around it.";
constexpr std::string_view kPickedYouLineLead =
    "Your job: answer this specific line the user picked from the transcript. "
    "It is on a \"You:\" line — everything their microphone heard — so it "
    "is either something the user asked you directly out loud, or the other "
    "person speaking in the same room:\n\"";
constexpr std::string_view kPickedYouLineRule =
    "\"\nAnswer exactly this and nothing else in the transcript, using the rest "
    "of it only as context around it. If it reads as something the other person "
    "asked, write the answer the user should give; otherwise answer the user's "
    "question for them directly.";

constexpr std::string_view kRequestNotesLead = "The notes the user is reacting to:\n---\n";
constexpr std::string_view kRecentStretchScope =
    "The transcript given to you below covers only the most recent stretch "
    "of the meeting — the notes above cover all of it. Where the two disagree "
    "in scope, trust the notes for what happened earlier and the transcript for exact wording.";
constexpr std::string_view kMatchedExcerptsScope =
    "The meeting was too long to give you whole, so the transcript below is "
    "only the stretches of it that look most relevant to this request — picked "
    "mechanically, by matching words, not by understanding. They are in the "
    "order they were said but are not consecutive, they may not include the "
    "end of the meeting, and the right passage may be missing altogether. "
    "Treat them as the exact wording where they answer the request, the notes "
    "above as what happened across the whole meeting, and say plainly when "
    "neither settles it rather than concluding from silence that something never came up.";
constexpr std::string_view kRequestScreenshot =
    "\n- A screenshot of the user's screen is attached; \"[screenshot attached]\" "
    "marks when it was taken. Use it where it bears on the request.";

constexpr std::string_view kWhoTheUserIs = "Who the user is: ";
constexpr std::string_view kExtraContextToFollow =
    "Extra context from the user (follow it when answering):\n";
constexpr std::string_view kQuoteClosing = "\n---";

std::string concatenated(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (const std::string_view piece : pieces)
        text += piece;
    return text;
}

// "Tuesday, 15 December 2026" in the system's time zone.
std::string englishSessionDate(WallTime date) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::SimpleDateFormat format(icu::UnicodeString("EEEE, d MMMM yyyy", -1, US_INV),
                                       icu::Locale("en_US_POSIX"), status);
    if (U_FAILURE(status))
        return {};
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(date.time_since_epoch()).count();
    icu::UnicodeString text;
    format.format(static_cast<UDate>(millis), text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

std::vector<std::string> meetingParticipantsPrompt(const AssistantSessionSetup& setup) {
    std::vector<std::string> blocks;
    if (const auto role = trimmedSetupText(setup.role))
        blocks.push_back(concatenated({"Who the user (\"You\") is: ", *role}));
    if (const auto attendees = trimmedSetupText(setup.attendees)) {
        blocks.push_back(
            setup.attendeesArePartial
                ? concatenated({kPartialAttendeesLead, *attendees, kPartialAttendeesRule})
                : concatenated({kKnownAttendeesLead, *attendees, kKnownAttendeesRule}));
    } else {
        blocks.emplace_back(kNoAttendees);
    }
    if (const auto context = trimmedSetupText(setup.context)) {
        blocks.push_back(concatenated(
            {"Extra context from the user (use it to interpret the meeting):\n", *context}));
    }
    return blocks;
}

std::string sessionDatePrompt(WallTime date) {
    return concatenated({"This session took place on ", englishSessionDate(date), kDateRule});
}

std::string chatPrompt(std::string_view language, bool screenshot,
                       const AssistantSessionSetup& setup) {
    std::vector<std::string> blocks{std::string(kChatOpening)};
    if (const auto role = trimmedSetupText(setup.role)) {
        blocks.push_back(concatenated({kWhoTheUserIs, *role,
                                       "\nPitch answers to this background — assume the "
                                       "knowledge it implies."}));
    }
    if (const auto context = trimmedSetupText(setup.context))
        blocks.push_back(concatenated({kExtraContextToFollow, *context}));
    blocks.push_back(concatenated({kChatHowToAnswer, language, kChatLanguageRule,
                                   screenshot ? kChatScreenshot : std::string_view()}));
    return joinedBlocks(blocks);
}

std::string liveAnswerPrompt(std::string_view language, bool screenshot,
                             const AssistantSessionSetup& setup,
                             std::optional<std::string_view> earlierAnswer,
                             std::optional<std::string_view> request,
                             const LiveAnswerTarget& target) {
    std::vector<std::string> blocks{std::string(kLiveOpening)};
    if (request) {
        blocks.push_back(concatenated({kLiveRequestLead, *request, kLiveRequestRule}));
        if (const auto answer = earlierAnswer ? trimmedSetupText(*earlierAnswer) : std::nullopt)
            blocks.push_back(concatenated({kLiveEarlierAnswerLead, *answer, kQuoteClosing}));
    } else {
        blocks.push_back(liveAnswerJobPrompt(target));
    }
    if (const auto guidance = assistantScenarioGuidance(setup.scenario))
        blocks.emplace_back(*guidance);
    if (const auto role = trimmedSetupText(setup.role))
        blocks.push_back(concatenated({kWhoTheUserIs, *role, kLiveRoleRule}));
    if (const auto attendees = trimmedSetupText(setup.attendees))
        blocks.push_back(concatenated({kLiveAttendeesLead, *attendees, kLiveAttendeesRule}));
    if (const auto context = trimmedSetupText(setup.context))
        blocks.push_back(concatenated({kExtraContextToFollow, *context}));
    blocks.push_back(concatenated({kLiveHowToAnswer, language, kLiveLanguageRule,
                                   screenshot ? kLiveScreenshot : std::string_view()}));
    return joinedBlocks(blocks);
}

std::string liveAnswerJobPrompt(const LiveAnswerTarget& target) {
    return std::visit(
        Overloaded{
            [](std::monostate) { return std::string(kLiveLatestQuestionJob); },
            [](const PickedScreenshot&) { return std::string(kPickedScreenshotJob); },
            [](const PickedTranscriptLine& line) {
                return line.isYouLine
                           ? concatenated({kPickedYouLineLead, line.text, kPickedYouLineRule})
                           : concatenated({kPickedThemLineLead, line.text, kPickedThemLineRule});
            },
        },
        target);
}

std::string meetingRequestPrompt(std::string_view language, bool screenshot,
                                 const AssistantSessionSetup& setup,
                                 std::optional<std::string_view> notes, std::string_view request,
                                 MeetingTranscriptScope scope) {
    std::vector<std::string> blocks{std::string(prompts::kNotetakerOpening),
                                    concatenated({kRequestJob, request})};
    if (const auto trimmedNotes = notes ? trimmedSetupText(*notes) : std::nullopt)
        blocks.push_back(concatenated({kRequestNotesLead, *trimmedNotes, kQuoteClosing}));
    switch (scope) {
        case MeetingTranscriptScope::whole:
            break;
        case MeetingTranscriptScope::mostRecentStretch:
            blocks.emplace_back(kRecentStretchScope);
            break;
        case MeetingTranscriptScope::matchedExcerpts:
            blocks.emplace_back(kMatchedExcerptsScope);
            break;
    }
    blocks.emplace_back(prompts::kTimestampRule);
    for (std::string& block : meetingParticipantsPrompt(setup))
        blocks.push_back(std::move(block));
    blocks.push_back(concatenated({kRequestHowToRespond, language, kRequestLanguageRule,
                                   screenshot ? kRequestScreenshot : std::string_view()}));
    return joinedBlocks(blocks);
}

}  // namespace korvane
