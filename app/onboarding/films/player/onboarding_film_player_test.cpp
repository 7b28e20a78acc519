#include "app/onboarding/films/player/onboarding_film_player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "core/scheduling/manual_scheduler.h"

namespace korvane::app {
namespace {

using namespace std::chrono_literals;

// A player over a manual main queue, recording every (demo, beat) it shows.
class OnboardingFilmPlayerTest : public ::testing::Test {
protected:
    std::unique_ptr<OnboardingFilmPlayer> makePlayer(std::vector<OnboardingDemo> demos,
                                                     bool still = false) {
        auto player = std::make_unique<OnboardingFilmPlayer>(
            OnboardingFilmPlayerEnvironment{
                .mainQueue = queue,
                .features = [this] { return features; },
                .keys = [](OnboardingDemo) { return std::nullopt; },
                .still = still,
            },
            std::move(demos));
        QObject::connect(
            player.get(), &OnboardingFilmPlayer::changed, [this, shown = player.get()] {
                const std::pair<std::string, int> now{shown->demoId().toStdString(), shown->beat()};
                if (seen.empty() || seen.back() != now)
                    seen.push_back(now);
            });
        return player;
    }

    ManualScheduler queue;
    IslandFeatures features{.weather = true, .recognizeSong = false};
    std::vector<std::pair<std::string, int>> seen;
};

TEST_F(OnboardingFilmPlayerTest, StepsEachFilmOnItsTimetableAndCyclesThroughTheList) {
    auto player = makePlayer({OnboardingDemo::dictate, OnboardingDemo::translate});
    player->start();
    EXPECT_EQ(player->beat(), 0);
    // Dictate holds 1.1, 2.4, 0.9 and 2.8 s; a beat never comes early.
    queue.advanceBy(1099ms);
    EXPECT_EQ(player->beat(), 0);
    queue.advanceBy(1ms);
    EXPECT_EQ(player->beat(), 1);
    queue.advanceBy(2400ms + 900ms + 2800ms);
    EXPECT_EQ(player->selection(), OnboardingDemo::translate);
    EXPECT_EQ(player->beat(), 0);
    queue.advanceBy(7200ms);
    EXPECT_EQ(player->selection(), OnboardingDemo::dictate);
    const std::vector<std::pair<std::string, int>> expected = {
        {"dictate", 0},   {"dictate", 1},   {"dictate", 2},   {"dictate", 3}, {"translate", 0},
        {"translate", 1}, {"translate", 2}, {"translate", 3}, {"dictate", 0},
    };
    EXPECT_EQ(seen, expected);
}

TEST_F(OnboardingFilmPlayerTest, AListOfOneDemoReplaysItWithoutChangingTheSelection) {
    auto player = makePlayer({OnboardingDemo::notes});
    player->start();
    queue.advanceBy(2400ms + 3400ms);
    EXPECT_EQ(player->selection(), OnboardingDemo::notes);
    EXPECT_EQ(player->pass(), 1);
    EXPECT_EQ(player->beat(), 0);
}

TEST_F(OnboardingFilmPlayerTest, AChosenDemoCancelsThePendingBeatAndStartsFromItsFirst) {
    auto player = makePlayer({OnboardingDemo::correct, OnboardingDemo::edit});
    player->start();
    queue.advanceBy(1500ms);
    ASSERT_EQ(player->beat(), 1);
    player->select(QStringLiteral("edit"));
    EXPECT_EQ(player->beat(), 0);
    // The correct film's next beat (due at 2.5 s) never shows; edit moves on at 1.3 s.
    queue.advanceBy(1299ms);
    EXPECT_EQ(player->selection(), OnboardingDemo::edit);
    EXPECT_EQ(player->beat(), 0);
    queue.advanceBy(1ms);
    EXPECT_EQ(player->beat(), 1);
    // Unknown ids and the demo shown change nothing.
    player->select(QStringLiteral("edit"));
    player->select(QStringLiteral("Edit"));
    EXPECT_EQ(player->beat(), 1);
}

TEST_F(OnboardingFilmPlayerTest, AChangeOfDemoKeepsTheFilmItLeftAtTheFrameItShowed) {
    auto player = makePlayer({OnboardingDemo::correct, OnboardingDemo::edit});
    int outgoingChanges = 0;
    QObject::connect(player.get(), &OnboardingFilmPlayer::outgoingChanged,
                     [&outgoingChanges] { ++outgoingChanges; });
    player->start();
    EXPECT_EQ(player->outgoingDemoId(), QString());
    queue.advanceBy(1500ms);
    const OnboardingFilmFrame correctAtBeat1 = player->frame();
    // A click mid-film: the correct film fades out from the beat it had reached.
    player->select(QStringLiteral("edit"));
    EXPECT_EQ(player->outgoingDemoId(), QStringLiteral("correct"));
    EXPECT_EQ(player->outgoingFrame(), correctAtBeat1);
    EXPECT_NE(player->outgoingFrame(), player->frame());
    // At the end of a film the player moves on: edit leaves at its last beat.
    queue.advanceBy(1300ms + 2300ms + 1000ms);
    const OnboardingFilmFrame editAtItsLast = player->frame();
    queue.advanceBy(2800ms);
    ASSERT_EQ(player->selection(), OnboardingDemo::correct);
    EXPECT_EQ(player->outgoingDemoId(), QStringLiteral("edit"));
    EXPECT_EQ(player->outgoingFrame(), editAtItsLast);
    EXPECT_EQ(outgoingChanges, 2);

    // A replay of the only demo keeps nothing to fade out.
    auto notes = makePlayer({OnboardingDemo::notes});
    notes->start();
    queue.advanceBy(2400ms + 3400ms);
    ASSERT_EQ(notes->pass(), 1);
    EXPECT_EQ(notes->outgoingDemoId(), QString());
}

TEST_F(OnboardingFilmPlayerTest, ADemoOutsideTheListPlaysOnceAndRestsOnItsLastBeat) {
    auto player = makePlayer({OnboardingDemo::dictate});
    player->start();
    player->select(QStringLiteral("ask"));
    queue.advanceBy(10s);
    EXPECT_EQ(player->selection(), OnboardingDemo::ask);
    EXPECT_EQ(player->beat(), 3);
    EXPECT_EQ(queue.pendingTimerCount(), 0u);
}

TEST_F(OnboardingFilmPlayerTest, AStillPlayerShowsTheStillBeatAndSchedulesNothing) {
    auto island = makePlayer({OnboardingDemo::island}, true);
    island->start();
    EXPECT_EQ(island->beat(), 2);
    auto dictate = makePlayer({OnboardingDemo::dictate, OnboardingDemo::translate}, true);
    dictate->start();
    EXPECT_EQ(dictate->beat(), 3);
    EXPECT_EQ(queue.pendingTimerCount(), 0u);
    queue.advanceBy(60s);
    EXPECT_EQ(dictate->selection(), OnboardingDemo::dictate);
}

TEST_F(OnboardingFilmPlayerTest, StoppingCancelsThePendingBeatAndAStartBeginsAfresh) {
    auto player = makePlayer({OnboardingDemo::dictate, OnboardingDemo::translate});
    player->start();
    queue.advanceBy(7200ms + 1100ms);
    ASSERT_EQ(player->selection(), OnboardingDemo::translate);
    player->stop();
    EXPECT_EQ(queue.pendingTimerCount(), 0u);
    player->start();
    // The selection is kept; the film starts from its first beat.
    EXPECT_EQ(player->selection(), OnboardingDemo::translate);
    EXPECT_EQ(player->beat(), 0);
}

TEST_F(OnboardingFilmPlayerTest, TheIslandFilmHoldsOneBeatPerTourStop) {
    EXPECT_EQ(onboardingDemoBeats(OnboardingDemo::island, {.weather = true}).size(), 12u);
    EXPECT_EQ(onboardingDemoBeats(OnboardingDemo::island, {.weather = false}).size(), 11u);
    features.weather = false;
    auto player = makePlayer({OnboardingDemo::island});
    player->start();
    queue.advanceBy(11350ms - 1ms);
    EXPECT_EQ(player->beat(), 10);
    queue.advanceBy(1ms);
    EXPECT_EQ(player->pass(), 1);
}

}  // namespace
}  // namespace korvane::app
