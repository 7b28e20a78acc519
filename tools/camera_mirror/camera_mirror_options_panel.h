#pragma once

// CameraMirrorOptionsPanel: the small floating panel of the mirror's choices (camera, shape, size,
// mirroring, guides), which the controller opens beside the mirror, keeps beside it as it moves
// and resizes, and closes on a click elsewhere. Its view writes the shape, mirroring and guides
// settings and picks cameras itself; sizing goes through the actions. The desktop side is made
// in app/; MakeCameraMirrorOptionsPanel makes one at every open. Main thread.

#include <cstdint>
#include <functional>
#include <memory>

#include "core/geometry.h"
#include "tools/camera_mirror/camera_mirror_types.h"

namespace korvane {

struct CameraMirrorOptionsActions {
    // A size chip: the mirror takes the size's height and resizes around its top centre.
    std::function<void(CameraMirrorSize)> setSize;
    // The content's height changed (a camera came or went): measure and place the panel again.
    std::function<void()> contentResized;
    // The header's settings entry: the options close and the settings open at the mirror's page.
    std::function<void()> openSettings;
};

class CameraMirrorOptionsPanel {
public:
    virtual ~CameraMirrorOptionsPanel() = default;

    static constexpr double kWidth = 280;

    virtual void setFrame(const Rect& frame) = 0;
    virtual Rect frame() const = 0;
    // The height the content asks for at kWidth.
    virtual double fittingHeight() const = 0;
    virtual void orderFront() = 0;
    virtual void orderOut() = 0;
    // The native window, as event monitors name it; 0 for none.
    virtual std::uint64_t windowId() const = 0;
};

using MakeCameraMirrorOptionsPanel =
    std::function<std::unique_ptr<CameraMirrorOptionsPanel>(CameraMirrorOptionsActions)>;

}  // namespace korvane
