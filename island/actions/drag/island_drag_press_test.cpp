#include "island/actions/drag/island_drag_press.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

using Offer = IslandDragOfferKind;

// Records every callback as a line, in order.
struct Host {
    std::vector<std::string> calls;

    IslandDragCallbacks callbacks(bool withSecondaryClick = false, std::string tag = "") {
        IslandDragCallbacks callbacks{
            [this, tag] { calls.push_back(tag + "click"); },
            [this](bool inside) { calls.push_back(inside ? "hover in" : "hover out"); },
            [this](bool down) { calls.push_back(down ? "press down" : "press up"); },
            [this] { calls.push_back("began"); },
            [this](bool performed) { calls.push_back(performed ? "ended dropped" : "ended refused"); },
            [this] { calls.push_back("refused"); },
            {}};
        if (withSecondaryClick)
            callbacks.secondaryClick = [this] { calls.push_back("secondary"); };
        return callbacks;
    }
};

TEST(IslandDragPressTest, APressMovingUpToFourPointsIsAClickAndFartherAsksTheOffer) {
    struct Case {
        Point to;
        bool asks;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {{14, 10}, false, {"press down", "press up", "click"}},
        {{10, 6}, false, {"press down", "press up", "click"}},
        {{14.1, 10}, true, {"press down", "press up"}},
        {{13, 13}, true, {"press down", "press up"}},  // 4.24 points away
    };
    for (const auto& c : cases) {
        Host host;
        IslandDragPress press(host.callbacks());
        press.primaryDown({10, 10}, false);
        EXPECT_EQ(press.primaryDragged(c.to), c.asks) << c.to.x << ", " << c.to.y;
        if (c.asks)
            press.offerAnswered(Offer::pending, 0);
        press.primaryUp();
        EXPECT_EQ(host.calls, c.calls);
        EXPECT_FALSE(press.downAt().has_value());
    }
}

TEST(IslandDragPressTest, ADragStartsAtTheFirstMovementThatGetsItems) {
    Host host;
    IslandDragPress press(host.callbacks());
    press.primaryDown({0, 0}, false);
    EXPECT_FALSE(press.primaryDragged({3, 0})) << "still a click";
    ASSERT_TRUE(press.primaryDragged({5, 0}));
    EXPECT_FALSE(press.offerAnswered(Offer::pending, 0));
    // Once moved, every movement asks, even back within the threshold.
    ASSERT_TRUE(press.primaryDragged({1, 0}));
    EXPECT_FALSE(press.offerAnswered(Offer::items, 0)) << "an empty list starts nothing";
    ASSERT_TRUE(press.primaryDragged({8, 0}));
    EXPECT_TRUE(press.offerAnswered(Offer::items, 2));
    EXPECT_TRUE(press.isDragging());
    EXPECT_FALSE(press.primaryDragged({20, 0})) << "no asking while the session runs";

    // The session's end finishes the press; the button-up before it does nothing.
    press.primaryUp();
    press.sessionEnded(true, true);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"press down", "began", "press up",
                                                    "ended dropped"}));
    EXPECT_FALSE(press.isDragging());
}

TEST(IslandDragPressTest, AnUnavailableOfferIsReportedOncePerPress) {
    Host host;
    IslandDragPress press(host.callbacks());
    for (int pressIndex = 0; pressIndex < 2; ++pressIndex) {
        press.primaryDown({0, 0}, false);
        for (int step = 1; step <= 10; ++step) {
            ASSERT_TRUE(press.primaryDragged({10.0 * step, 0}));
            press.offerAnswered(Offer::unavailable, 0);
        }
        EXPECT_TRUE(press.hasRefused());
        press.primaryUp();
    }
    EXPECT_EQ(host.calls, (std::vector<std::string>{"press down", "refused", "press up",
                                                    "press down", "refused", "press up"}));
}

TEST(IslandDragPressTest, SuperAndRightClicksGoToTheSecondaryClickWhenThereIsOne) {
    Host withSecondary;
    IslandDragPress press(withSecondary.callbacks(true));
    press.primaryDown({0, 0}, true);
    press.primaryUp();
    EXPECT_TRUE(press.secondaryDown());
    EXPECT_TRUE(press.secondaryUp());
    EXPECT_EQ(withSecondary.calls, (std::vector<std::string>{"secondary", "secondary"}));

    Host without;
    IslandDragPress plain(without.callbacks(false));
    plain.primaryDown({0, 0}, true);
    plain.primaryUp();
    EXPECT_FALSE(plain.secondaryDown()) << "handed on to the view's own handling";
    EXPECT_FALSE(plain.secondaryUp());
    EXPECT_EQ(without.calls, (std::vector<std::string>{"press down", "press up", "click"}));
}

TEST(IslandDragPressTest, ACancelledDropOutsideEndsThePressLeavesAndReportsInThatOrder) {
    Host host;
    IslandDragPress press(host.callbacks());
    press.pointerEntered();
    press.primaryDown({0, 0}, false);
    ASSERT_TRUE(press.primaryDragged({0, 9}));
    ASSERT_TRUE(press.offerAnswered(Offer::items, 1));
    press.sessionEnded(false, false);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"hover in", "press down", "began", "press up",
                                                    "hover out", "ended refused"}));
}

TEST(IslandDragPressTest, ANewConfigurationMidPressKeepsThePressWithTheNewCallbacks) {
    Host host;
    IslandDragPress press(host.callbacks(false, "old "));
    press.primaryDown({0, 0}, false);
    press.configure(host.callbacks(false, "new "));
    EXPECT_TRUE(press.downAt().has_value());
    press.primaryUp();
    EXPECT_EQ(host.calls.back(), "new click");
}

TEST(IslandDragPressTest, DragFramesFitTheBoxAndCentreOnThePoint) {
    struct Case {
        Size image;
        Size box;
        Rect frame;
    };
    const Case cases[] = {
        {{32, 32}, {160, 120}, {40, 40, 120, 120}},    // scaled up to the box's height
        {{640, 480}, {160, 120}, {20, 40, 160, 120}},  // scaled down
        {{4, 3}, {10, 10}, {95, 96.0, 10, 8}},         // 7.5 rounds away from zero to 8
        {{0, 32}, {160, 120}, {100, 100, 0, 0}},       // no width: nothing at the point
        {{32, 32}, {0, 120}, {100, 100, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(islandDragFrame(c.image, c.box, {100, 100}), c.frame)
            << c.image.width << " x " << c.image.height;
}

}  // namespace
}  // namespace korvane
