#include "assistant/services/notes_writing.h"

#include <gtest/gtest.h>

#include "assistant/prompts/meeting_write_up_prompts.h"
#include "assistant/testing/session_jobs_fixture.h"
#include "core/text/text_characters.h"
#include "dictation/polish/polish_engine_error.h"

namespace korvane {
namespace {

using korvane::testing::EngineCall;
using korvane::testing::ScriptedPolishEngine;
using Pass = std::pair<int, int>;

const std::string kRemoteChoice = "remote:6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8";

class NotesWritingTest : public ::testing::Test, public korvane::testing::SessionJobsFixture {
protected:
    NotesWritingTest() { settings.assistantMeetingEngineID.set(kRemoteChoice); }

    NotesRequest request(std::vector<std::string> parts, std::int64_t budget = 100000) {
        NotesRequest made;
        made.parts = std::move(parts);
        made.language = "German (Deutsch)";
        made.setup.role = "Host";
        made.format = AssistantNotesFormat::lecture;
        made.date = mainQueue.now();
        made.budget = budget;
        made.progress = [this](int pass, int passes) { passes_.emplace_back(pass, passes); };
        return made;
    }

    Result<std::string> write(NotesRequest made) {
        std::optional<Result<std::string>> result;
        writeNotes(environment, std::move(made), [&](Result<std::string> r) { result = std::move(r); });
        settle();
        EXPECT_TRUE(result.has_value()) << "the job answers once its engine runs have";
        return result.value_or(fail("unanswered", ""));
    }

    // The merge prompt of this test's requests.
    std::string mergePrompt(const NotesRequest& made, bool screenshot) const {
        return notesMergePrompt(made.format, made.language, made.setup, made.date, screenshot);
    }

    std::vector<Pass> passes_;
};

TEST_F(NotesWritingTest, OnePartIsOnePassWithThePicturesAndNoProgress) {
    NotesRequest made = request({"You: hello"});
    made.images = {{"png-bytes", "image/png"}};
    script = ScriptedPolishEngine::answering("The notes");

    EXPECT_EQ(*write(made), "The notes");
    EXPECT_EQ(labels(), std::vector<std::string>{"notes"});
    EXPECT_EQ(calls(), (std::vector<EngineCall>{
                           {"complete", "You: hello",
                            notesPrompt(made.format, made.language, made.setup, made.date, true),
                            1}}));
    EXPECT_TRUE(passes_.empty());
    EXPECT_EQ(madeEngines, std::vector<std::string>{kRemoteChoice});
    EXPECT_EQ(timeouts, std::vector<Duration>{std::chrono::seconds(90)});

    // No part at all: one pass over an empty input.
    log.clear();
    calls().clear();
    EXPECT_TRUE(write(request({})).ok());
    EXPECT_EQ(labels(), std::vector<std::string>{"notes"});
    EXPECT_EQ(calls().at(0).text, "");
}

TEST_F(NotesWritingTest, PartsAreWrittenInOrderThenMergedOnceWhenTheyFit) {
    const NotesRequest made = request({"P1", "P2", "P3"});
    script = [](const EngineCall& call) -> Result<std::string> { return "notes of " + call.text; };

    EXPECT_EQ(*write(made), "notes of ## Part 1 of 3\nnotes of P1\n\n## Part 2 of 3\nnotes of P2\n\n"
                            "## Part 3 of 3\nnotes of P3");
    EXPECT_EQ(passes_, (std::vector<Pass>{{0, 4}, {1, 4}, {2, 4}, {3, 4}}));
    EXPECT_EQ(labels(), (std::vector<std::string>{"part 1", "part 2", "part 3", "merge"}));
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(calls().at(k - 1).system,
                  notesPartPrompt(k, 3, made.format, made.language, made.setup, made.date));
    }
    EXPECT_EQ(calls().at(3).system, mergePrompt(made, false));
    EXPECT_EQ(madeEngines.size(), 1U) << "one engine serves every pass";
}

TEST_F(NotesWritingTest, NotesTooLongForOneBatchAreMergedInAtMostTwoRoundsThenCutToTheirEnd) {
    // Each part's notes (15 + 40 characters) and each merge's reply (60) fit the budget of 100
    // only alone, so both merge rounds run over four batches and the final merge gets the end.
    NotesRequest made = request({"P1", "P2", "P3", "P4"}, 100);
    made.images = {{"png-bytes", "image/png"}};
    int merges = 0;
    script = [&](const EngineCall& call) -> Result<std::string> {
        if (call.system == mergePrompt(made, false))
            return std::to_string(++merges % 10) + std::string(59, 'm');
        return std::string(40, 'p');
    };

    ASSERT_TRUE(write(made).ok());
    const std::vector<std::string> expectedLabels = {"part 1", "part 2", "part 3", "part 4",
                                                     "merge",  "merge",  "merge",  "merge",
                                                     "merge",  "merge",  "merge",  "merge",
                                                     "merge"};
    EXPECT_EQ(labels(), expectedLabels);
    // The first round merges the part notes one by one, headings and all.
    EXPECT_EQ(calls().at(4).text, "## Part 1 of 4\n" + std::string(40, 'p'));
    EXPECT_EQ(calls().at(8).text, "1" + std::string(59, 'm'));
    // The second round's replies (merges 5 to 8) joined, of which the last 100 characters go.
    const std::string secondRound = "5" + std::string(59, 'm') + "\n\n6" + std::string(59, 'm') +
                                    "\n\n7" + std::string(59, 'm') + "\n\n8" + std::string(59, 'm');
    const EngineCall& lastMerge = calls().back();
    EXPECT_EQ(lastMerge.text, secondRound.substr(secondRound.size() - 100));
    EXPECT_EQ(lastMerge.system, mergePrompt(made, true));
    EXPECT_EQ(lastMerge.images, 1U);
    for (std::size_t i = 0; i + 1 < calls().size(); ++i)
        EXPECT_EQ(calls()[i].images, 0U) << "only the final merge sees the pictures";
}

TEST_F(NotesWritingTest, TheFirstFailingPassEndsTheJobWithItsError) {
    const Error refused = contextOverflowError(8000);
    script = [&](const EngineCall& call) -> Result<std::string> {
        if (call.text == "P2")
            return fail(refused);
        return std::string("notes");
    };
    const Result<std::string> result = write(request({"P1", "P2", "P3"}));
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error(), refused);
    EXPECT_EQ(labels(), (std::vector<std::string>{"part 1", "part 2"}));
}

