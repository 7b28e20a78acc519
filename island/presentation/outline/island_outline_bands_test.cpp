#include "island/presentation/outline/island_outline_bands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace korvane {
namespace {

struct Vertex {
    double x;
    double y;
};

// IslandShape.qml's path, point for point (its lines and quadratic curves, the curves cut into
// short segments), hanging from the top: an account of the outline independent of the bands.
std::vector<Vertex> drawnPath(const IslandOutlineGeometry& g) {
    const double e = g.ear, w = g.bodyWidth, h = g.bodyHeight;
    const double free = std::min(g.bottomRadius, h / 2);
    const bool flared = e > 0;
    std::vector<Vertex> path{{flared ? 0 : g.topRadius, 0}};
    const auto line = [&](double x, double y) { path.push_back({x, y}); };
    const auto quad = [&](double x, double y, double cx, double cy) {
        const Vertex from = path.back();
        for (int step = 1; step <= 256; ++step) {
            const double t = step / 256.0;
            path.push_back({(1 - t) * (1 - t) * from.x + 2 * t * (1 - t) * cx + t * t * x,
                            (1 - t) * (1 - t) * from.y + 2 * t * (1 - t) * cy + t * t * y});
        }
    };
    line(flared ? 2 * e + w : w - g.topRadius, 0);
    quad(e + w, flared ? e : g.topRadius, e + w, 0);
    line(e + w, h - free);
    quad(e + w - free, h, e + w, h);
    line(e + free, h);
    quad(e, h - free, e, h);
    line(e, flared ? e : g.topRadius);
    quad(flared ? 0 : g.topRadius, 0, flared ? e : 0, 0);
    return path;
}

double pathArea(const std::vector<Vertex>& path) {
    double twice = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vertex& a = path[i];
        const Vertex& b = path[(i + 1) % path.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

int bandArea(const std::vector<IslandPixelBand>& bands) {
    int area = 0;
    for (const IslandPixelBand& band : bands)
        area += band.width * band.height;
    return area;
}

// The bands of one row of pixels.
std::vector<IslandPixelBand> rowOf(const std::vector<IslandPixelBand>& bands, int row) {
    std::vector<IslandPixelBand> found;
    for (const IslandPixelBand& band : bands)
        if (row >= band.y && row < band.y + band.height)
            found.push_back({band.x, row, band.width, 1});
    return found;
}

// The outlines the island takes: the housing one with its ears (closed, compact, peek, open) and
// the pill one, at one and two device pixels per point. The bands cover the drawn path's area up
// to the pixels its edge crosses.
TEST(IslandOutlineBands, CoverTheDrawnOutlineOfEveryPresentation) {
    struct Case {
        const char* name;
        IslandOutlineGeometry geometry;
    };
    const Case cases[] = {
        {"closed housing",
         {.x = 40, .ear = 0, .bottomRadius = 9, .bodyWidth = 185, .bodyHeight = 32}},
        {"compact housing",
         {.x = 10, .ear = 6, .bottomRadius = 11, .bodyWidth = 300, .bodyHeight = 37}},
        {"open housing", {.ear = 14, .bottomRadius = 30, .bodyWidth = 884, .bodyHeight = 581}},
        {"open pill",
         {.x = 14,
          .y = 8,
          .topRadius = 26,
          .bottomRadius = 26,
          .bodyWidth = 884,
          .bodyHeight = 560}},
        {"peek at 2x",
         {.x = 3.5,
          .ear = 12,
          .bottomRadius = 24,
          .bodyWidth = 400,
          .bodyHeight = 120,
          .scale = 2}},
        {"flipped open",
         {.y = 20,
          .ear = 14,
          .bottomRadius = 30,
          .bodyWidth = 884,
          .bodyHeight = 581,
          .flipped = true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const IslandOutlineGeometry& g = c.geometry;
        const auto bands = islandOutlineBands(g);
        ASSERT_FALSE(bands.empty());
        const double area = pathArea(drawnPath(g)) * g.scale * g.scale;
        const double perimeter = 2 * (g.bodyWidth + 2 * g.ear + g.bodyHeight) * g.scale;
        EXPECT_NEAR(bandArea(bands), area, perimeter / 2);
        // Rows follow each other without overlapping, from the frame's first row to its last.
        EXPECT_EQ(bands.front().y, static_cast<int>(std::floor(g.y * g.scale)));
        const IslandPixelBand& last = bands.back();
        EXPECT_EQ(last.y + last.height,
                  static_cast<int>(std::ceil((g.y + g.bodyHeight) * g.scale)));
        for (std::size_t i = 1; i < bands.size(); ++i)
            EXPECT_EQ(bands[i].y, bands[i - 1].y + bands[i - 1].height);
    }
}

TEST(IslandOutlineBands, FlareAcrossTheAttachedEdgeAndRoundTheFreeCorners) {
    // The open housing island, hanging from the top at x = 100 of its window: 14 of ear on each
    // side of a body 884 wide and 581 high, corners of 30 at the free edge.
    const IslandOutlineGeometry open{
        .x = 100, .ear = 14, .bottomRadius = 30, .bodyWidth = 884, .bodyHeight = 581};
    const auto bands = islandOutlineBands(open);
    // At the attached edge the outline reaches into both ears, alike, and the flare narrows down
    // to the body at the ear's depth.
    const auto top = rowOf(bands, 0);
    ASSERT_EQ(top.size(), 1u);
    EXPECT_GT(top[0].x, 100);
    EXPECT_LT(top[0].x, 114 - 7);
    EXPECT_EQ(top[0].x - 100, 100 + 912 - (top[0].x + top[0].width));
    const auto atEar = rowOf(bands, 13);
    ASSERT_EQ(atEar.size(), 1u);
    EXPECT_GT(atEar[0].x, top[0].x);
    EXPECT_LE(atEar[0].x, 114);
    EXPECT_EQ(rowOf(bands, 14), (std::vector<IslandPixelBand>{{114, 14, 884, 1}}));
    // Below the ears, the body alone, up to the free corners.
    EXPECT_EQ(rowOf(bands, 300), (std::vector<IslandPixelBand>{{114, 300, 884, 1}}));
    EXPECT_EQ(rowOf(bands, 550), (std::vector<IslandPixelBand>{{114, 550, 884, 1}}));
    // The free edge's last row is narrowed by its corners on both sides alike.
    const auto bottom = rowOf(bands, 580);
    ASSERT_EQ(bottom.size(), 1u);
    EXPECT_GT(bottom[0].x, 114 + 15);
    EXPECT_EQ(bottom[0].x - 114, 114 + 884 - (bottom[0].x + bottom[0].width));

    // Standing on the bottom edge, the same outline mirrored top to bottom.
    IslandOutlineGeometry flipped = open;
    flipped.flipped = true;
    const auto mirrored = islandOutlineBands(flipped);
    for (int row : {0, 5, 13, 300, 560, 580}) {
        const auto a = rowOf(bands, row);
        const auto b = rowOf(mirrored, 580 - row);
        ASSERT_EQ(a.size(), 1u);
        ASSERT_EQ(b.size(), 1u);
        EXPECT_EQ(a[0].x, b[0].x) << row;
        EXPECT_EQ(a[0].width, b[0].width) << row;
    }
}

TEST(IslandOutlineBands, HaveNoneForAnIslandWithoutArea) {
    EXPECT_TRUE(islandOutlineBands({.ear = 6, .bodyWidth = 0, .bodyHeight = 32}).empty());
    EXPECT_TRUE(islandOutlineBands({.bodyWidth = 200, .bodyHeight = 0}).empty());
}

}  // namespace
}  // namespace korvane
