#include "dictation/indicator/dictation_indicator.h"

#include <gtest/gtest.h>

#include "core/scheduling/manual_scheduler.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using PhaseKind = DictationIndicator::Phase::Kind;

class DictationIndicatorTest : public ::testing::Test {
protected:
    DictationIndicatorTest() {
        phases = indicator.phase.subscribe(
            [this](const DictationIndicator::Phase& phase) { seen.push_back(phase.kind); });
    }
    void observe() { indicator.observe(lastTranscription, statusMessage, notifications); }
    void carryMessages() {
        indicator.ridudCarries.set(true);
        indicator.postMessage = [this](const std::string& text, IslandNoticeTint tint) {
            shown.emplace_back(text, tint);
            return islandTakes;
        };
    }

    ManualScheduler mainQueue;
    DictationIndicator indicator{mainQueue};
    Observable<std::optional<std::string>> lastTranscription;
    Observable<std::optional<std::string>> statusMessage;
    NotificationCenter notifications;
    Subscription phases;
    std::vector<PhaseKind> seen;
    std::vector<std::pair<std::string, IslandNoticeTint>> shown;
    bool islandTakes = true;
};

TEST_F(DictationIndicatorTest, RecordingStartsNowWithItsStyleAndFinishesAtOnce) {
    HUDStyle translating;
    translating.translating = true;
    mainQueue.advanceBy(5s);
    indicator.showRecording(translating);
    EXPECT_EQ(indicator.phase.get(), DictationIndicator::Phase::recording(mainQueue.now()));
    EXPECT_EQ(indicator.style.get(), translating);

    observe();
    lastTranscription.assign("text");  // a result while recording is never shown as success
    indicator.finish();
    EXPECT_EQ(indicator.phase.get().kind, PhaseKind::idle);
    mainQueue.advanceBy(2s);
    EXPECT_EQ(seen, (std::vector<PhaseKind>{PhaseKind::recording, PhaseKind::idle}));
}

TEST_F(DictationIndicatorTest, ProcessingEndsInSuccessOnlyWithAResultByTheNextTurn) {
    observe();
    indicator.showProcessing();
    indicator.finish();
    EXPECT_EQ(indicator.phase.get().kind, PhaseKind::processing) << "never inside the call";
    mainQueue.runPending();
    EXPECT_EQ(indicator.phase.get().kind, PhaseKind::idle);

    indicator.showProcessing();
    indicator.finish();
    lastTranscription.assign("same turn");  // still counts
    mainQueue.runPending();
    EXPECT_EQ(indicator.phase.get().kind, PhaseKind::succeeded);
    mainQueue.advanceBy(899ms);
    EXPECT_EQ(indicator.phase.get().kind, PhaseKind::succeeded);
    mainQueue.advanceBy(1ms);
    EXPECT_EQ(indicator.phase.get().kind, PhaseKind::idle);

    // A selection action's notification is a result too.
    indicator.showProcessing();
    notifications.post("korvane.didTranslateSelection");
    indicator.finish();
    mainQueue.runPending();
    EXPECT_EQ(indicator.phase.get().kind, PhaseKind::succeeded);
}

TEST_F(DictationIndicatorTest, ANewerRequestVoidsTheDeferredSteps) {
    observe();
    indicator.showProcessing();
    lastTranscription.assign("a");
    indicator.finish();
    mainQueue.runPending();
    ASSERT_EQ(indicator.phase.get().kind, PhaseKind::succeeded);
    indicator.showRecording({});
    mainQueue.advanceBy(2s);
    EXPECT_EQ(indicator.phase.get().kind, PhaseKind::recording) << "the return to idle is void";

    // Two finishes while processing: only the second one's step acts.
    indicator.showProcessing();
    lastTranscription.assign("b");
    indicator.finish();
    const auto first = indicator.generation();
    indicator.finish();
    EXPECT_EQ(indicator.generation(), first + 1);
    seen.clear();
    mainQueue.runPending();
    EXPECT_EQ(seen, (std::vector<PhaseKind>{PhaseKind::succeeded}));
}

TEST_F(DictationIndicatorTest, MessagesGoToTheIslandOnceWithinOneAndAHalfSeconds) {
    EXPECT_FALSE(indicator.post("Saved", IslandNoticeTint::plain)) << "island does not carry";
    indicator.ridudCarries.set(true);
    EXPECT_FALSE(indicator.post("Saved", IslandNoticeTint::plain)) << "no handler installed";
    carryMessages();

    EXPECT_TRUE(indicator.post("Saved", IslandNoticeTint::cleanup));
    mainQueue.advanceBy(1499ms);
    EXPECT_TRUE(indicator.post("Saved", IslandNoticeTint::cleanup));
    EXPECT_EQ(shown.size(), 1u);
    mainQueue.advanceBy(1ms);
    islandTakes = false;
    EXPECT_FALSE(indicator.post("Saved", IslandNoticeTint::cleanup));
    EXPECT_EQ(shown.size(), 2u);

    // With the island not carrying, nothing is remembered either.
    indicator.ridudCarries.set(false);
    EXPECT_FALSE(indicator.post("Other", IslandNoticeTint::plain));
    indicator.ridudCarries.set(true);
    islandTakes = true;
    EXPECT_TRUE(indicator.post("Other", IslandNoticeTint::plain));
    EXPECT_EQ(shown.back(), (std::pair<std::string, IslandNoticeTint>{"Other", IslandNoticeTint::plain}));
}

TEST_F(DictationIndicatorTest, StatusMessagesAreOfferedOnTheMainQueueFromTheCurrentOneOn) {
    carryMessages();
    statusMessage.set("Loading model");
    observe();
    observe();  // a second call changes nothing
    EXPECT_TRUE(shown.empty()) << "delivered on the main queue";
    mainQueue.runPending();
    statusMessage.set(std::nullopt);
    statusMessage.set("No speech detected.");
    mainQueue.runPending();
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, IslandNoticeTint>>{
                         {"Loading model", IslandNoticeTint::plain},
                         {"No speech detected.", IslandNoticeTint::plain}}));
}

TEST(HudStyleTest, TheFirstFlagInOrderDecidesTheTints) {
    HUDStyle style;
    EXPECT_EQ(style.tint(), (HudColor{1, 1, 1}));
    EXPECT_EQ(style.messageTint(), IslandNoticeTint::failure);
    style.cleanup = true;
    EXPECT_EQ(style.tint(), (HudColor{0.55, 0.93, 0.66}));
    style.translating = true;
    EXPECT_EQ(style.tint(), (HudColor{0.8, 0.64, 1.0}));
    EXPECT_EQ(style.messageTint(), IslandNoticeTint::translation);
    style.reminding = true;
    EXPECT_EQ(style.tint(), (HudColor{0.3, 0.6, 1.0}));
    style.editing = true;
    EXPECT_EQ(style.tint(), (HudColor{1.0, 0.78, 0.45}));
    EXPECT_EQ(style.messageTint(), IslandNoticeTint::edit);
}

}  // namespace
}  // namespace korvane
