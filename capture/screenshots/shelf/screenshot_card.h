#pragma once

// Shelf cards: the key under which a rendered card of a shelf picture is cached, and the centre
// part of a picture that has a card's shape (for cards the picture fills). Plain values, any
// thread.

#include <cstddef>
#include <cstdint>

#include "core/geometry.h"
#include "core/uuid.h"

namespace korvane {

struct ScreenshotCardKey {
    Uuid id{};
    std::int64_t revision = 0;  // the record's: a replaced picture never reuses a card
    std::int64_t width = 1;     // the card's size in pixels, each at least 1
    std::int64_t height = 1;
    bool fills = false;  // the picture fills the card (centre part) rather than fits in it

    bool operator==(const ScreenshotCardKey&) const = default;
};

// The centre part of an image of `imageSize` that has the shape of `target` (any unit, only its
// shape counts), measured from the image's top-left corner, each rounded side half away from
// zero. The whole image when any side of either is 0 or less.
Rect centerCropRect(Size imageSize, Size target);

}  // namespace korvane

template <>
struct std::hash<korvane::ScreenshotCardKey> {
    std::size_t operator()(const korvane::ScreenshotCardKey& key) const noexcept;
};
