#include "island/layout/arrangement/island_content_layout.h"

namespace korvane {

IslandContentLayout IslandContentLayout::make(const IslandMetrics& m, IslandTab tab) {
    IslandContentLayout out;
    const double pageHeight = m.pageHeight(tab);
    const double bandHeight = m.edgeInset - m.bandInset;
    const double width = m.openWidth - 2 * kSideInset;
    out.size = {m.openWidth,
                pageHeight + m.edgeInset + kBandGap + kToolsHeight + kToolsGap + kFarInset};
    out.farSideBottom = m.edge == IslandEdge::top;
    const double columnHeight = out.size.height - m.bandInset - kFarInset;
    const double columnY = out.farSideBottom ? m.bandInset : kFarInset;
    out.column = {kSideInset, columnY, width, columnHeight};
    if (out.farSideBottom) {
        out.band = {kSideInset, columnY, width, bandHeight};
        out.tools = {kSideInset, out.band.maxY() + kBandGap, width, kToolsHeight};
        out.page = {kSideInset, out.tools.maxY() + kToolsGap, width, pageHeight};
    } else {
        out.page = {kSideInset, columnY, width, pageHeight};
        out.tools = {kSideInset, out.page.maxY() + kToolsGap, width, kToolsHeight};
        out.band = {kSideInset, out.tools.maxY() + kBandGap, width, bandHeight};
    }
    if (m.movable) {
        out.dragArea = Rect{0, 0, out.size.width, m.edgeInset + kBandGap + kToolsHeight};
        out.grabber = Rect{(out.size.width - kGrabber.width) / 2, kGrabberInset, kGrabber.width,
                           kGrabber.height};
    }
    return out;
}

}  // namespace korvane
