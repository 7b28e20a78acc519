#include "tools/camera_mirror/camera_mirror_types.h"

#include <cmath>

#include "core/localized.h"

namespace korvane {

std::optional<CameraMirrorSize> cameraMirrorSizeForHeight(double height) {
    for (CameraMirrorSize size :
         {CameraMirrorSize::small, CameraMirrorSize::medium, CameraMirrorSize::large}) {
        if (std::abs(cameraMirrorSizeHeight(size) - height) < 1)
            return size;
    }
    return std::nullopt;
}

std::string_view cameraMirrorSizeTitle(CameraMirrorSize size) {
    switch (size) {
        case CameraMirrorSize::small:
            return localizable("CameraMirror", "Small");
        case CameraMirrorSize::medium:
            return localizable("CameraMirror", "Medium");
        case CameraMirrorSize::large:
            return localizable("CameraMirror", "Large");
    }
    return localizable("CameraMirror", "Medium");
}

}  // namespace korvane