TEST_F(NotesWritingTest, CancellationIsSeenBeforeTheNextPartOrBatch) {
    CancellationSource source;
    NotesRequest made = request({"P1", "P2", "P3"});
    made.cancellation = source.token();
    // Cancelled while part 2 is asked: part 2 still answers, part 3 is never asked.
    made.progress = [&](int pass, int) {
        if (pass == 1)
            source.cancel();
    };
    const Result<std::string> result = write(made);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().code, kNotesCancelledCode);
    EXPECT_EQ(labels(), (std::vector<std::string>{"part 1", "part 2"}));

    // A single pass is not checked: it runs whatever the token says.
    log.clear();
    NotesRequest single = request({"P1"});
    single.cancellation = source.token();
    EXPECT_TRUE(write(single).ok());
    EXPECT_EQ(labels(), std::vector<std::string>{"notes"});
}

TEST_F(NotesWritingTest, AnEngineBlindToPicturesFailsOnlyWhereThePicturesGo) {
    NotesRequest made = request({"P1", "P2"});
    made.images = {{"png-bytes", "image/png"}};
    script = [](const EngineCall& call) -> Result<std::string> {
        if (call.images > 0)
            return fail(polishEngineError(PolishEngineError::imagesUnsupported));
        return std::string("notes");
    };
    const Result<std::string> result = write(made);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(polishEngineErrorCase(result.error()), PolishEngineError::imagesUnsupported);
    EXPECT_EQ(labels(), (std::vector<std::string>{"part 1", "part 2", "merge"}));
}

TEST(PackNotesTest, GathersTextsIntoBatchesThatFitTheBudget) {
    const std::string forty(40, 'x');
    const auto batches = packNotes({forty, forty, forty}, 100);
    ASSERT_EQ(batches.size(), 2U);
    EXPECT_EQ(batches[0], forty + "\n\n" + forty);
    EXPECT_EQ(characterCount(batches[0]), 82U);
    EXPECT_EQ(batches[1], forty);

    // A text over the budget stands alone, uncut; exactly the budget still fits.
    const std::string tooLong(150, 'y');
    EXPECT_EQ(packNotes({"a", tooLong, "b"}, 100), (std::vector<std::string>{"a", tooLong, "b"}));
    EXPECT_EQ(packNotes({std::string(49, 'a'), std::string(49, 'b')}, 100).size(), 1U);
    EXPECT_EQ(packNotes({std::string(49, 'a'), std::string(50, 'b')}, 100).size(), 2U);
    // Characters a user sees: two code points of an accented letter count once.
    std::string accented;
    for (int i = 0; i < 49; ++i)
        accented += "e\u0301";
    EXPECT_EQ(packNotes({accented, accented}, 100).size(), 1U);
    EXPECT_TRUE(packNotes({}, 100).empty());
}

}  // namespace
}  // namespace korvane
