// Committing streamed text at punctuation, after a pause, at an utterance's end or on request.

#include "speech/asr/streaming/punctuation_commit_layer.h"

#include <gtest/gtest.h>

#include "core/scheduling/manual_scheduler.h"

namespace korvane::speech {
namespace {

using namespace std::chrono_literals;
using Kind = CommitReason::Kind;

class PunctuationCommitLayerTest : public ::testing::Test {
protected:
    std::unique_ptr<PunctuationCommitLayer> layer(bool commitOnTimeout = true) {
        auto made = std::make_unique<PunctuationCommitLayer>(
            scheduler_, 1.5s, std::set<std::string>{".", "?", "!"}, commitOnTimeout);
        made->setUpdateCallback(
            [this](const CommitLayerUpdate& update) { reported_.push_back(update); });
        return made;
    }

    ManualScheduler scheduler_;
    std::vector<CommitLayerUpdate> reported_;
};

TEST_F(PunctuationCommitLayerTest, TheLastMarkCommitsWithTheBlanksAfterIt) {
    const struct {
        const char* name;
        const char* text;
        const char* committed;
        const char* ghost;
        const char* mark;
    } cases[] = {
        {"two words stay ghost", "Hello there. How are", "Hello there. ", "How are", "."},
        {"a space is added after a final mark", "Done.", "Done. ", "", "."},
        {"the last mark decides", "One. Two? three", "One. Two? ", "three", "?"},
        {"the blank run is kept", "Stop.  \nnow", "Stop.  \n", "now", "."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto commit = layer();
        const auto update = commit->update(c.text);
        EXPECT_EQ(update.committedText, c.committed);
        EXPECT_EQ(update.ghostText, c.ghost);
        EXPECT_EQ(update.totalText, std::string(c.committed) + c.ghost);
        EXPECT_EQ(update.lastCommitReason, (CommitReason{Kind::punctuation, c.mark}));
        EXPECT_EQ(reported_.back(), update);
        // No debounce after a mark: the remainder waits for the next update.
        EXPECT_EQ(scheduler_.pendingTimerCount(), 0u);
    }
}

TEST_F(PunctuationCommitLayerTest, APauseCommitsTheGhostTextOnlyWhenAsked) {
    auto commit = layer();
    commit->update("First.");
    commit->update("second par");
    scheduler_.advanceBy(1s);
    const auto replaced = commit->update("second part");
    EXPECT_EQ(replaced.ghostText, "second part");
    EXPECT_FALSE(replaced.lastCommitReason);
    // The second update restarted the time-out: 1.5 s after the first passes quietly.
    scheduler_.advanceBy(1s);
    EXPECT_EQ(reported_.size(), 3u);
    scheduler_.advanceBy(500ms);
    ASSERT_EQ(reported_.size(), 4u);
    EXPECT_EQ(reported_.back().committedText, "First. second part");
    EXPECT_EQ(reported_.back().ghostText, "");
    EXPECT_EQ(reported_.back().lastCommitReason, (CommitReason{Kind::debounceTimeout, {}}));

    reported_.clear();
    auto quiet = layer(false);
    quiet->update("no mark here");
    scheduler_.advanceBy(10s);
    EXPECT_EQ(reported_.size(), 1u);
    EXPECT_EQ(quiet->ghostText(), "no mark here");
}

TEST_F(PunctuationCommitLayerTest, CommitsAndResetsCancelThePendingTimeOut) {
    auto commit = layer();
    commit->update("words");
    const auto ended = commit->endUtterance();
    EXPECT_EQ(ended.committedText, "words");
    EXPECT_EQ(ended.lastCommitReason, (CommitReason{Kind::endOfUtterance, {}}));
    // Nothing left to commit: the text stays and the reason is still given.
    const auto again = commit->commitNow();
    EXPECT_EQ(again.committedText, "words");
    EXPECT_EQ(again.lastCommitReason, (CommitReason{Kind::manualCommit, {}}));

    commit->update("more");
    commit->reset();
    EXPECT_EQ(reported_.back(), (CommitLayerUpdate{"", "", "", std::nullopt, scheduler_.now()}));
    const std::size_t reports = reported_.size();
    scheduler_.advanceBy(5s);
    EXPECT_EQ(reported_.size(), reports);

    // An empty text finds no mark, empties the ghost text and starts the time-out.
    commit->update("late");
    commit->update("");
    EXPECT_EQ(commit->ghostText(), "");
    EXPECT_EQ(scheduler_.pendingTimerCount(), 1u);
}

TEST_F(PunctuationCommitLayerTest, ATimerOutlivedByItsLayerDoesNothing) {
    auto commit = layer();
    commit->update("pending");
    commit.reset();
    scheduler_.advanceBy(5s);
    EXPECT_EQ(reported_.size(), 1u);
}

}  // namespace
}  // namespace korvane::speech
