#include "platform/media/picture_codec.h"

#include <algorithm>
#include <cmath>

namespace korvane::platform {

PictureSize scaledDownSize(PictureSize size, int longestSide) {
    const int longer = std::max(size.width, size.height);
    if (longer <= longestSide || longer <= 0 || longestSide <= 0) return size;
    const double factor = static_cast<double>(longestSide) / longer;
    const auto side = [factor](int pixels) {
        return std::max(1, static_cast<int>(std::lround(pixels * factor)));
    };
    return {side(size.width), side(size.height)};
}

}  // namespace korvane::platform
