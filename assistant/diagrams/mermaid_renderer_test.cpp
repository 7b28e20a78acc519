#include "assistant/diagrams/mermaid_renderer.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/temp_folder.h"
#include "platform/sim/media/mermaid_drawer_sim.h"
#include "platform/sim/media/picture_codec_sim.h"

namespace korvane {
namespace {
namespace fs = std::filesystem;

class MermaidRendererTest : public ::testing::Test {
protected:
    MermaidRequest request(std::string source, int width = 0) {
        return {std::move(source), MermaidAppearance::dark, 13, width};
    }
    // The outcome outcome() answers, after the main queue has run.
    std::optional<MermaidOutcome> rendered(const MermaidRequest& r) {
        std::optional<MermaidOutcome> answer;
        renderer.outcome(r, [&](const MermaidOutcome& outcome) { answer = outcome; });
        EXPECT_FALSE(answer) << "answered inside outcome()";
        mainQueue.runPending();
        return answer;
    }

    ManualScheduler mainQueue;
    platform::MermaidDrawerSim drawer{mainQueue};
    // Three pictures of 240 x 64 points weigh 737,325 (each 4 x 480 x 128 plus a 15-byte PNG).
    MermaidRenderer renderer{drawer, mainQueue, {.weight = 800'000}};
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
        renderer.outcome(gantt, [&](const MermaidOutcome& outcome) { answers.push_back(outcome); });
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

TEST_F(MermaidRendererTest, AFailureOfThePageIsAnsweredButNotKept) {
    const MermaidRequest flowchart = request("flowchart TD\n  A --> B");
    drawer.failures.push_back({"Drawing the diagram took too long.", false});
    const auto timedOut = rendered(flowchart);
    ASSERT_TRUE(timedOut);
    EXPECT_EQ(*timedOut, MermaidOutcome(MermaidFailure{"Drawing the diagram took too long."}));
    EXPECT_FALSE(renderer.cachedOutcome(flowchart));

    const auto drawn = rendered(flowchart);
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(std::holds_alternative<MermaidPicture>(*drawn));
    EXPECT_EQ(drawer.drawsForTest(), 2u);
}

TEST(MermaidRendererMemoryTest, OnePictureHeavierThanTheLimitStaysUntilASecondComes) {
    ManualScheduler mainQueue;
    platform::MermaidDrawerSim drawer{mainQueue};
    MermaidRenderer renderer{drawer, mainQueue, {.weight = 100'000}};
    const MermaidRequest heavy{"graph LR\n  A", MermaidAppearance::dark, 13, 0};
    const MermaidRequest next{"graph LR\n  B", MermaidAppearance::dark, 13, 0};
    renderer.outcome(heavy, [](const MermaidOutcome&) {});
    mainQueue.runPending();
    EXPECT_TRUE(renderer.cachedOutcome(heavy));
    renderer.outcome(next, [](const MermaidOutcome&) {});
    mainQueue.runPending();
    EXPECT_FALSE(renderer.cachedOutcome(heavy));
    EXPECT_TRUE(renderer.cachedOutcome(next));
}

// Failures weigh nothing: however many there are, they never push a picture out.
TEST(MermaidRendererMemoryTest, FailuresWeighNothing) {
    ManualScheduler mainQueue;
    platform::MermaidDrawerSim drawer{mainQueue};
    MermaidRenderer renderer{drawer, mainQueue, {.weight = 250'000}};
    const MermaidRequest picture{"graph LR\n  A", MermaidAppearance::dark, 13, 0};
    renderer.outcome(picture, [](const MermaidOutcome&) {});
    for (int i = 0; i < 50; ++i)
        renderer.outcome({"no diagram " + std::to_string(i), MermaidAppearance::dark, 13, 0},
                         [](const MermaidOutcome&) {});
    mainQueue.runPending();
    EXPECT_TRUE(renderer.cachedOutcome(picture));
    EXPECT_TRUE(renderer.cachedOutcome({"no diagram 0", MermaidAppearance::dark, 13, 0}));
}

// The PDFs: kept with their drawing, else drawn alone; the 25th drops the oldest.
class MermaidRendererPdfTest : public MermaidRendererTest {
protected:
    std::optional<std::string> pdfOf(const MermaidRequest& r) {
        std::optional<std::optional<std::string>> answer;
        renderer.pdf(r, [&](const std::optional<std::string>& pdf) { answer = pdf; });
        EXPECT_FALSE(answer) << "answered inside pdf()";
        mainQueue.runPending();
        EXPECT_TRUE(answer);
        return answer.value_or(std::nullopt);
    }
};

TEST_F(MermaidRendererPdfTest, APictureBringsItsPdfAndAPdfAloneIsDrawnOnlyForPdf) {
    const MermaidRequest flowchart = request("flowchart TD\n  A --> B");
    ASSERT_TRUE(rendered(flowchart));
    EXPECT_EQ(pdfOf(flowchart), "sim-pdf 240x64");
    EXPECT_EQ(drawer.drawsForTest(), 1u) << "the picture's drawing made the PDF";

    const MermaidRequest gantt = request("gantt\n  title Plan", 680);
    std::vector<std::optional<std::string>> answers;
    for (int i = 0; i < 2; ++i)
        renderer.pdf(gantt, [&](const std::optional<std::string>& pdf) { answers.push_back(pdf); });
    mainQueue.runPending();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], "sim-pdf 680x64");
    EXPECT_EQ(answers[1], answers[0]);
    ASSERT_EQ(drawer.drawsForTest(), 2u) << "callers of a PDF under way share it";
    EXPECT_EQ(drawer.drawingsForTest().back().output, platform::MermaidOutput::pdf);
    EXPECT_FALSE(renderer.cachedOutcome(gantt)) << "a PDF alone keeps no picture";

    EXPECT_EQ(pdfOf(request("not a diagram")), std::nullopt);
}

TEST_F(MermaidRendererPdfTest, TheTwentyFifthPdfDropsTheOldest) {
    std::vector<MermaidRequest> requests;
    for (int i = 0; i < 25; ++i) {
        requests.push_back(request("graph LR\n  N" + std::to_string(i)));
        ASSERT_TRUE(pdfOf(requests.back()));
    }
    EXPECT_EQ(drawer.drawsForTest(), 25u);
    ASSERT_TRUE(pdfOf(requests[1]));
    EXPECT_EQ(drawer.drawsForTest(), 25u) << "the second is still kept";
    ASSERT_TRUE(pdfOf(requests[0]));
    EXPECT_EQ(drawer.drawsForTest(), 26u) << "the first was dropped and is drawn again";
}

// Drawings kept on disk show without drawing in a later run, PDF included, and go to disk only
// while the session history is kept.
class MermaidRendererDiskTest : public ::testing::Test {
protected:
    std::unique_ptr<MermaidRenderer> renderer() {
        return std::make_unique<MermaidRenderer>(
            drawer, mainQueue, MermaidRenderer::Limits{},
            MermaidRenderer::DiskStorage{cache, [this] { return keepsHistory; }, mainQueue, codec});
    }
    std::optional<MermaidOutcome> rendered(MermaidRenderer& r, const MermaidRequest& request) {
        std::optional<MermaidOutcome> answer;
        r.outcome(request, [&](const MermaidOutcome& outcome) { answer = outcome; });
        mainQueue.runPending();
        return answer;
    }
    std::size_t files() {
        std::error_code error;
        return fs::exists(cache.directory(), error)
                   ? std::distance(fs::directory_iterator(cache.directory()), {})
                   : 0;
    }

    testing::TempFolder root;
    MermaidDiagramCache cache{root.path() / "assistant-diagrams"};
    ManualScheduler mainQueue;
    platform::MermaidDrawerSim drawer{mainQueue};
    platform::PictureCodecSim codec;
    bool keepsHistory = true;
    const MermaidRequest flowchart{"flowchart TD\n  A --> B", MermaidAppearance::light, 15, 0};
    const MermaidRequest broken{"no diagram", MermaidAppearance::light, 15, 0};
};

TEST_F(MermaidRendererDiskTest, KeptDrawingsShowInALaterRunWithoutDrawing) {
    const auto picture = rendered(*renderer(), flowchart);
    const auto failure = rendered(*renderer(), broken);
    ASSERT_TRUE(picture && failure);
    EXPECT_EQ(files(), 2u);

    auto later = renderer();
    EXPECT_EQ(later->cachedOutcome(flowchart), picture);
    EXPECT_EQ(later->cachedOutcome(broken), failure);
    std::optional<std::optional<std::string>> pdf;
    later->pdf(flowchart, [&](const std::optional<std::string>& made) { pdf = made; });
    mainQueue.runPending();
    EXPECT_EQ(pdf, std::optional<std::string>("sim-pdf 240x64"));
    EXPECT_EQ(drawer.drawsForTest(), 2u) << "nothing was drawn again";

    // Another script fingerprint finds nothing.
    drawer.fingerprint = "fedcba9876543210";
    EXPECT_FALSE(renderer()->cachedOutcome(flowchart));
}

TEST_F(MermaidRendererDiskTest, WithoutSessionHistoryNothingIsWrittenButKeptEntriesAreRead) {
    ASSERT_TRUE(rendered(*renderer(), flowchart));
    keepsHistory = false;
    const MermaidRequest other{"graph LR\n  X", MermaidAppearance::dark, 13, 0};
    ASSERT_TRUE(rendered(*renderer(), other));
    ASSERT_TRUE(rendered(*renderer(), broken));
    EXPECT_EQ(files(), 1u);
    EXPECT_TRUE(renderer()->cachedOutcome(flowchart));
}

TEST_F(MermaidRendererDiskTest, APdfDrawnLaterJoinsTheDiskEntryOfItsPicture) {
    drawer.makesPdfs = false;
    ASSERT_TRUE(rendered(*renderer(), flowchart));
    auto first = renderer();
    ASSERT_TRUE(first->cachedOutcome(flowchart));
    drawer.makesPdfs = true;
    first->pdf(flowchart, [](const std::optional<std::string>&) {});
    mainQueue.runPending();
    EXPECT_EQ(drawer.drawsForTest(), 2u);

    std::optional<std::optional<std::string>> pdf;
    renderer()->pdf(flowchart, [&](const std::optional<std::string>& made) { pdf = made; });
    mainQueue.runPending();
    EXPECT_EQ(pdf, std::optional<std::string>("sim-pdf 240x64"));
    EXPECT_EQ(drawer.drawsForTest(), 2u);
}

// What is on disk is only trusted as far as it makes an outcome: a failure text wins over any
// picture, and a picture with no size or a PNG that makes no image is drawn again.
TEST_F(MermaidRendererDiskTest, DiskEntriesThatMakeNoOutcomeAreDrawnAgain) {
    const std::string png = platform::PictureCodecSim::picture({480, 128});
    const auto keys = [&](const MermaidRequest& request) {
        return MermaidDiagramCache::keys(request, drawer.scriptFingerprint());
    };
    const MermaidRequest failed{"graph LR\n  F", MermaidAppearance::dark, 13, 0};
    cache.store({240, 64, png, std::nullopt, std::string("Parse error")}, keys(failed));
    EXPECT_EQ(renderer()->cachedOutcome(failed), MermaidOutcome(MermaidFailure{"Parse error"}));

    const MermaidRequest unsized{"graph LR\n  U", MermaidAppearance::dark, 13, 0};
    const MermaidRequest unreadable{"graph LR\n  R", MermaidAppearance::dark, 13, 0};
    cache.store({0, 64, png, std::nullopt, std::nullopt}, keys(unsized));
    cache.store({240, 64, std::string("not a png"), std::nullopt, std::nullopt}, keys(unreadable));
    for (const MermaidRequest& request : {unsized, unreadable}) {
        auto fresh = renderer();
        EXPECT_FALSE(fresh->cachedOutcome(request)) << request.source;
        const auto drawn = rendered(*fresh, request);
        ASSERT_TRUE(drawn);
        EXPECT_TRUE(std::holds_alternative<MermaidPicture>(*drawn)) << request.source;
    }
    EXPECT_EQ(drawer.drawsForTest(), 2u);
    // The entries were replaced by the new drawings.
    EXPECT_TRUE(renderer()->cachedOutcome(unsized));
}

TEST(MermaidRendererLifetimeTest, AnswersOwedWhenTheRendererGoesAreDropped) {
    ManualScheduler mainQueue;
    platform::MermaidDrawerSim drawer{mainQueue};
    drawer.holding = true;
    bool answered = false;
    {
        MermaidRenderer renderer(drawer, mainQueue);
        renderer.outcome({"graph LR", MermaidAppearance::light, 13, 0},
                         [&](const MermaidOutcome&) { answered = true; });
    }
    drawer.releaseHeld();
    mainQueue.runPending();
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace korvane
