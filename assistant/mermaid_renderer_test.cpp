#include "assistant/mermaid_renderer.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/manual_scheduler.h"
#include "platform/sim/mermaid_drawer_sim.h"

namespace korvane {
namespace {

class MermaidRendererTest : public ::testing::Test {
protected:
    MermaidRequest request(std::string source, int width = 0) {
        return {std::move(source), MermaidAppearance::dark, 13, width};
    }
    // The outcome render() answers, after the main queue has run.
    std::optional<MermaidOutcome> rendered(const MermaidRequest& r) {
        std::optional<MermaidOutcome> answer;
        renderer.render(r, [&](const MermaidOutcome& outcome) { answer = outcome; });
        EXPECT_FALSE(answer) << "answered inside render()";
        mainQueue.runPending();
        return answer;
    }

    ManualScheduler mainQueue;
    platform::MermaidDrawerSim drawer{mainQueue};
    MermaidRenderer renderer{drawer, mainQueue, {.entries = 3, .bytes = 1u << 20}};
};

TEST_F(MermaidRendererTest, DrawsOnceAndAnswersLaterAskersFromItsMemoryCache) {
    const MermaidRequest flowchart = request("flowchart TD\n  A --> B");
    EXPECT_FALSE(renderer.cachedOutcome(flowchart));

    const auto first = rendered(flowchart);
    ASSERT_TRUE(first);
    const auto* picture = std::get_if<MermaidPicture>(&*first);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->size, (Size{240, 64}));
    EXPECT_EQ(renderer.cachedOutcome(flowchart), first);
    EXPECT_EQ(rendered(flowchart), first);
    EXPECT_EQ(drawer.drawsForTest(), 1u);

    // Any field of the request makes another drawing.
    MermaidRequest light = flowchart;
    light.appearance = MermaidAppearance::light;
    EXPECT_FALSE(renderer.cachedOutcome(light));
    ASSERT_TRUE(rendered(light));
    EXPECT_EQ(drawer.drawsForTest(), 2u);
}

TEST_F(MermaidRendererTest, CallersOfADrawingUnderWayShareIt) {
    drawer.holding = true;
    const MermaidRequest gantt = request("gantt\n  title Plan", 680);
    std::vector<MermaidOutcome> answers;
    for (int i = 0; i < 3; ++i)
        renderer.render(gantt, [&](const MermaidOutcome& outcome) { answers.push_back(outcome); });
    mainQueue.runPending();
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(renderer.cachedOutcome(gantt)) << "nothing is cached before it is drawn";

    drawer.releaseHeld();
    mainQueue.runPending();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0], answers[2]);
    EXPECT_EQ(std::get<MermaidPicture>(answers[0]).size.width, 680);
    EXPECT_EQ(drawer.drawsForTest(), 1u);
    EXPECT_EQ(renderer.drawingsStarted(), 1u);
}

TEST_F(MermaidRendererTest, FailuresAreOutcomesAndAreKeptLikePictures) {
    const MermaidRequest broken = request("not a diagram");
    const auto outcome = rendered(broken);
    ASSERT_TRUE(outcome);
    const auto* failure = std::get_if<MermaidFailure>(&*outcome);
    ASSERT_NE(failure, nullptr);
    EXPECT_NE(failure->message.find("Parse error"), std::string::npos);
    EXPECT_EQ(renderer.cachedOutcome(broken), outcome);
    EXPECT_EQ(drawer.drawsForTest(), 1u);
}

TEST_F(MermaidRendererTest, LeastRecentlyUsedOutcomesLeaveTheCacheFirst) {
    const MermaidRequest a = request("graph LR\n  A"), b = request("graph LR\n  B"),
                         c = request("graph LR\n  C"), d = request("graph LR\n  D");
    for (const auto* r : {&a, &b, &c})
        ASSERT_TRUE(rendered(*r));
    ASSERT_TRUE(renderer.cachedOutcome(a));  // a is now the most recent
    ASSERT_TRUE(rendered(d));
    EXPECT_TRUE(renderer.cachedOutcome(a));
    EXPECT_FALSE(renderer.cachedOutcome(b)) << "the least recently used of four in three places";
    EXPECT_TRUE(renderer.cachedOutcome(c));
    EXPECT_TRUE(renderer.cachedOutcome(d));
}

TEST(MermaidRendererLifetimeTest, AnswersOwedWhenTheRendererGoesAreDropped) {
    ManualScheduler mainQueue;
    platform::MermaidDrawerSim drawer{mainQueue};
    drawer.holding = true;
    bool answered = false;
    {
        MermaidRenderer renderer(drawer, mainQueue);
        renderer.render({"graph LR", MermaidAppearance::light, 13, 0},
                        [&](const MermaidOutcome&) { answered = true; });
    }
    drawer.releaseHeld();
    mainQueue.runPending();
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace korvane
