#include "assistant/coordinator/meetings/meeting_write_ups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/prompts/prompt_size_estimate.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "assistant/testing/session_jobs_fixture.h"
#include "core/http/http_client.h"
#include "core/scheduling/serial_queue.h"
#include "core/testing/event_deadline.h"
#include "core/testing/log_capture.h"
#include "core/testing/loopback_http_server.h"
#include "dictation/engines/openai_compatible_engine.h"
#include "dictation/polish/polish_engine_error.h"
#include "platform/sim/system/secret_store_sim.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "settings/engines/polish_engine_choice.h"

namespace korvane {
namespace {

using Kind = AssistantCoordinatorKind;
using AssistantUtteranceSpeaker = AssistantUtterance::Speaker;
using Output = AssistantMeetingOutput;
using testing::EngineCall;
using testing::ScriptedPolishEngine;

TEST(WriteUpBudgetTest, FollowsTheWindowThePromptAndTheOutput) {
    const struct {
        Output output;
        std::int64_t window;
        std::int64_t prompt;
        std::int64_t budget;
    } cases[] = {
        {Output::notes, 8192, 1500, 3809},  // 8192 - 1500 - 2048 - 819 - 16
        {Output::notes, 2048, 10, 400},     // a small window: the floor whatever the prompt
        {Output::minutes, 2048, 1500, 400},
        {Output::chapters, 20000, 1000, 14936},
        // The transcript's reply is as long as its input, so it gets half the room, 400 below 800.
        {Output::transcript, 2000, 929, 400},     // room 799
        {Output::transcript, 2000, 928, 400},     // room 800, halved
        {Output::transcript, 20000, 7984, 5000},  // room 10000
        {Output::transcript, 2048, 3000, 400},    // no room at all
    };
    for (const auto& example : cases) {
        EXPECT_EQ(writeUpBudget(example.output, example.window, example.prompt), example.budget)
            << rawValue(example.output) << " " << example.window << " " << example.prompt;
    }
}

TEST(NotesCaptionTest, NamesTheTimeTheFormatAndHowMuchTheNotesCover) {
    const WallTime afternoon = *parseIso8601("2026-06-01T12:05:00Z");
    const struct {
        AssistantNotesFormat format;
        bool mostRecentPart;
        std::string caption;
    } cases[] = {
        {AssistantNotesFormat::lecture, false, "Notes · 14:05 · Lecture or Talk · whole session"},
        {AssistantNotesFormat::automatic, false, "Notes · 14:05 · Meeting · whole session"},
        {AssistantNotesFormat::salesCall, true,
         "Notes · 14:05 · Sales or Customer Call · most recent part"},
    };
    for (const auto& example : cases) {
        EXPECT_EQ(notesCaption(afternoon, example.format, example.mostRecentPart, "de_DE",
                               "Europe/Berlin"),
                  example.caption);
    }
}

// A meeting of `count` lines, "Line 0 of …" first, a minute apart, both sides taking turns.
std::vector<AssistantUtterance> meetingLines(int count, WallTime start) {
    std::vector<AssistantUtterance> lines;
    for (int index = 0; index < count; ++index) {
        lines.push_back(AssistantUtterance::spoken(
            index % 2 ? AssistantUtteranceSpeaker::them : AssistantUtteranceSpeaker::you,
            "Line " + std::to_string(index) +
                " of the quarterly planning discussion, with enough words in it to cost a few "
                "dozen tokens each time it is sent along.",
            start + std::chrono::minutes(index)));
    }
    return lines;
}

class MeetingWriteUpsTest : public testing::AssistantCoordinatorFixture {
protected:
    MeetingWriteUpsTest() {
        makeEngine = [this](std::string_view engineID, Duration timeout) {
            madeEngines.emplace_back(engineID);
            timeouts.push_back(timeout);
            return std::static_pointer_cast<TextPolishEngine>(engine);
        };
    }

    // Shows a meeting of `count` lines in the coordinator's meeting notes.
    void showMeeting(AssistantCoordinator& meetings, int count) {
        meetings.utterances.set(meetingLines(count, mainQueue.now()));
    }

