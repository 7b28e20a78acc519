#include "capture/screenshots/shelf/screenshot_card.h"

#include <cmath>
#include <functional>

namespace korvane {

Rect centerCropRect(Size imageSize, Size target) {
    const double W = imageSize.width;
    const double H = imageSize.height;
    const Rect whole{0, 0, W, H};
    if (W <= 0 || H <= 0 || target.width <= 0 || target.height <= 0)
        return whole;
    const double aspect = target.width / target.height;
    if (aspect < W / H) {
        const double cropWidth = H * aspect;
        return Rect{std::round((W - cropWidth) * 0.5), 0, std::round(cropWidth), H};
    }
    const double cropHeight = W / aspect;
    return Rect{0, std::round((H - cropHeight) * 0.5), W, std::round(cropHeight)};
}

}  // namespace korvane

std::size_t std::hash<korvane::ScreenshotCardKey>::operator()(
    const korvane::ScreenshotCardKey& key) const noexcept {
    // Combined in field order, as boost::hash_combine does.
    std::size_t seed = std::hash<korvane::Uuid>{}(key.id);
    const auto combine = [&seed](std::size_t value) {
        seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    };
    combine(std::hash<std::int64_t>{}(key.revision));
    combine(std::hash<std::int64_t>{}(key.width));
    combine(std::hash<std::int64_t>{}(key.height));
    combine(std::hash<bool>{}(key.fills));
    return seed;
}
