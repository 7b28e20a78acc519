#include "island/presentation/island_metrics.h"

#include <gtest/gtest.h>

#include <string>

#include "island/notices/island_notice.h"
#include "island/presentation/island_display.h"

namespace korvane {
namespace {

// A 1512 x 982 built-in display with a 185 x 32 camera housing and a 37-point menu bar.
IslandDisplay builtInMetricsDisplay() {
    IslandDisplay display;
    display.frame = {0, 0, 1512, 982};
    display.ridud = Rect{663.5, 950, 185, 32};
    display.menuBarHeight = 37;
    return display;
}

// A display of `width` x 900 with neither a camera nor a drawn housing.
IslandDisplay plain(double width, IslandEdge edge = IslandEdge::top, double dockHeight = 0) {
    IslandDisplay display;
    display.frame = {0, 0, width, 900};
    display.menuBarHeight = 24;
    display.dockHeight = dockHeight;
    display.edge = edge;
    return display;
}

IslandMetrics fixedMetrics(const IslandDisplay& display, IslandShapeStyle style) {
    return IslandMetrics::make(display, style, 0, 0, true);
}

TEST(IslandMetricsTest, HousingStyleOnABuiltInDisplayGrowsAroundTheHousing) {
    const IslandMetrics m = fixedMetrics(builtInMetricsDisplay(), IslandShapeStyle::ridud);
    EXPECT_EQ(m.style, IslandShapeStyle::ridud);
    EXPECT_EQ(m.edge, IslandEdge::top);
    EXPECT_DOUBLE_EQ(m.centerX, 756);
    EXPECT_DOUBLE_EQ(m.edgeY, 982);
    EXPECT_DOUBLE_EQ(m.openWidth, 820);
    EXPECT_DOUBLE_EQ(m.edgeInset, 32);
    EXPECT_DOUBLE_EQ(m.bandInset, 0);
    EXPECT_DOUBLE_EQ(m.housingWidth, 185);
    EXPECT_EQ(m.closedSize, (Size{185, 32}));
    EXPECT_EQ(m.compactSize, (Size{261, 32}));
    EXPECT_EQ(m.peekSize, (Size{380, 174}));
    // Height 32 + max(32 + 66 + 380 + 74, 174 + 124) = 584, width 820 + 64 + 28; top at the
    // screen's top.
    EXPECT_EQ(m.windowFrame, (Rect{756 - 456, 982 - 584, 912, 584}));
    EXPECT_DOUBLE_EQ(m.windowEdgeInset, 0);
    EXPECT_DOUBLE_EQ(m.homeHeight, 264);
    EXPECT_FALSE(m.movable);
    EXPECT_TRUE(m.isRidudAtTop());
    EXPECT_DOUBLE_EQ(m.contentTopInset(), 32);
    EXPECT_EQ(m.wideStripSize(), (Size{285, 62}));
}

TEST(IslandMetricsTest, PillStyleOnTheSameDisplayHangsBelowTheMenuBar) {
    const IslandMetrics m = fixedMetrics(builtInMetricsDisplay(), IslandShapeStyle::pill);
    EXPECT_DOUBLE_EQ(m.centerX, 756);
    EXPECT_DOUBLE_EQ(m.edgeY, 982 - 37 - 6);
    EXPECT_EQ(m.closedSize, (Size{180, 32}));
    EXPECT_EQ(m.compactSize, (Size{226, 30}));
    EXPECT_DOUBLE_EQ(m.edgeInset, 36);
    EXPECT_DOUBLE_EQ(m.bandInset, 8);
    EXPECT_DOUBLE_EQ(m.housingWidth, 0);
    EXPECT_EQ(m.peekSize, (Size{380, 172}));
    EXPECT_EQ(m.windowFrame, (Rect{756 - 442, 939 - 588, 884, 588}));
    EXPECT_FALSE(m.movable);
    EXPECT_FALSE(m.isRidudAtTop());
    EXPECT_DOUBLE_EQ(m.contentTopInset(), 8);
    EXPECT_EQ(m.wideStripSize(), (Size{320, 30}));
}

TEST(IslandMetricsTest, OnlyAnUnfixedPillAtTheTopFollowsTheAnchor) {
    struct Case {
        IslandShapeStyle style;
        IslandEdge edge;
        bool fixed;
        bool movable;
    };
    const Case cases[] = {
        {IslandShapeStyle::pill, IslandEdge::top, false, true},
        {IslandShapeStyle::pill, IslandEdge::top, true, false},
        {IslandShapeStyle::ridud, IslandEdge::top, false, false},
        {IslandShapeStyle::pill, IslandEdge::bottom, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.style)) + " " + std::string(rawValue(c.edge)) +
                     (c.fixed ? " fixed" : " unfixed"));
        IslandDisplay display = builtInMetricsDisplay();
        display.edge = c.edge;
        const IslandMetrics m = IslandMetrics::make(display, c.style, 300, 500, c.fixed);
        EXPECT_EQ(m.movable, c.movable);
        EXPECT_EQ(m.centerX == 300, c.movable);
        EXPECT_EQ(m.edgeY == 500, c.movable);
        if (c.movable) {
            EXPECT_DOUBLE_EQ(m.windowFrame.maxY(), 500);
            EXPECT_DOUBLE_EQ(m.windowFrame.midX(), 300);
        }
    }
}

