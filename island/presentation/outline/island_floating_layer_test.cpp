#include "island/presentation/outline/island_floating_layer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/scheduling/manual_scheduler.h"

namespace korvane {
namespace {

// Views named by text stand in for the view side's anchors.
struct Views {
    std::map<std::string, Rect> bounds;

    IslandFloatingAnchor anchor(const std::string& name) const { return &bounds.at(name); }
    IslandFloatingMeasure measure(const std::vector<IslandFloating>& values) const {
        return IslandFloatingMeasure::make(
            values, [](IslandFloatingAnchor anchor) { return *static_cast<const Rect*>(anchor); });
    }
};

TEST(IslandFloatingLayerTest, MeasureTakesTheFirstPageAndEveryOutlineInOrder) {
    const Views views{{{"page", {10, 40, 300, 200}},
                       {"other page", {0, 0, 50, 50}},
                       {"bar", {100, 20, 120, 28}},
                       {"card", {200, 60, 200, 80}}}};
    int resolved = 0;
    const auto measure = IslandFloatingMeasure::make(
        {IslandFloating::outline(views.anchor("bar"), IslandFloatingShape::capsule()),
         IslandFloating::page(views.anchor("page")),
         IslandFloating::page(views.anchor("other page")),
         IslandFloating::outline(views.anchor("card"), IslandFloatingShape::roundedRectangle(14))},
        [&resolved](IslandFloatingAnchor anchor) {
            ++resolved;
            return *static_cast<const Rect*>(anchor);
        });

    EXPECT_EQ(measure.page, (Rect{10, 40, 300, 200}));
    ASSERT_EQ(measure.outlines.size(), 2u);
    EXPECT_EQ(measure.outlines[0],
              (IslandFloatingOutline{{100, 20, 120, 28}, IslandFloatingShape::capsule()}));
    EXPECT_EQ(measure.outlines[1].shape, IslandFloatingShape::roundedRectangle(14));
    EXPECT_EQ(resolved, 3) << "a second page value is never resolved";
    EXPECT_FALSE(views.measure({}).page.has_value());
}

TEST(IslandFloatingLayerTest, ShapesCompareByKindAndRadius) {
    EXPECT_EQ(IslandFloatingShape::capsule(), IslandFloatingShape::capsule());
    EXPECT_EQ(IslandFloatingShape::roundedRectangle(14), IslandFloatingShape::roundedRectangle(14));
    EXPECT_NE(IslandFloatingShape::roundedRectangle(14), IslandFloatingShape::roundedRectangle(12));
    EXPECT_NE(IslandFloatingShape::roundedRectangle(0), IslandFloatingShape::capsule());
}

// Points are in page coordinates; `inHole` and `shown` list points that must fall in a hole and
// points that must stay part of the surface.
struct CutoutCase {
    const char* name;
    std::optional<Rect> page;
    std::vector<IslandFloatingOutline> outlines;
    bool empty;
    std::vector<Point> inHole;
    std::vector<Point> shown;
};

TEST(IslandFloatingLayerTest, CutoutPathUnitesOutlinesWithinThePageInPageCoordinates) {
    const auto rounded14 = IslandFloatingShape::roundedRectangle(14);
    const auto capsule = IslandFloatingShape::capsule();
    const CutoutCase cases[] = {
        {"no page", std::nullopt, {{{0, 0, 50, 50}, capsule}}, true, {}, {}},
        {"page without outline", Rect{0, 0, 400, 300}, {}, true, {}, {}},
        {"outline outside the page", Rect{100, 100, 200, 100}, {{{0, 0, 50, 50}, rounded14}},
         true, {}, {}},
        {"outline touching the page's edge", Rect{100, 100, 200, 100},
         {{{50, 100, 50, 50}, rounded14}}, true, {}, {}},
        // The card hangs 40 points out past the page's left edge: the part inside is a hole at
        // the page's own origin.
        {"outline half over the page", Rect{100, 100, 200, 100}, {{{60, 120, 80, 40}, rounded14}},
         false, {{0, 20}, {30, 50}, {25, 40}}, {{41, 40}, {20, 61}, {0, 19}}},
        // Two outlines overlapping in the middle: the overlap is a hole too (no even-odd gap).
        {"two overlapping outlines", Rect{0, 0, 400, 300},
         {{{100, 100, 100, 60}, rounded14}, {{150, 100, 100, 60}, rounded14}}, false,
         {{120, 130}, {175, 130}, {230, 130}}, {{90, 130}, {260, 130}}},
        // A 200 x 80 card with radius 14: the corner square is cut by an arc of radius 14.
        {"rounded corners", Rect{0, 0, 400, 300}, {{{50, 50, 200, 80}, rounded14}}, false,
         {{64, 64}, {54, 60}, {150, 51}, {249, 90}}, {{51, 51}, {53, 53}, {249, 129}}},
        // A capsule's ends are half circles of half its height.
        {"capsule", Rect{0, 0, 400, 300}, {{{100, 20, 120, 28}, capsule}}, false,
         {{114, 34}, {101, 34}, {160, 21}}, {{101, 22}, {219, 46}}},
        {"zero radius", Rect{0, 0, 400, 300},
         {{{50, 50, 100, 100}, IslandFloatingShape::roundedRectangle(0)}}, false,
         {{50, 50}, {149.9, 149.9}}, {{150, 150}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = IslandFloatingLayer::cutoutPath({c.page, c.outlines});
        EXPECT_EQ(path.empty(), c.empty);
        if (c.empty)
            EXPECT_EQ(path, IslandCutoutPath{});
        else
            EXPECT_EQ(path.clip, (Rect{0, 0, c.page->width, c.page->height}));
        for (const auto& point : c.inHole)
            EXPECT_TRUE(path.contains(point)) << point.x << ", " << point.y;
        for (const auto& point : c.shown)
            EXPECT_FALSE(path.contains(point)) << point.x << ", " << point.y;
    }
}

class IslandFloatingLayerFlushTest : public ::testing::Test {
protected:
    static IslandFloatingMeasure cardAt(double x) {
        return {Rect{0, 0, 400, 300},
                {{{x, 10, 200, 80}, IslandFloatingShape::roundedRectangle(14)}}};
    }

    ManualExecutor mainQueue;
    IslandFloatingLayer layer{mainQueue};
    int publications = 0;
    Subscription watch = layer.cutouts.subscribe([this](const auto&) { ++publications; });
};

TEST_F(IslandFloatingLayerFlushTest, ABurstOfMeasuresPublishesTheLastPathOnce) {
    EXPECT_TRUE(layer.cutouts.get().empty());
    EXPECT_FALSE(layer.pending().has_value());

    for (double x = 0; x < 100; x += 10)
        layer.update(cardAt(x));
    EXPECT_EQ(mainQueue.queuedCount(), 1u);
    EXPECT_EQ(layer.pending(), IslandFloatingLayer::cutoutPath(cardAt(90)));
    EXPECT_EQ(publications, 0) << "nothing is published before the main queue runs";

    mainQueue.runAll();
    EXPECT_EQ(publications, 1);
    EXPECT_EQ(layer.cutouts.get(), IslandFloatingLayer::cutoutPath(cardAt(90)));
    EXPECT_FALSE(layer.pending().has_value());

    // The next change schedules a new flush.
    layer.update(cardAt(20));
    EXPECT_EQ(mainQueue.queuedCount(), 1u);
    mainQueue.runAll();
    EXPECT_EQ(publications, 2);
}

TEST_F(IslandFloatingLayerFlushTest, AnUnchangedPathIsNotPublishedAgain) {
    layer.update(cardAt(30));
    mainQueue.runAll();
    layer.update(cardAt(60));
    layer.update(cardAt(30));
    mainQueue.runAll();
    EXPECT_EQ(publications, 1);

    // A flush with nothing pending publishes nothing either.
    layer.flush();
    EXPECT_EQ(publications, 1);

    // The page going away closes the holes.
    layer.update({std::nullopt, cardAt(30).outlines});
    mainQueue.runAll();
    EXPECT_EQ(publications, 2);
    EXPECT_TRUE(layer.cutouts.get().empty());
}

TEST(IslandFloatingLayerLifetimeTest, AFlushPostedByALayerThatIsGoneDoesNothing) {
    ManualExecutor mainQueue;
    auto layer = std::make_unique<IslandFloatingLayer>(mainQueue);
    layer->update({Rect{0, 0, 10, 10}, {{{0, 0, 5, 5}, IslandFloatingShape::capsule()}}});
    layer.reset();
    EXPECT_EQ(mainQueue.runAll(), 1u);
}

}  // namespace
}  // namespace korvane
