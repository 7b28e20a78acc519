#include "island/layout/arrangement/island_root_layout.h"

#include "island/strip/island_peek_choice.h"
#include "island/strip/island_peek_height.h"
#include "island/strip/island_strip_choice.h"

namespace korvane {
namespace {

// The inline notice's distance from the far side: clear of the meeting row when it shows.
constexpr double kInlineNoticeOverMeetingRow = 82;
constexpr double kInlineNoticeExpanded = 8;
constexpr double kInlineNoticePeek = 6;

Size islandSize(const IslandRootInputs& in, const IslandRootLayout& out) {
    const IslandMetrics& m = in.metrics;
    switch (in.presentation) {
        case IslandPresentation::hidden:
            return m.closedSize;
        case IslandPresentation::compact:
            return out.stripSize;
        case IslandPresentation::peek:
            return {m.peekSize.width, m.compactSize.height + out.peekCardHeight +
                                          (in.inlineNotice ? kIslandPeekInlineNoticeRoom : 0)};
        case IslandPresentation::expanded:
            return {m.openWidth, out.content.height +
                                     (out.meetingRow ? IslandRootLayout::kMeetingRowHeight : 0)};
        case IslandPresentation::notice:
            return m.noticeSize(out.noticeLayout);
    }
    return {};
}

}  // namespace

IslandRootLayout IslandRootLayout::make(const IslandRootInputs& in) {
    const IslandMetrics& m = in.metrics;
    IslandRootLayout out;
    out.atTop = m.edge == IslandEdge::top;
    out.ridudAtTop = m.isRidudAtTop();
    if (!in.freePosition)
        out.strip = islandStripContentFor(in.activity);
    out.peek = islandPeekFor(in.meetingPromptActive, in.activity, out.strip);
    out.noticeLayout = in.noticeLayout.value_or(IslandNoticeSize{IslandNoticeSize::Kind::banner});
    out.wideStrip = out.strip == IslandStripContent::dictation && in.activity.dictationNeedsRoom;
    out.meetingRow = in.presentation == IslandPresentation::expanded && in.meetingPromptActive;
    out.stripSize = out.wideStrip ? m.wideStripSize() : m.compactSize;
    out.stripShowsMiddle = !out.ridudAtTop;
    out.badgeRow = out.wideStrip ? out.stripSize.height - m.compactSize.height : 0;
    out.peekCardHeight = islandPeekCardHeight(out.peek, in.musicPanel);
    const double contentHeight = m.pageHeight(in.tab) + m.edgeInset + kContentColumnExtra;
    const double rowAbove = !out.atTop && out.meetingRow ? kMeetingRowHeight : 0;
    out.content = {0, rowAbove, m.openWidth, contentHeight};
    if (out.meetingRow)
        out.meetingRowSlot = Rect{0, out.atTop ? contentHeight : 0, m.openWidth, kMeetingRowHeight};
    out.island = islandSize(in, out);
    const bool wideOutline =
        in.presentation == IslandPresentation::compact && out.wideStrip && out.ridudAtTop;
    out.outline = IslandShapeOutline::forPresentation(
        m.style == IslandShapeStyle::pill, in.presentation,
        out.noticeLayout.kind == IslandNoticeSize::Kind::row, wideOutline);
    if (in.inlineNotice && in.presentation == IslandPresentation::expanded)
        out.inlineNoticeInset =
            out.meetingRow ? kInlineNoticeOverMeetingRow : kInlineNoticeExpanded;
    if (in.inlineNotice && in.presentation == IslandPresentation::peek)
        out.inlineNoticeInset = kInlineNoticePeek;
    const bool lifted = in.presentation == IslandPresentation::peek ||
                        in.presentation == IslandPresentation::expanded;
    out.shadowOpacity = lifted ? 0.45 : 0;
    return out;
}

Rect IslandRootLayout::frameIn(Size window, double windowEdgeInset) const {
    const Size size = frame();
    const double y = atTop ? 0 : window.height - windowEdgeInset - size.height;
    return {(window.width - size.width) / 2, y, size.width, size.height};
}

}  // namespace korvane
