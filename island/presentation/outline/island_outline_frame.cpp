#include "island/presentation/outline/island_outline_frame.h"

namespace korvane {
namespace {

// A global rectangle (y up) in the window's own coordinates (from its top-left corner, y down).
Rect inWindow(const Rect& global, const Rect& window) {
    return {global.x - window.x, window.maxY() - global.maxY(), global.width, global.height};
}

}  // namespace

IslandOutlineFrame IslandOutlineFrame::make(const IslandMetrics& metrics,
                                            IslandPresentation presentation, IslandTab page,
                                            const std::optional<IslandNotice>& notice) {
    const bool atTop = metrics.edge == IslandEdge::top;
    const bool noticeIsRow = notice && notice->layout().kind == IslandNoticeSize::Kind::row;
    Rect global;
    if (presentation == IslandPresentation::expanded) {
        global = metrics.expandedFrame(page);
    } else {
        Size size = metrics.closedSize;
        if (presentation == IslandPresentation::compact) size = metrics.compactSize;
        if (presentation == IslandPresentation::peek) size = metrics.peekSize;
        if (presentation == IslandPresentation::notice && notice)
            size = metrics.noticeSize(notice->layout());
        const double bottom = atTop ? metrics.edgeY - size.height : metrics.edgeY;
        global = {metrics.centerX - size.width / 2, bottom, size.width, size.height};
    }
    std::optional<Rect> pageArea;
    if (presentation == IslandPresentation::expanded)
        pageArea = inWindow(metrics.pageFrame(page), metrics.windowFrame);
    return {inWindow(global, metrics.windowFrame),
            IslandShapeOutline::forPresentation(metrics.style == IslandShapeStyle::pill,
                                                presentation, noticeIsRow, false),
            atTop, pageArea};
}

}  // namespace korvane