    // Writes the meeting up as the answer key would: notes, or another output of the shown one.
    static void writeUp(AssistantCoordinator& meetings, Output output) {
        if (output == Output::notes)
            meetings.writeNotes(AssistantMode::meetingNotes, std::nullopt);
        else
            meetings.writeMeetingOutput(output,
                                        AssistantWorkspace::shown(AssistantMode::meetingNotes));
    }

    // The meeting engine becomes a remote model whose window is `window` tokens.
    void useRemoteMeetingModel(std::int64_t window) {
        RemoteModel model;
        model.name = "qwen";
        model.contextWindow = window;
        saveRemoteModel(settings, model);
        settings.assistantMeetingEngineID.set("remote:" + model.id.toString());
        remoteID = model.id;
    }

    // The statuses shown from now on, in order.
    void recordStatuses(AssistantCoordinator& coordinator) {
        statusWatch =
            coordinator.statusMessage.subscribe([this](const std::optional<std::string>& text) {
                statuses.push_back(text.value_or("(none)"));
            });
    }

    void settle() {
        while (mainQueue.runPending() > 0) {
        }
    }

    std::vector<EngineCall>& calls() { return engine->scripted.calls; }

    std::int64_t callsWith(std::string_view systemText) {
        return std::count_if(calls().begin(), calls().end(), [&](const EngineCall& call) {
            return call.system.find(systemText) != std::string::npos;
        });
    }

