#pragma once

// How large the camera mirror is and where it stands: its height follows the stored height within
// the limits of the usable area, its width follows the height and the aspect, it opens under the
// island or at the stored place, scales around its edges or centre, and keeps its place as
// fractions of the usable area. Frames are in the island's points (y up). Pure functions; any
// thread.

#include <optional>

#include "core/geometry.h"
#include "settings/capture/camera_mirror_shape.h"
#include "settings/storage/setting_geometry.h"

namespace korvane {

inline constexpr double kCameraMirrorMinHeight = 120;
// The usable area when no screen is known.
inline constexpr Rect kCameraMirrorFallbackArea{0, 0, 1440, 870};

// The aspect of the panel (A) and the aspect its largest height is computed with (A').
struct CameraMirrorAspects {
    double panel = 1;
    double limit = 1;
};
CameraMirrorAspects cameraMirrorAspects(CameraMirrorShape shape, double cameraAspect);

// The panel's size limits: its aspect ratio (width : height) and its smallest and largest size.
struct CameraMirrorSizeLimits {
    double aspect = 1;
    Size minimum;
    Size maximum;
    bool operator==(const CameraMirrorSizeLimits&) const = default;
};
CameraMirrorSizeLimits cameraMirrorSizeLimits(const CameraMirrorAspects& aspects, const Rect& area);

// The largest height for an area: 80 % of its width over A' or of its height, rounded down.
double cameraMirrorMaxHeight(const Rect& area, double limitAspect);
// The height for a wished height: at least 120, at most the area's largest.
double cameraMirrorHeightFor(double wish, const Rect& area, double limitAspect);

// Where the mirror opens: centred 12 points under the anchor, or centred on the stored place.
Rect cameraMirrorInitialFrame(double storedHeight, const CameraMirrorAspects& aspects,
                              const std::optional<CameraMirrorPlace>& place, Point anchor,
                              const Rect& area);

// The frame after scaling `frame` by `factor`: an edge that lies on the 12-point margin stays,
// else the centre stays; kept inside the area.
Rect cameraMirrorScaledFrame(const Rect& frame, double factor, const CameraMirrorAspects& aspects,
                             const Rect& area);

// The place kept for a frame: its centre as fractions of the area, rounded to thousandths.
CameraMirrorPlace cameraMirrorPlaceOf(const Rect& frame, const Rect& area);

}  // namespace korvane
