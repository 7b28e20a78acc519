#include "island/presentation/outline/island_outline_frame.h"

#include <gtest/gtest.h>

#include "island/presentation/island_display.h"

namespace korvane {
namespace {

// A 1512 x 982 display with a 185 x 32 housing, as the island is laid out on it.
IslandMetrics housingMetrics(IslandEdge edge = IslandEdge::top) {
    IslandDisplay display;
    display.frame = {0, 0, 1512, 982};
    display.ridud = Rect{663.5, 950, 185, 32};
    display.menuBarHeight = 37;
    display.edge = edge;
    return IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
}

TEST(IslandOutlineFrameTest, EachPresentationHangsCentredFromTheAttachedEdgeOfTheWindow) {
    const IslandMetrics m = housingMetrics();
    const IslandNotice message{Uuid::random(), IslandNotice::Message{"Saved"}};
    struct Case {
        IslandPresentation presentation;
        std::optional<IslandNotice> notice;
        Size size;
    };
    const Case cases[] = {
        {IslandPresentation::hidden, std::nullopt, m.closedSize},
        {IslandPresentation::compact, std::nullopt, m.compactSize},
        {IslandPresentation::peek, std::nullopt, m.peekSize},
        {IslandPresentation::notice, message, m.noticeSize(message.layout())},
        {IslandPresentation::expanded, std::nullopt, m.expandedFrame(IslandTab::timer).size()},
    };
    for (const Case& item : cases) {
        const auto frame = IslandOutlineFrame::make(m, item.presentation, IslandTab::timer, item.notice);
        const int which = static_cast<int>(item.presentation);
        EXPECT_TRUE(frame.attachedAtTop);
        EXPECT_EQ(frame.rect.size(), item.size) << which;
        // The window's top edge is where the island hangs from, less the window's own inset.
        EXPECT_EQ(frame.rect.y, m.windowFrame.maxY() - m.edgeY) << which;
        EXPECT_EQ(frame.rect.midX() + m.windowFrame.x, m.centerX) << which;
    }
}

TEST(IslandOutlineFrameTest, OutlineFollowsShapePresentationAndNoticeLayout) {
    const IslandMetrics m = housingMetrics();
    const IslandNotice row{Uuid::random(), IslandNotice::CapsLock{true}};
    const IslandNotice card{Uuid::random(), IslandNotice::Message{"Saved"}};
    EXPECT_EQ(IslandOutlineFrame::make(m, IslandPresentation::notice, IslandTab::home, row).outline,
              IslandShapeOutline::forPresentation(false, IslandPresentation::notice, true, false));
    EXPECT_EQ(IslandOutlineFrame::make(m, IslandPresentation::notice, IslandTab::home, card).outline,
              IslandShapeOutline::forPresentation(false, IslandPresentation::notice,
                                                  card.layout().kind == IslandNoticeSize::Kind::row,
                                                  false));
    IslandMetrics pill = m;
    pill.style = IslandShapeStyle::pill;
    EXPECT_EQ(IslandOutlineFrame::make(pill, IslandPresentation::expanded, IslandTab::home, {}).outline,
              IslandShapeOutline::forPresentation(true, IslandPresentation::expanded, false, false));
}

TEST(IslandOutlineFrameTest, AtTheBottomEdgeTheIslandStandsOnTheWindowsBottom) {
    const IslandMetrics m = housingMetrics(IslandEdge::bottom);
    const auto frame = IslandOutlineFrame::make(m, IslandPresentation::compact, IslandTab::home, {});
    EXPECT_FALSE(frame.attachedAtTop);
    EXPECT_EQ(frame.rect.maxY(), m.windowFrame.maxY() - m.edgeY);
}

TEST(IslandOutlineFrameTest, OnlyTheOpenIslandHasAPageAreaInsideItAwayFromTheAttachedEdge) {
    for (const IslandPresentation shown :
         {IslandPresentation::hidden, IslandPresentation::compact, IslandPresentation::peek}) {
        EXPECT_FALSE(IslandOutlineFrame::make(housingMetrics(), shown, IslandTab::timer, {}).page)
            << static_cast<int>(shown);
    }
    // Past the edge's own inset, the page keeps the same distance from the attached edge
    // whichever edge that is.
    double gapPastInset[2] = {};
    for (const IslandEdge edge : {IslandEdge::top, IslandEdge::bottom}) {
        const IslandMetrics m = housingMetrics(edge);
        const auto frame = IslandOutlineFrame::make(m, IslandPresentation::expanded, IslandTab::timer, {});
        const bool top = edge == IslandEdge::top;
        ASSERT_TRUE(frame.page) << top;
        const Rect& page = *frame.page;
        EXPECT_EQ(page.height, m.pageHeight(IslandTab::timer)) << top;
        EXPECT_EQ(page.midX(), frame.rect.midX()) << top;
        EXPECT_GT(page.x, frame.rect.x) << top;
        EXPECT_GE(page.y, frame.rect.y) << top;
        EXPECT_LE(page.maxY(), frame.rect.maxY()) << top;
        gapPastInset[top ? 0 : 1] =
            (top ? page.y - frame.rect.y : frame.rect.maxY() - page.maxY()) - m.edgeInset;
    }
    EXPECT_GT(gapPastInset[0], 0);
    EXPECT_EQ(gapPastInset[0], gapPastInset[1]);
}

}  // namespace
}  // namespace korvane