TEST(IslandMetricsTest, OpenAndPeekWidthsFollowTheDisplayWidth) {
    struct Case {
        double displayWidth;
        IslandShapeStyle style;
        double openWidth;
        double peekWidth;
    };
    const Case cases[] = {
        {1024, IslandShapeStyle::ridud, 820, 380}, {700, IslandShapeStyle::ridud, 652, 380},
        {400, IslandShapeStyle::ridud, 352, 352},  {700, IslandShapeStyle::pill, 652, 380},
        {300, IslandShapeStyle::pill, 252, 252},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.displayWidth);
        const IslandMetrics m = fixedMetrics(plain(c.displayWidth), c.style);
        EXPECT_DOUBLE_EQ(m.openWidth, c.openWidth);
        EXPECT_DOUBLE_EQ(m.peekSize.width, c.peekWidth);
        EXPECT_DOUBLE_EQ(m.windowFrame.width,
                         c.openWidth + 64 + (c.style == IslandShapeStyle::ridud ? 28 : 0));
    }
}

TEST(IslandMetricsTest, BottomEdgeSitsOnTheDock) {
    const IslandDisplay display = plain(1440, IslandEdge::bottom, 70);
    const IslandMetrics pill = fixedMetrics(display, IslandShapeStyle::pill);
    EXPECT_DOUBLE_EQ(pill.edgeY, 76);
    EXPECT_DOUBLE_EQ(pill.windowEdgeInset, 6);
    EXPECT_DOUBLE_EQ(pill.windowFrame.minY(), 70);
    EXPECT_DOUBLE_EQ(pill.windowFrame.height, 6 + 32 + 556);
    EXPECT_DOUBLE_EQ(pill.centerX, 720);
    EXPECT_EQ(pill.closedSize, (Size{180, 32}));
    EXPECT_EQ(pill.peekSize, (Size{380, 172}));

    const IslandMetrics housing = fixedMetrics(display, IslandShapeStyle::ridud);
    EXPECT_DOUBLE_EQ(housing.edgeY, 70);
    EXPECT_DOUBLE_EQ(housing.windowEdgeInset, 0);
    EXPECT_DOUBLE_EQ(housing.windowFrame.minY(), 70);
    EXPECT_EQ(housing.closedSize, (Size{420, 0}));
    EXPECT_EQ(housing.compactSize, (Size{226, 26}));
    EXPECT_DOUBLE_EQ(housing.edgeInset, 36);
    EXPECT_DOUBLE_EQ(housing.bandInset, 8);
    EXPECT_DOUBLE_EQ(housing.housingWidth, 0);
    EXPECT_DOUBLE_EQ(housing.windowFrame.width, 820 + 92);
    EXPECT_FALSE(housing.isRidudAtTop());
    EXPECT_EQ(housing.wideStripSize(), (Size{320, 26}));

    // A camera housing plays no part at the bottom.
    IslandDisplay builtInAtBottom = builtInMetricsDisplay();
    builtInAtBottom.edge = IslandEdge::bottom;
    const IslandMetrics bottomBuiltIn = fixedMetrics(builtInAtBottom, IslandShapeStyle::ridud);
    EXPECT_DOUBLE_EQ(bottomBuiltIn.centerX, 756);
    EXPECT_EQ(bottomBuiltIn.closedSize, (Size{420, 0}));
    EXPECT_DOUBLE_EQ(bottomBuiltIn.housingWidth, 0);
}

