#pragma once

// IslandRootLayout: what the island's root view shows and how large, worked out from the model and
// the services' activity: the strip content and the peek kind, the notice layout, whether the
// compact strip is the wide one and whether the meeting prompt row shows, the size of the island's
// body and its outline for the presentation, the expanded content's frame, how far the inline
// notice stands from the side away from the edge, and the shadow's opacity. The frame's place in
// the island's window (hugging the edge the island hangs from) is `frameIn`. Pure values, any
// thread.

#include <optional>

#include "core/geometry.h"
#include "island/strip/island_activity.h"
#include "island/presentation/island_metrics.h"
#include "island/tools/island_music_panel.h"
#include "island/notices/island_notice.h"
#include "island/strip/island_peek.h"
#include "island/presentation/island_presentation.h"
#include "island/presentation/outline/island_shape_outline.h"
#include "island/strip/island_strip_content.h"
#include "island/island_tab.h"

namespace korvane {

struct IslandRootInputs {
    IslandMetrics metrics;
    IslandPresentation presentation = IslandPresentation::hidden;
    IslandTab tab = IslandTab::home;
    // The layout of the model's dropped notice; none without one.
    std::optional<IslandNoticeSize> noticeLayout;
    // The model has an inline notice.
    bool inlineNotice = false;
    bool meetingPromptActive = false;
    std::optional<IslandMusicPanel> musicPanel;
    IslandActivity activity;
    // The island stands in the free position: it shows no strip.
    bool freePosition = false;
};

struct IslandRootLayout {
    // The fixed part of the expanded content's column: 8 below the band, the tools row of 34, 10
    // below it and 14 at the far side.
    static constexpr double kContentColumnExtra = 66;
    // Room for the meeting prompt row and its outer padding; the row stands 18 from either side
    // and 14 from its outer side.
    static constexpr double kMeetingRowHeight = 74;
    static constexpr double kMeetingRowSideInset = 18;
    static constexpr double kMeetingRowOuterInset = 14;

    bool atTop = true;
    bool ridudAtTop = false;
    std::optional<IslandStripContent> strip;
    IslandPeek peek = IslandPeek::song;
    // The notice's layout, `banner` when there is no notice.
    IslandNoticeSize noticeLayout;
    bool wideStrip = false;
    // The expanded island shows the meeting prompt row.
    bool meetingRow = false;
    // The island's body, before the ears.
    Size island;
    IslandShapeOutline outline;
    // The compact island's size the strip is drawn at, and what the strip is told besides.
    Size stripSize;
    bool stripShowsMiddle = true;
    double badgeRow = 0;
    // The peek card's height below the strip (the peek's extra height).
    double peekCardHeight = 0;
    // The expanded content: openWidth by the page height + edgeInset + 66, in the body's own
    // coordinates; the meeting prompt row's slot beside it on the side away from the edge (top
    // island: below it, bottom island: above it), only while the row shows.
    Rect content;
    std::optional<Rect> meetingRowSlot;
    // The inline notice's distance from the side away from the edge, while it shows (peek and
    // expanded with an inline notice); none otherwise. A peeking island grows by the notice's
    // room below its card meanwhile (kIslandPeekInlineNoticeRoom).
    std::optional<double> inlineNoticeInset;
    double shadowOpacity = 0;

    static IslandRootLayout make(const IslandRootInputs& inputs);

    // The frame the island is drawn in: its body and ears.
    Size frame() const { return {2 * outline.ear + island.width, island.height}; }
    // The frame inside a window of `window` size that is centred on the island: centred across,
    // at the top for a top island, else `windowEdgeInset` above the window's bottom.
    Rect frameIn(Size window, double windowEdgeInset) const;

    bool operator==(const IslandRootLayout&) const = default;
};

}  // namespace korvane
