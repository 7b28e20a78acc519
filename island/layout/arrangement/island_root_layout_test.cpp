#include "island/layout/arrangement/island_root_layout.h"

#include <gtest/gtest.h>

#include "island/layout/arrangement/island_content_layout.h"
#include "island/presentation/island_display.h"

namespace korvane {
namespace {

// A plain 1440 x 900 display: the drawn ridud at the top, or the pill at the bottom edge.
IslandMetrics metrics(IslandShapeStyle style, IslandEdge edge) {
    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    display.menuBarHeight = 24;
    display.dockHeight = 60;
    display.edge = edge;
    if (style == IslandShapeStyle::ridud && edge == IslandEdge::top)
        display.standInRidud = Rect{620, 868, 200, 32};
    return IslandMetrics::make(display, style, 0, 0, true);
}

IslandRootInputs inputs(IslandPresentation presentation,
                        IslandShapeStyle style = IslandShapeStyle::ridud,
                        IslandEdge edge = IslandEdge::top) {
    IslandRootInputs in;
    in.metrics = metrics(style, edge);
    in.presentation = presentation;
    return in;
}

TEST(IslandRootLayoutTest, EachPresentationSizesTheBody) {
    const IslandRootInputs hidden = inputs(IslandPresentation::hidden);
    const IslandMetrics& m = hidden.metrics;
    EXPECT_EQ(IslandRootLayout::make(hidden).island, m.closedSize);
    EXPECT_EQ(IslandRootLayout::make(inputs(IslandPresentation::compact)).island, m.compactSize);

    IslandRootInputs expanded = inputs(IslandPresentation::expanded);
    expanded.tab = IslandTab::reminders;
    EXPECT_EQ(IslandRootLayout::make(expanded).island, (Size{m.openWidth, 268 + m.edgeInset + 66}));
    expanded.tab = IslandTab::chat;
    EXPECT_EQ(IslandRootLayout::make(expanded).island.height, 380 + m.edgeInset + 66);
    expanded.tab = IslandTab::home;
    expanded.metrics.homeHeight = 500;
    EXPECT_EQ(IslandRootLayout::make(expanded).island.height, 376 + m.edgeInset + 66);

    // A notice frame without a notice keeps the banner size.
    IslandRootInputs notice = inputs(IslandPresentation::notice);
    EXPECT_EQ(IslandRootLayout::make(notice).island,
              m.noticeSize(IslandNoticeSize{IslandNoticeSize::Kind::banner}));
    notice.noticeLayout = IslandNoticeSize{IslandNoticeSize::Kind::card, 120};
    const IslandRootLayout card = IslandRootLayout::make(notice);
    EXPECT_EQ(card.island, (Size{460, 120 + m.compactSize.height}));
    EXPECT_EQ(card.outline, (IslandShapeOutline{10, 0, 22}));
    notice.noticeLayout = IslandNoticeSize{IslandNoticeSize::Kind::row};
    EXPECT_EQ(IslandRootLayout::make(notice).outline, (IslandShapeOutline{8, 0, 16}));
}

TEST(IslandRootLayoutTest, TheFreePositionShowsTheEmptyCompactShapeWhateverRuns) {
    IslandRootInputs in = inputs(IslandPresentation::compact, IslandShapeStyle::pill);
    in.freePosition = true;
    in.activity.stopwatchRunning = true;
    in.activity.dictationPhase = DictationIndicator::Phase::Kind::recording;
    in.activity.ridudCarries = true;
    in.activity.dictationNeedsRoom = true;
    const IslandRootLayout layout = IslandRootLayout::make(in);
    EXPECT_FALSE(layout.strip);
    EXPECT_FALSE(layout.wideStrip);
    EXPECT_EQ(layout.island, in.metrics.compactSize);
}

TEST(IslandRootLayoutTest, StripAndPeekFollowTheActivity) {
    IslandRootInputs in = inputs(IslandPresentation::peek);
    // Dictation the ridud does not carry gives way to the next rule.
    in.activity.dictationPhase = DictationIndicator::Phase::Kind::recording;
    in.activity.stopwatchRunning = true;
    in.activity.meetingSoonEnabled = in.activity.meetingSoonEvent = true;
    EXPECT_EQ(IslandRootLayout::make(in).strip, IslandStripContent::stopwatch);
    // A stopwatch strip with no capture pending peeks the song card, 142 below the strip.
    EXPECT_EQ(IslandRootLayout::make(in).peek, IslandPeek::song);
    EXPECT_EQ(IslandRootLayout::make(in).island.height, in.metrics.compactSize.height + 142);
    in.musicPanel = IslandMusicPanel::mixer;
    EXPECT_EQ(IslandRootLayout::make(in).island.height, in.metrics.compactSize.height + 240);
    in.musicPanel = IslandMusicPanel::playlists;
    EXPECT_EQ(IslandRootLayout::make(in).island.height, in.metrics.compactSize.height + 266);
    EXPECT_EQ(IslandRootLayout::make(in).island.width, in.metrics.peekSize.width);

    // The dictation strip with a recording under way peeks the dictation.
    in.activity.ridudCarries = true;
    in.activity.recordingStrip = true;
    EXPECT_EQ(IslandRootLayout::make(in).strip, IslandStripContent::dictation);
    EXPECT_EQ(IslandRootLayout::make(in).peek, IslandPeek::dictation);
    EXPECT_EQ(IslandRootLayout::make(in).island.height, in.metrics.compactSize.height + 64);

    // A finished timer with an active meeting prompt peeks the prompt.
    in.activity.timer = TimerStanding::finished;
    EXPECT_EQ(IslandRootLayout::make(in).peek, IslandPeek::timerAlert);
    in.meetingPromptActive = true;
    EXPECT_EQ(IslandRootLayout::make(in).peek, IslandPeek::meetingPrompt);
    EXPECT_EQ(IslandRootLayout::make(in).island.height, in.metrics.compactSize.height + 100);
}

TEST(IslandRootLayoutTest, AWideDictationStripGrowsAtTheRidudAndStretchesElsewhere) {
    struct Case {
        IslandShapeStyle style;
        IslandEdge edge;
        double extraWidth;  // -1: 320 wide
        double badgeRow;
        IslandShapeOutline outline;
    };
    const Case cases[] = {
        {IslandShapeStyle::ridud, IslandEdge::top, 24, 30, {8, 0, 16}},
        {IslandShapeStyle::pill, IslandEdge::top, -1, 0, {0, 15, 15}},
        {IslandShapeStyle::pill, IslandEdge::bottom, -1, 0, {0, 15, 15}},
    };
    for (const Case& c : cases) {
        IslandRootInputs in = inputs(IslandPresentation::compact, c.style, c.edge);
        in.activity.dictationPhase = DictationIndicator::Phase::Kind::recording;
        in.activity.ridudCarries = true;
        const IslandRootLayout narrow = IslandRootLayout::make(in);
        EXPECT_FALSE(narrow.wideStrip);
        EXPECT_EQ(narrow.island, in.metrics.compactSize);
        in.activity.dictationNeedsRoom = true;
        const IslandRootLayout wide = IslandRootLayout::make(in);
        const Size compact = in.metrics.compactSize;
        EXPECT_TRUE(wide.wideStrip);
        EXPECT_EQ(wide.island.width, c.extraWidth < 0 ? 320 : compact.width + c.extraWidth);
        EXPECT_EQ(wide.island.height, compact.height + c.badgeRow);
        EXPECT_EQ(wide.badgeRow, c.badgeRow);
        EXPECT_EQ(wide.stripShowsMiddle, c.style == IslandShapeStyle::pill);
        EXPECT_EQ(wide.outline, c.outline);
    }
}

TEST(IslandRootLayoutTest, TheMeetingRowStandsAwayFromTheEdgeAndLiftsTheInlineNotice) {
    for (const IslandEdge edge : {IslandEdge::top, IslandEdge::bottom}) {
        IslandRootInputs in = inputs(IslandPresentation::expanded, IslandShapeStyle::pill, edge);
        in.tab = IslandTab::timer;
        in.inlineNotice = true;
        const IslandRootLayout plain = IslandRootLayout::make(in);
        EXPECT_FALSE(plain.meetingRowSlot);
        EXPECT_EQ(plain.inlineNoticeInset, 8);
        EXPECT_EQ(plain.content.y, 0);

        in.meetingPromptActive = true;
        const IslandRootLayout row = IslandRootLayout::make(in);
        EXPECT_EQ(row.island.height, plain.island.height + 74);
        EXPECT_EQ(row.inlineNoticeInset, 82);
        ASSERT_TRUE(row.meetingRowSlot);
        if (edge == IslandEdge::top) {
            EXPECT_EQ(row.content.y, 0);
            EXPECT_EQ(row.meetingRowSlot->y, row.content.height);
        } else {
            EXPECT_EQ(row.meetingRowSlot->y, 0);
            EXPECT_EQ(row.content.y, 74);
        }
        // The meeting row belongs to the expanded island only.
        in.presentation = IslandPresentation::peek;
        EXPECT_FALSE(IslandRootLayout::make(in).meetingRow);
        EXPECT_EQ(IslandRootLayout::make(in).inlineNoticeInset, 6);
    }
}

// A peek's card has its controls down to its far side: the inline notice gets room of its own
// beyond the card, 6 from the island's far side, rather than standing over them.
TEST(IslandRootLayoutTest, APeekGrowsBelowItsCardForTheInlineNotice) {
    for (const IslandEdge edge : {IslandEdge::top, IslandEdge::bottom}) {
        IslandRootInputs in = inputs(IslandPresentation::peek, IslandShapeStyle::pill, edge);
        const IslandRootLayout plain = IslandRootLayout::make(in);
        in.inlineNotice = true;
        const IslandRootLayout noticed = IslandRootLayout::make(in);
        EXPECT_EQ(noticed.peekCardHeight, plain.peekCardHeight);
        EXPECT_EQ(noticed.island.height, plain.island.height + 28 + 6);
        ASSERT_TRUE(noticed.inlineNoticeInset);
        // The notice's capsule stands wholly beyond the strip and the card.
        const double capsuleFromEdge = noticed.island.height - *noticed.inlineNoticeInset - 28;
        EXPECT_GE(capsuleFromEdge, in.metrics.compactSize.height + plain.peekCardHeight);
        // The open island keeps its size: its page has room at its far side.
        in.presentation = IslandPresentation::expanded;
        const double open = IslandRootLayout::make(in).island.height;
        in.inlineNotice = false;
        EXPECT_EQ(IslandRootLayout::make(in).island.height, open);
    }
}

TEST(IslandRootLayoutTest, OnlyPeekAndExpandedCastAShadowOrShowTheInlineNotice) {
    for (const IslandPresentation p :
         {IslandPresentation::hidden, IslandPresentation::compact, IslandPresentation::peek,
          IslandPresentation::expanded, IslandPresentation::notice}) {
        IslandRootInputs in = inputs(p);
        in.inlineNotice = true;
        const bool lifted = p == IslandPresentation::peek || p == IslandPresentation::expanded;
        const IslandRootLayout layout = IslandRootLayout::make(in);
        EXPECT_EQ(layout.shadowOpacity, lifted ? 0.45 : 0) << static_cast<int>(p);
        EXPECT_EQ(layout.inlineNoticeInset.has_value(), lifted) << static_cast<int>(p);
    }
}

TEST(IslandRootLayoutTest, TheFrameHugsTheEdgeTheIslandHangsFrom) {
    const Size window{900, 700};
    const IslandRootLayout top = IslandRootLayout::make(inputs(IslandPresentation::peek));
    EXPECT_EQ(top.frameIn(window, 0),
              (Rect{(900 - top.frame().width) / 2, 0, top.frame().width, top.frame().height}));
    EXPECT_EQ(top.frame().width, top.island.width + 2 * 12);

    IslandRootInputs in =
        inputs(IslandPresentation::expanded, IslandShapeStyle::pill, IslandEdge::bottom);
    const IslandRootLayout bottom = IslandRootLayout::make(in);
    EXPECT_FALSE(bottom.atTop);
    const Rect frame = bottom.frameIn(window, 6);
    EXPECT_EQ(frame.maxY(), 700 - 6);
    EXPECT_EQ(frame.width, in.metrics.openWidth);
}

TEST(IslandContentLayoutTest, TheColumnAddsUpToTheContentHeightAtEitherEdge) {
    for (const IslandEdge edge : {IslandEdge::top, IslandEdge::bottom}) {
        const IslandMetrics m = metrics(IslandShapeStyle::pill, edge);
        const IslandContentLayout c = IslandContentLayout::make(m, IslandTab::reminders);
        IslandRootInputs in = inputs(IslandPresentation::expanded, IslandShapeStyle::pill, edge);
        in.tab = IslandTab::reminders;
        EXPECT_EQ(c.size, (Size{IslandRootLayout::make(in).content.width,
                                IslandRootLayout::make(in).content.height}));
        EXPECT_EQ(c.page.height, 268);
        EXPECT_EQ(c.band.height, m.edgeInset - m.bandInset);
        EXPECT_EQ(c.tools.height, 34);
        EXPECT_EQ(c.page.width, m.openWidth - 36);
        if (edge == IslandEdge::top) {
            EXPECT_EQ(c.band.y, m.bandInset);
            EXPECT_EQ(c.tools.y, c.band.maxY() + 8);
            EXPECT_EQ(c.page.y, c.tools.maxY() + 10);
            EXPECT_EQ(c.size.height - c.page.maxY(), 14);
            EXPECT_TRUE(c.farSideBottom);
        } else {
            EXPECT_EQ(c.page.y, 14);
            EXPECT_EQ(c.tools.y, c.page.maxY() + 10);
            EXPECT_EQ(c.band.y, c.tools.maxY() + 8);
            EXPECT_EQ(c.size.height - c.band.maxY(), m.bandInset);
            EXPECT_FALSE(c.farSideBottom);
        }
        EXPECT_FALSE(c.dragArea);
        EXPECT_FALSE(c.grabber);
    }
}

TEST(IslandContentLayoutTest, TheFreePositionDragsByTheUpperPartAndShowsTheGrabber) {
    IslandMetrics m = metrics(IslandShapeStyle::pill, IslandEdge::top);
    m.movable = true;
    const IslandContentLayout c = IslandContentLayout::make(m, IslandTab::timer);
    ASSERT_TRUE(c.dragArea);
    EXPECT_EQ(*c.dragArea, (Rect{0, 0, m.openWidth, m.edgeInset + 42}));
    ASSERT_TRUE(c.grabber);
    EXPECT_EQ(*c.grabber, (Rect{(m.openWidth - 36) / 2, 2, 36, 4}));
}

}  // namespace
}  // namespace korvane