    testing::LogCapture log;
    ScriptedPolishEngine::Script script = ScriptedPolishEngine::answering("reply");
    std::shared_ptr<testing::QueuedScriptedEngine> engine =
        std::make_shared<testing::QueuedScriptedEngine>(
            [this](const EngineCall& call) { return script(call); }, mainQueue);
    std::vector<std::string> madeEngines;
    std::vector<Duration> timeouts;
    Uuid remoteID;
    std::vector<std::string> statuses;
    Subscription statusWatch;
};

constexpr std::string_view kPartPass = "This session is long, so it is being read in";
constexpr std::string_view kMergePass = "Merge them into one set of notes";
constexpr std::string_view kWriteUpsScreenshotNote =
    "A screenshot of the user's screen is attached";

TEST_F(MeetingWriteUpsTest, NotesOfAShortMeetingAreOnePassAndCoverTheLinesTheyStartedWith) {
    const auto meetings = make(Kind::meetings);
    meetings->setNotesFormat(AssistantNotesFormat::automatic);
    showMeeting(*meetings, 3);
    EXPECT_EQ(meetings->passCount(Output::notes), 1);
    script = ScriptedPolishEngine::answering("### Summary\nAgreed.");
    recordStatuses(*meetings);

    meetings->writeNotes(AssistantMode::meetingNotes, std::nullopt);
    EXPECT_TRUE(meetings->answering.get().contains(AssistantMode::meetingNotes));
    // A line spoken while the notes are written is not covered by them.
    std::vector<AssistantUtterance> lines = meetings->utterances.get();
    lines.push_back(AssistantUtterance::spoken(AssistantUtteranceSpeaker::them, "One more thing",
                                               mainQueue.now()));
    meetings->utterances.set(std::move(lines));
    settle();

    ASSERT_EQ(calls().size(), 1u);
    EXPECT_NE(calls()[0].system.find("### Decisions"), std::string::npos) << "meeting notes";
    EXPECT_EQ(callsWith(kPartPass), 0);
    EXPECT_NE(calls()[0].text.find("Line 2 of"), std::string::npos);
    EXPECT_EQ(calls()[0].text.find("One more thing"), std::string::npos);
    EXPECT_EQ(timeouts, std::vector<Duration>{std::chrono::seconds(90)});

    ASSERT_EQ(meetings->answers.get().size(), 1u);
    const AssistantAnswer& notes = meetings->answers.get()[0];
    EXPECT_EQ(notes.text, "### Summary\nAgreed.");
    EXPECT_EQ(notes.meetingOutput, Output::notes);
    EXPECT_EQ(notes.question, notesCaption(mainQueue.now(), AssistantNotesFormat::meeting, false));
    EXPECT_EQ(meetings->currentConversation().notesUtteranceCount, 3);
    // No part progress for one pass; the classification's line goes with the run.
    EXPECT_EQ(statuses, (std::vector<std::string>{AssistantCoordinator::classificationStatusText(),
                                                  "(none)"}));
    EXPECT_FALSE(meetings->answering.get().contains(AssistantMode::meetingNotes));
}

TEST_F(MeetingWriteUpsTest, LongNotesAreReadPartByPartWithProgressAndThenMerged) {
    useRemoteMeetingModel(2048);  // every part gets the floor of 400 tokens
    const auto meetings = make(Kind::meetings);
    meetings->setNotesFormat(AssistantNotesFormat::meeting);
    showMeeting(*meetings, 40);
    const std::int64_t passes = meetings->passCount(Output::notes);
    ASSERT_GE(passes, 3) << "two parts or more, and the merge";
    script = [](const EngineCall& call) -> Result<std::string> {
        return std::string(call.system.find(kMergePass) != std::string::npos ? "merged notes"
                                                                             : "part notes");
    };
    recordStatuses(*meetings);

    meetings->writeNotes(AssistantMode::meetingNotes, std::nullopt);
    settle();

    const std::int64_t parts = passes - 1;
    EXPECT_EQ(callsWith(kPartPass), parts);
    EXPECT_GE(callsWith(kMergePass), 1);
    EXPECT_NE(calls().front().text.find("Line 0 of"), std::string::npos) << "oldest part first";
    std::vector<std::string> expected;
    for (std::int64_t part = 1; part <= parts; ++part)
        expected.push_back("Reading the meeting… part " + std::to_string(part) + "/" +
                           std::to_string(parts));
    expected.push_back("Writing the notes…");
    expected.push_back("(none)");
    EXPECT_EQ(statuses, expected);
    ASSERT_EQ(meetings->answers.get().size(), 1u);
    EXPECT_EQ(meetings->answers.get()[0].text, "merged notes");
    EXPECT_EQ(meetings->statusMessage.get(), std::nullopt);
}

TEST_F(MeetingWriteUpsTest, MinutesTranscriptAndChaptersAreWrittenPartByPartAndJoined) {
    useRemoteMeetingModel(2048);
    for (const Output output : {Output::minutes, Output::transcript, Output::chapters}) {
        const auto meetings = make(Kind::meetings);
        showMeeting(*meetings, 30);
        const std::int64_t parts = meetings->passCount(output);
        ASSERT_GE(parts, 2) << rawValue(output);
        calls().clear();
        int replies = 0;
        script = [&replies](const EngineCall&) -> Result<std::string> {
            return "section " + std::to_string(++replies);
        };
        recordStatuses(*meetings);
        statuses.clear();
        log.clear();

        meetings->writeMeetingOutput(output,
                                     AssistantWorkspace::shown(AssistantMode::meetingNotes));
        settle();

        ASSERT_EQ(static_cast<std::int64_t>(calls().size()), parts) << rawValue(output);
        std::string joined;
        std::vector<std::string> expectedStatuses;
        std::vector<std::string> labels;
        for (std::int64_t part = 1; part <= parts; ++part) {
            joined += (part > 1 ? "\n\n" : "") + ("section " + std::to_string(part));
            expectedStatuses.push_back(progressText(output, part, parts));
            labels.push_back(std::string(rawValue(output)) + " part " + std::to_string(part));
            EXPECT_EQ(calls()[part - 1].images, 0u);
        }
        expectedStatuses.push_back("(none)");
        EXPECT_EQ(statuses, expectedStatuses) << rawValue(output);
        EXPECT_EQ(testing::runLabels(log), labels);
        for (const std::string& message : log.messages()) {
            if (message.starts_with("Assistant ")) {
                EXPECT_NE(message.find(" via qwen in "), std::string::npos) << message;
            }
        }

        ASSERT_EQ(meetings->answers.get().size(), 1u) << rawValue(output);
        const AssistantAnswer& written = meetings->answers.get()[0];
        EXPECT_EQ(written.text, joined);
        EXPECT_EQ(written.meetingOutput, output);
        EXPECT_EQ(written.question, caption(output, mainQueue.now(), false));
        EXPECT_EQ(meetings->currentConversation().notesUtteranceCount, 30);
    }
}

TEST_F(MeetingWriteUpsTest, AMeetingOfMoreThanTwelvePartsIsCoveredByItsMostRecentStretch) {
    useRemoteMeetingModel(2048);
    const struct {
        Output output;
        std::string logLine;
        std::string notice;
        bool notes;
    } cases[] = {
        {Output::notes, "Meeting longer than 12 parts; notes cover the tail",
         "This meeting is longer than one set of notes can cover — these describe its most "
         "recent stretch. A remote model covers far more.",
         true},
        {Output::chapters, "Meeting longer than 12 parts; chapters covers the tail",
         "This meeting is longer than one run can cover — this covers its most recent stretch. "
         "A model with a larger context window covers far more.",
         false},
    };
    for (const auto& example : cases) {
        const auto meetings = make(Kind::meetings);
        meetings->setNotesFormat(AssistantNotesFormat::meeting);
        showMeeting(*meetings, 240);
        EXPECT_EQ(meetings->passCount(example.output), example.notes ? 13 : 12);
        calls().clear();
        log.clear();

        writeUp(*meetings, example.output);
        settle();

        bool newestRead = false;
        for (const EngineCall& call : calls()) {
            EXPECT_EQ(call.text.find("Line 0 of"), std::string::npos)
                << "the oldest part is dropped";
            newestRead = newestRead || call.text.find("Line 239 of") != std::string::npos;
        }
        EXPECT_TRUE(newestRead);
        const auto messages = log.messages();
        EXPECT_NE(std::find(messages.begin(), messages.end(), example.logLine), messages.end());
        EXPECT_EQ(meetings->statusMessage.get(), example.notice);
        ASSERT_EQ(meetings->answers.get().size(), 1u);
        EXPECT_TRUE(meetings->answers.get()[0].question->ends_with(" · most recent part"));
    }
}

TEST_F(MeetingWriteUpsTest, AWriteUpThatCannotStartChangesNothing) {
    const auto meetings = make(Kind::meetings);
    // Nothing said: pictures and empty lines are not read.
    meetings->utterances.set(
        {AssistantUtterance::spoken(AssistantUtteranceSpeaker::them, "", mainQueue.now())});
    meetings->writeMeetingOutput(Output::minutes,
                                 AssistantWorkspace::shown(AssistantMode::meetingNotes));
    EXPECT_EQ(meetings->statusMessage.get(), "Nothing has been said yet.");
    meetings->statusMessage.set(std::nullopt);
    meetings->writeNotes(AssistantMode::meetingNotes, std::nullopt);
    EXPECT_EQ(meetings->statusMessage.get(), "Nothing has been said yet.");
    EXPECT_EQ(meetings->passCount(Output::notes), 0);
    EXPECT_TRUE(meetings->answering.get().empty());

    // The meeting mode answers a question: neither write-up starts, and nothing is said.
    showMeeting(*meetings, 3);
    meetings->statusMessage.set(std::nullopt);
    meetings->answering.set({AssistantMode::meetingNotes});
    meetings->writeMeetingOutput(Output::chapters,
                                 AssistantWorkspace::shown(AssistantMode::meetingNotes));
    meetings->writeNotes(AssistantMode::meetingNotes, std::nullopt);
    settle();
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(meetings->statusMessage.get(), std::nullopt);
    EXPECT_TRUE(meetings->answers.get().empty());
}

TEST_F(MeetingWriteUpsTest, TheOnDeviceEngineGetsNeitherThePictureNorTheNoteAboutIt) {
    const struct {
        bool remote;
        std::size_t images;
    } cases[] = {{false, 0}, {true, 1}};
    for (const auto& example : cases) {
        if (example.remote)
            useRemoteMeetingModel(32000);
        const auto meetings = make(Kind::meetings);
        meetings->setNotesFormat(AssistantNotesFormat::meeting);
        showMeeting(*meetings, 3);
        AssistantScreenshot shot;
        shot.requestData = "jpeg-bytes";
        std::vector<AssistantUtterance> lines = meetings->utterances.get();
        lines.push_back(AssistantUtterance::picture(shot, mainQueue.now()));
        meetings->utterances.set(std::move(lines));
        calls().clear();

        meetings->writeNotes(AssistantMode::meetingNotes, std::nullopt);
        settle();

        ASSERT_EQ(calls().size(), 1u);
        EXPECT_EQ(calls()[0].images, example.images) << example.remote;
        EXPECT_EQ(calls()[0].system.find(kWriteUpsScreenshotNote) != std::string::npos,
                  example.remote);
        EXPECT_EQ(meetings->answers.get().size(), 1u) << "the notes are written either way";
    }
}

TEST_F(MeetingWriteUpsTest, TheNotesCaptionNamesTheFormatOfTheConversationTheyWereWrittenFor) {
    std::function<void(AssistantNotesFormat)> classified;
    AssistantCoordinatorEnvironment env = environment();
    env.classifyNotesFormat = [&](std::string, std::function<void(AssistantNotesFormat)> done) {
        classified = std::move(done);
    };
    const auto meetings = std::make_unique<AssistantCoordinator>(Kind::meetings, env);
    meetings->setNotesFormat(AssistantNotesFormat::automatic);
    showMeeting(*meetings, 3);
    meetings->saveConversation(AssistantWorkspace::shown(AssistantMode::meetingNotes));
    const Uuid sessionID = *meetings->activeSessionID.get();

    meetings->writeNotes(AssistantMode::meetingNotes, std::nullopt);
    ASSERT_TRUE(classified);
    EXPECT_EQ(meetings->statusMessage.get(), AssistantCoordinator::classificationStatusText());
    // The user moves on; the notes still belong to the meeting they were started for.
    meetings->newConversation();
    classified(AssistantNotesFormat::lecture);
    settle();

    EXPECT_TRUE(meetings->answers.get().empty());
    EXPECT_EQ(meetings->notesFormat(AssistantWorkspace::shown(AssistantMode::meetingNotes)),
              AssistantNotesFormat::meeting);
    const auto saved = sessions->session(sessionID);
    ASSERT_TRUE(saved.has_value());
    ASSERT_EQ(saved->answers.size(), 1u);
    EXPECT_EQ(saved->answers[0].question,
              notesCaption(mainQueue.now(), AssistantNotesFormat::lecture, false));
    EXPECT_EQ(meetings->statusMessage.get(), std::nullopt)
        << "the classification's status line went with the run";
}

TEST_F(MeetingWriteUpsTest, ARejectedPromptIsReadAgainFromTheFirstPartWithASmallerBudget) {
    // A window of 2048 gives 400 tokens a part; the correction to 1024 would give 400 again, so
    // the retry halves it rather than ask for as much as was rejected.
    useRemoteMeetingModel(2048);
    for (const Output output : {Output::notes, Output::minutes}) {
        saveRemoteModel(settings, [&] {
            RemoteModel model = *remoteModel(settings, remoteID);
            model.contextWindow = 2048;
            return model;
        }());
        const auto meetings = make(Kind::meetings);
        meetings->setNotesFormat(AssistantNotesFormat::meeting);
        showMeeting(*meetings, 40);
        calls().clear();
        bool rejected = false;
        script = [&rejected](const EngineCall&) -> Result<std::string> {
            if (!rejected) {
                rejected = true;
                return fail(contextOverflowError(std::nullopt));
            }
            return std::string("written");
        };

        writeUp(*meetings, output);
        settle();

        ASSERT_GE(calls().size(), 2u);
        EXPECT_NE(calls()[1].text.find("Line 0 of"), std::string::npos)
            << "read again from the first part";
        for (std::size_t index = 1; index < calls().size(); ++index) {
            if (output == Output::notes &&
                calls()[index].system.find(kPartPass) == std::string::npos)
                continue;  // merges
            EXPECT_LE(estimatedTokenCount(calls()[index].text), 200) << rawValue(output);
        }
        EXPECT_EQ(remoteModel(settings, remoteID)->contextWindow, 1024);
        ASSERT_EQ(meetings->answers.get().size(), 1u) << rawValue(output);
        EXPECT_TRUE(meetings->answers.get()[0].text.starts_with("written"));
    }
}

TEST_F(MeetingWriteUpsTest, ASecondRejectionOrAnyOtherFailureEndsTheWriteUpWithItsError) {
    const struct {
        Error error;
        std::size_t attempts;  // first-part calls
    } cases[] = {
        {contextOverflowError(std::nullopt), 2},
        {polishEngineError(PolishEngineError::unauthorized), 1},
    };
    for (const auto& example : cases) {
        const auto meetings = make(Kind::meetings);
        showMeeting(*meetings, 3);
        calls().clear();
        script = ScriptedPolishEngine::failing(example.error);

        meetings->writeMeetingOutput(Output::minutes,
                                     AssistantWorkspace::shown(AssistantMode::meetingNotes));
        settle();

        EXPECT_EQ(calls().size(), example.attempts) << example.error.message;
        EXPECT_EQ(meetings->statusMessage.get(), example.error.message);
        EXPECT_TRUE(meetings->answers.get().empty());
        EXPECT_TRUE(meetings->answering.get().empty());
    }
}

TEST_F(MeetingWriteUpsTest, StoppingAWriteUpEndsItBetweenPartsWithoutAnAnswer) {
    useRemoteMeetingModel(2048);
    const auto meetings = make(Kind::meetings);
    meetings->mode.set(AssistantMode::meetingNotes);
    showMeeting(*meetings, 40);
    meetings->writeMeetingOutput(Output::minutes,
                                 AssistantWorkspace::shown(AssistantMode::meetingNotes));
    ASSERT_EQ(calls().size(), 1u);
    meetings->stopGenerating();
    settle();

    EXPECT_EQ(calls().size(), 1u) << "no part after the stop";
    EXPECT_TRUE(meetings->answers.get().empty());
    EXPECT_TRUE(meetings->answering.get().empty());
    EXPECT_EQ(meetings->statusMessage.get(), std::nullopt);
}

TEST_F(MeetingWriteUpsTest, AWriteUpWithoutAnEngineSaysSo) {
    makeEngine = [](std::string_view, Duration) { return std::shared_ptr<TextPolishEngine>(); };
    for (const Output output : {Output::notes, Output::transcript}) {
        const auto meetings = make(Kind::meetings);
        meetings->setNotesFormat(AssistantNotesFormat::meeting);
        showMeeting(*meetings, 3);
        writeUp(*meetings, output);
        settle();
        EXPECT_EQ(meetings->statusMessage.get(),
                  polishEngineError(PolishEngineError::notConfigured).message)
            << rawValue(output);
        EXPECT_TRUE(meetings->answers.get().empty());
        EXPECT_TRUE(meetings->answering.get().empty());
    }
}

// ---- Over the OpenAI-compatible engine on loopback.

std::string partsChoiceReply(const std::string& content) {
    return nlohmann::json{{"choices", {{{"message", {{"content", content}}}}}}}.dump();
}

class RemoteMeetingWriteUpsTest : public testing::AssistantCoordinatorFixture {
protected:
    RemoteMeetingWriteUpsTest() {
        model.name = "qwen";
        model.host = "127.0.0.1";
        model.port = server.port();
        model.contextWindow = 4096;
        saveRemoteModel(settings, model);
        settings.assistantMeetingEngineID.set("remote:" + model.id.toString());
        services.transport = [this](const HttpRequest& request, const CancellationToken& token) {
            return client.perform(request, token);
        };
        services.worker = &worker;
        services.mainQueue = &mainQueue;
        services.secrets = &secrets;
        makeEngine = [this](std::string_view engineID, Duration timeout) {
            const auto found =
                remoteModel(settings, *PolishEngineChoice::fromID(engineID).remoteID);
            return openAICompatibleEngineMaker(services)(*found, timeout);
        };
        server.server().Post("/v1/chat/completions", [this](const httplib::Request& request,
                                                            httplib::Response& response) {
            std::lock_guard lock(mutex);
            userMessages.push_back(
                nlohmann::json::parse(request.body)["messages"][1]["content"].get<std::string>());
            const bool reject = userMessages.size() == 1;
            response.status = reject ? 400 : 200;
            response.set_content(
                reject
                    ? R"({"error":{"message":"This model's maximum context length is 3000 tokens"}})"
                    : partsChoiceReply("section " + std::to_string(userMessages.size() - 1)),
                "application/json");
        });
    }