TEST(IslandMetricsTest, HousingStyleWithoutCameraHousingUsesTheDrawnOneOrNone) {
    const IslandMetrics bare = fixedMetrics(plain(1440), IslandShapeStyle::ridud);
    EXPECT_EQ(bare.closedSize, (Size{420, 0}));
    EXPECT_EQ(bare.compactSize, (Size{226, 26}));
    EXPECT_DOUBLE_EQ(bare.edgeInset, 26);
    EXPECT_DOUBLE_EQ(bare.housingWidth, 0);
    EXPECT_DOUBLE_EQ(bare.centerX, 720);
    EXPECT_DOUBLE_EQ(bare.edgeY, 900);

    IslandDisplay drawn = plain(1440);
    drawn.standInRidud = Rect{600, 871.5, 165, 28.5};
    const IslandMetrics m = fixedMetrics(drawn, IslandShapeStyle::ridud);
    EXPECT_EQ(m.closedSize, (Size{165, 28.5}));
    EXPECT_EQ(m.compactSize, (Size{241, 28.5}));
    EXPECT_DOUBLE_EQ(m.edgeInset, 28.5);
    EXPECT_DOUBLE_EQ(m.housingWidth, 165);
    EXPECT_DOUBLE_EQ(m.centerX, 682.5) << "centred on the drawn housing";
    EXPECT_DOUBLE_EQ(m.windowFrame.width, m.openWidth + 92);

    // A low housing still leaves 26 points for the content.
    IslandDisplay low = plain(1440);
    low.standInRidud = Rect{637.5, 880, 165, 20};
    EXPECT_DOUBLE_EQ(fixedMetrics(low, IslandShapeStyle::ridud).edgeInset, 26);
}

TEST(IslandMetricsTest, PageHeightsWithTheHomePageCapped) {
    IslandMetrics m = fixedMetrics(builtInMetricsDisplay(), IslandShapeStyle::ridud);
    const std::pair<IslandTab, double> pages[] = {
        {IslandTab::chat, 380},          {IslandTab::meetings, 380},
        {IslandTab::reminders, 268},     {IslandTab::music, 164},
        {IslandTab::battery, 172},       {IslandTab::system, 196},
        {IslandTab::displays, 156},      {IslandTab::weather, 223},
        {IslandTab::wallpaper, 208},     {IslandTab::colors, 200},
        {IslandTab::screenshots, 172},   {IslandTab::timer, 150},
        {IslandTab::quickControls, 222}, {IslandTab::clipboard, 196},
        {IslandTab::calculator, 204},    {IslandTab::emoji, 220},
        {IslandTab::apps, 198},          {IslandTab::downloads, 220},
        {IslandTab::microphone, 150},    {IslandTab::notifications, 236},
    };
    for (const auto& [tab, height] : pages) {
        EXPECT_DOUBLE_EQ(m.pageHeight(tab), height) << islandTabSymbol(tab);
    }
    for (const auto& [homeHeight, expected] : std::initializer_list<std::pair<double, double>>{
             {128, 128}, {264, 264}, {376, 376}, {500, 376}}) {
        m.homeHeight = homeHeight;
        EXPECT_DOUBLE_EQ(m.pageHeight(IslandTab::home), expected);
    }
}

