#pragma once

// IslandHomeEditorLayout: the geometry of the Home editor, in its content's coordinates (origin
// top-left, y down): the page of Home tiles packed as the Home grid packs them (columns of at
// least 118 points, 8 apart, tiles 128 high), a 26-point header strip 8 below the page, and the
// shelf of put-away widgets under it (tiles 44 high in columns of at least 170). target() tells
// which part of the editor a point is on: a tile's remove badge, one of its size choices, the
// tile itself, or a shelf tile. A width that is not finite, or one past any screen (over a million
// points), lays out nothing: no columns, no frames, height 0. Pure values, any thread.

#include <optional>
#include <span>
#include <vector>

#include "core/geometry.h"
#include "settings/island/island_home_widgets.h"

namespace korvane {

// The Home grid's measures, shared by the Home page, its editor and the lock-screen panel.
struct IslandHomeGridMeasures {
    static constexpr double kGap = 8;
    static constexpr double kTileHeight = 128;
    static constexpr double kRowPitch = kTileHeight + kGap;

    // max(4, ⌊(width + 8) / 126⌋) for a usable width; 0 for one that is not finite or too wide.
    static int columns(double width);
    // max(0, (width − 8 × (columns − 1)) / columns); 0 without columns.
    static double cellWidth(double width, int columns);
    // Whether `width` is a width the grid lays out.
    static bool usable(double width);
};

struct IslandHomeEditorLayout {
    struct Target {
        enum class Kind { remove, size, pageWidget, add };
        Kind kind = Kind::pageWidget;
        // A page position for remove, size and pageWidget; a shelf position for add.
        int index = 0;
        // The chosen size of a size target.
        IslandWidgetSize size = IslandWidgetSize::small;

        bool operator==(const Target&) const = default;
    };

    int columns = 0;
    double cellWidth = 0;
    std::vector<Rect> pageFrames;
    double pageHeight = 0;
    Rect headerFrame;
    int shelfColumns = 0;
    std::vector<Rect> shelfFrames;
    double height = 0;

    bool operator==(const IslandHomeEditorLayout&) const = default;

    // From the page's sizes in order, the number of shelf widgets (a negative count counts as 0)
    // and the editor's width.
    static IslandHomeEditorLayout make(std::span<const IslandWidgetSize> sizes, int shelfCount,
                                       double width);

    // The target at `point`, given the page widgets the layout was made from.
    std::optional<Target> target(Point point,
                                 std::span<const IslandHomeWidgets::Item> pageWidgets) const;

    // The size choices' rectangles on a page frame for a kind offering `count` sizes (none below
    // 2), not grown by the hit margin; the previews draw them where the hit test looks.
    static std::vector<Rect> sizeChoices(const Rect& frame, int count);
    // The remove badge's square on a page frame.
    static Rect removeBadge(const Rect& frame);
};

}  // namespace korvane
