#include "island/presentation/island_metrics.h"

#include <algorithm>

#include "island/notices/island_notice.h"
#include "island/presentation/island_display.h"
#include "island/strip/island_peek_height.h"

namespace korvane {
namespace {

constexpr double kBandHeight = 66;     // the band of buttons above (or below) the page
constexpr double kPageTopOffset = 52;  // band padding 8 + band 34 + gap 10
constexpr double kPageSideInset = 18;
constexpr double kWindowMargin = 32;
constexpr double kBelowPage = 74;
constexpr double kPeekCardHeight = 142;
constexpr double kTallestMusicPanel = 124;  // the taller of the music side panels (98 and 124)

double fixedPageHeight(IslandTab tab) {
    switch (tab) {
        case IslandTab::home:
            return kIslandHomeHeightCap;
        case IslandTab::chat:
            return 380;
        case IslandTab::meetings:
            return 380;
        case IslandTab::reminders:
            return 268;
        case IslandTab::music:
            return 164;
        case IslandTab::battery:
            return 172;
        case IslandTab::system:
            return 196;
        case IslandTab::displays:
            return 156;
        case IslandTab::weather:
            return 223;
        case IslandTab::wallpaper:
            return 208;
        case IslandTab::colors:
            return 200;
        case IslandTab::screenshots:
            return 172;
        case IslandTab::timer:
            return 150;
        case IslandTab::quickControls:
            return 222;
        case IslandTab::clipboard:
            return 196;
        case IslandTab::calculator:
            return 204;
        case IslandTab::emoji:
            return 220;
        case IslandTab::apps:
            return 198;
        case IslandTab::downloads:
            return 220;
        case IslandTab::microphone:
            return 150;
        case IslandTab::notifications:
            return 236;
    }
    return 0;
}

double tallestPageHeight() {
    double tallest = 0;
    for (IslandTab tab : kAllIslandTabs) {
        tallest = std::max(tallest, fixedPageHeight(tab));
    }
    return tallest;
}

}  // namespace

IslandMetrics IslandMetrics::make(const IslandDisplay& display, IslandShapeStyle style,
                                  double anchorX, double anchorY, bool fixed) {
    const Rect& frame = display.frame;
    const bool top = display.edge == IslandEdge::top;
    const bool pill = style == IslandShapeStyle::pill;

    IslandMetrics m;
    m.style = style;
    m.edge = display.edge;
    m.movable = top && pill && !fixed;
    const std::optional<Rect>& housing = display.ridud ? display.ridud : display.standInRidud;
    if (m.movable) {
        m.centerX = anchorX;
    } else if (top && housing) {
        m.centerX = housing->midX();
    } else {
        m.centerX = frame.midX();
    }
    m.openWidth = std::min(frame.width - 48, 820.0);

    if (pill) {
        m.closedSize = {180, 32};
        m.compactSize = {226, 30};
        m.edgeInset = 36;
        m.bandInset = 8;
        if (top) {
            m.edgeY = m.movable ? anchorY : frame.maxY() - display.menuBarHeight - 6;
        } else {
            m.edgeY = frame.minY() + display.dockHeight + 6;
            m.windowEdgeInset = 6;
        }
    } else if (top) {
        m.edgeY = frame.maxY();
        m.bandInset = 0;
        if (housing) {
            m.closedSize = housing->size();
            m.compactSize = {housing->width + 76, housing->height};
            m.edgeInset = std::max(housing->height, 26.0);
            m.housingWidth = housing->width;
        } else {
            m.closedSize = {420, 0};
            m.compactSize = {226, 26};
            m.edgeInset = 26;
        }
    } else {
        m.edgeY = frame.minY() + display.dockHeight;
        m.closedSize = {420, 0};
        m.compactSize = {226, 26};
        m.edgeInset = 36;
        m.bandInset = 8;
    }

    m.peekSize.width = top && pill ? std::min(m.openWidth, 380.0)
                                   : std::min(std::max(m.compactSize.width, 380.0), m.openWidth);
    m.peekSize.height = m.compactSize.height + kPeekCardHeight;

    static const double tallestPage = tallestPageHeight();
    const double height =
        m.windowEdgeInset + kWindowMargin +
        std::max(m.edgeInset + kBandHeight + tallestPage + kBelowPage,
                 m.peekSize.height + kTallestMusicPanel + kIslandPeekInlineNoticeRoom);
    const double width = m.openWidth + 64 + (pill ? 0 : 28);
    const double y = top ? m.edgeY - height : m.edgeY - m.windowEdgeInset;
    m.windowFrame = {m.centerX - width / 2, y, width, height};
    m.homeHeight = 264;
    return m;
}

double IslandMetrics::pageHeight(IslandTab tab) const {
    return tab == IslandTab::home ? std::min(homeHeight, kIslandHomeHeightCap)
                                  : fixedPageHeight(tab);
}

Rect IslandMetrics::expandedFrame(IslandTab tab) const {
    const double height = edgeInset + kBandHeight + pageHeight(tab);
    const double y = edge == IslandEdge::top ? edgeY - height : edgeY;
    return {centerX - openWidth / 2, y, openWidth, height};
}

Rect IslandMetrics::pageFrame(IslandTab tab) const {
    const Rect island = expandedFrame(tab);
    const double height = pageHeight(tab);
    const double offset = edgeInset + kPageTopOffset;
    const double y =
        edge == IslandEdge::top ? island.maxY() - offset - height : island.minY() + offset;
    return {island.x + kPageSideInset, y, island.width - 2 * kPageSideInset, height};
}

Size IslandMetrics::wideStripSize() const {
    if (isRidudAtTop()) {
        return {compactSize.width + 24, compactSize.height + 30};
    }
    return {320, compactSize.height};
}

Size IslandMetrics::noticeSize(const IslandNoticeSize& layout) const {
    // Around the housing a notice grows out of the compact strip; elsewhere it stands alone.
    const bool t = isRidudAtTop();
    const double attached = t ? compactSize.height : 6;
    using Kind = IslandNoticeSize::Kind;
    switch (layout.kind) {
        case Kind::card:
            return {std::min(openWidth, 460.0), layout.height + attached};
        case Kind::notification:
            return {std::min(openWidth, 400.0), layout.height + attached};
        case Kind::reminder:
            return {std::min(openWidth, 430.0), layout.height + attached};
        case Kind::row:
            return t ? Size{compactSize.width + 24, compactSize.height + 30} : Size{264, 34};
        case Kind::banner:
            return {std::min(openWidth, 364.0), t ? compactSize.height + 60 : 66};
        case Kind::message:
            return {peekSize.width, t ? compactSize.height + 50 : 56};
    }
    return {};
}

}  // namespace korvane