TEST(IslandMetricsTest, ExpandedAndPageFramesHangFromTheAttachedEdge) {
    const IslandMetrics top = fixedMetrics(builtInMetricsDisplay(), IslandShapeStyle::ridud);
    EXPECT_EQ(top.expandedFrame(IslandTab::chat), (Rect{346, 982 - 478, 820, 478}));
    EXPECT_EQ(top.pageFrame(IslandTab::chat), (Rect{364, 982 - 84 - 380, 784, 380}));

    const IslandMetrics bottom =
        fixedMetrics(plain(1440, IslandEdge::bottom, 70), IslandShapeStyle::pill);
    EXPECT_EQ(bottom.expandedFrame(IslandTab::timer), (Rect{310, 76, 820, 36 + 66 + 150}));
    EXPECT_EQ(bottom.pageFrame(IslandTab::timer), (Rect{328, 76 + 88, 784, 150}));
}

TEST(IslandMetricsTest, NoticeSizesGrowOutOfTheHousingOrStandAlone) {
    using Kind = IslandNoticeSize::Kind;
    struct Case {
        const char* name;
        IslandMetrics metrics;
        IslandNoticeSize layout;
        Size expected;
    };
    // Around the built-in housing: compact 261 x 32, peek width 380. Pill: not at the housing.
    // Narrow: a 400-point display with the housing style, open width 352.
    const IslandMetrics housing = fixedMetrics(builtInMetricsDisplay(), IslandShapeStyle::ridud);
    const IslandMetrics pill = fixedMetrics(builtInMetricsDisplay(), IslandShapeStyle::pill);
    const IslandMetrics narrow = fixedMetrics(plain(400), IslandShapeStyle::ridud);
    const Case cases[] = {
        {"card at the housing", housing, {Kind::card, 100}, {460, 132}},
        {"notification at the housing", housing, {Kind::notification, 90}, {400, 122}},
        {"reminder at the housing", housing, {Kind::reminder, 120}, {430, 152}},
        {"row at the housing", housing, {Kind::row, 0}, {285, 62}},
        {"banner at the housing", housing, {Kind::banner, 0}, {364, 92}},
        {"message at the housing", housing, {Kind::message, 0}, {380, 82}},
        {"card as a pill", pill, {Kind::card, 100}, {460, 106}},
        {"row as a pill", pill, {Kind::row, 0}, {264, 34}},
        {"banner as a pill", pill, {Kind::banner, 0}, {364, 66}},
        {"message as a pill", pill, {Kind::message, 0}, {380, 56}},
        {"card held to the open width", narrow, {Kind::card, 100}, {352, 126}},
        {"banner held to the open width", narrow, {Kind::banner, 0}, {352, 86}},
        {"message takes the peek width", narrow, {Kind::message, 0}, {352, 76}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.metrics.noticeSize(c.layout), c.expected);
    }
}

TEST(IslandMetricsTest, WindowHoldsEveryExpandedPageAndPeek) {
    const IslandMetrics cases[] = {
        fixedMetrics(builtInMetricsDisplay(), IslandShapeStyle::ridud),
        fixedMetrics(builtInMetricsDisplay(), IslandShapeStyle::pill),
        fixedMetrics(plain(1024, IslandEdge::bottom, 48), IslandShapeStyle::pill),
        fixedMetrics(plain(700, IslandEdge::bottom, 0), IslandShapeStyle::ridud),
    };
    for (IslandMetrics m : cases) {
        m.homeHeight = 1000;
        for (IslandTab tab : kAllIslandTabs) {
            const Rect island = m.expandedFrame(tab);
            SCOPED_TRACE(std::string(islandTabSymbol(tab)));
            EXPECT_GE(island.minX(), m.windowFrame.minX());
            EXPECT_LE(island.maxX(), m.windowFrame.maxX());
            EXPECT_GE(island.minY(), m.windowFrame.minY());
            EXPECT_LE(island.maxY(), m.windowFrame.maxY());
            const Rect page = m.pageFrame(tab);
            EXPECT_GE(page.minY(), island.minY());
            EXPECT_LE(page.maxY(), island.maxY());
        }
        EXPECT_LE(m.peekSize.height + 124, m.windowFrame.height - m.windowEdgeInset - 32);
    }
}

}  // namespace
}  // namespace korvane