    // Runs the main queue (on real time, the server being real) until the meeting mode is free.
    void waitForWriteUp(AssistantCoordinator& meetings) {
        const auto deadline = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
        while (meetings.answering.get().contains(AssistantMode::meetingNotes) &&
               std::chrono::steady_clock::now() < deadline) {
            if (mainQueue.runPending() == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_FALSE(meetings.answering.get().contains(AssistantMode::meetingNotes));
    }

    testing::LoopbackHttpServer server;
    HttpClient client{"test.remote-write-up-http"};
    SerialQueue worker{"test.remote-write-up"};
    platform::SecretStoreSim secrets;
    OpenAICompatibleServices services;
    RemoteModel model;
    testing::LogCapture log;
    std::mutex mutex;
    std::vector<std::string> userMessages;
};

TEST_F(RemoteMeetingWriteUpsTest, ARejectedMinutesRunIsReadAgainInSmallerPartsAndTheWindowKept) {
    const auto meetings = make(Kind::meetings);
    meetings->utterances.set(meetingLines(60, mainQueue.now()));

    meetings->writeMeetingOutput(Output::minutes,
                                 AssistantWorkspace::shown(AssistantMode::meetingNotes));
    waitForWriteUp(*meetings);

    std::lock_guard lock(mutex);
    ASSERT_GE(userMessages.size(), 3u) << "the rejected part, then two parts or more";
    EXPECT_EQ(remoteModel(settings, model.id)->contextWindow, 3000);
    EXPECT_NE(userMessages[1].find("Line 0 of"), std::string::npos) << "from the first part again";
    EXPECT_NE(userMessages.back().find("Line 59 of"), std::string::npos);
    for (std::size_t index = 1; index < userMessages.size(); ++index)
        EXPECT_LT(estimatedTokenCount(userMessages[index]), estimatedTokenCount(userMessages[0]));

    std::string joined;
    for (std::size_t part = 1; part < userMessages.size(); ++part)
        joined += (part > 1 ? "\n\n" : "") + ("section " + std::to_string(part));
    ASSERT_EQ(meetings->answers.get().size(), 1u);
    EXPECT_EQ(meetings->answers.get()[0].text, joined);
    EXPECT_EQ(meetings->answers.get()[0].meetingOutput, Output::minutes);

    std::vector<std::string> coordinatorLines;
    for (const auto& line : log.lines()) {
        if (line.category == "AssistantCoordinator")
            coordinatorLines.push_back(line.message);
    }
    EXPECT_EQ(coordinatorLines, std::vector<std::string>{
                                    "qwen rejected the prompt; context window corrected to 3000"});
    const auto messages = log.messages();
    EXPECT_NE(
        std::find(messages.begin(), messages.end(),
                  "Assistant minutes part 1 failed (qwen, " + contextOverflowError(3000).code +
                      "): <private>"),
        messages.end());
    std::vector<std::string> expectedLabels{"minutes part 1"};
    for (std::size_t part = 1; part < userMessages.size(); ++part)
        expectedLabels.push_back("minutes part " + std::to_string(part));
    EXPECT_EQ(testing::runLabels(log), expectedLabels);
}

}  // namespace
}  // namespace korvane
