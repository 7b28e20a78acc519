#pragma once

// ScreenshotPinController: pins shelf screenshots above the other windows. Each pin is a small
// frameless panel showing the picture at most at its own point size, fitted into 0.6 of the
// visible area of the screen under the pointer (each side at least 40 points), opened a little
// above the middle and cascading 24 points right and down for each pin open (every 6 pins it
// starts again). A pin moves by dragging, zooms with the wheel between its minimum size (the
// longer side 80 points) and the screen's visible width, turns see-through, copies its picture
// (Ctrl+C), opens it in the markup editor (closing itself first) and closes (Escape, Ctrl+W). Any
// number of pins can be open; each lives until it is closed.
//
// The panels are made through the environment (capture/views/screenshot_pin_window_qt.h in the
// program); this holds the rules. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "capture/screenshots/shelf/screenshot_record.h"
#include "core/geometry.h"
#include "platform/display/screens.h"

namespace korvane {

namespace platform {
class Pasteboard;
class PictureCodec;
}  // namespace platform

// A frame in the desktop's coordinates (points from the top-left corner, y down).
struct PinFrame {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const PinFrame&) const = default;
};

// Where a new pin opens and how small it may become.
struct ScreenshotPinPlacement {
    PinFrame frame;
    Size minimumSize;
};

// What a pin's panel asks of the controller; each does nothing once the pin is gone.
struct ScreenshotPinActions {
    // Ctrl+C, the toolbar's and the context menu's Copy.
    std::function<void()> copy;
    // Closes the pin, then opens its screenshot in the markup editor.
    std::function<void()> markup;
    // The panel closed (Escape, Ctrl+W, Close): the pin is forgotten.
    std::function<void()> closed;
};

// One pin's panel.
class ScreenshotPinWindow {
public:
    virtual ~ScreenshotPinWindow() = default;
    // Shows the panel in front of the other windows without taking the focus.
    virtual void show() = 0;
    // Closes the panel; its `closed` action does not run for it.
    virtual void close() = 0;
};

struct ScreenshotPinEnvironment {
    platform::Screens& screens;
    platform::Pasteboard& pasteboard;
    const platform::PictureCodec& codec;  // tells whether the bytes are a picture
    // Makes the panel of a pin showing `picture`, not yet shown.
    std::function<std::unique_ptr<ScreenshotPinWindow>(const std::string& picture, Size pointSize,
                                                       const ScreenshotPinPlacement& placement,
                                                       ScreenshotPinActions actions)>
        makeWindow;
};

class ScreenshotPinController {
public:
    static constexpr double kScreenShare = 0.6;
    static constexpr double kSmallestSide = 40;
    static constexpr double kMinimumLongerSide = 80;
    static constexpr double kCascadeStep = 24;
    static constexpr int kCascadeLength = 6;
    static constexpr double kUpwardShare = 0.08;
    static constexpr platform::ScreenRect kNoScreenArea{0, 0, 1440, 900};
    static constexpr double kWidestWithoutScreen = 4000;
    static constexpr double kPreciseScrollDivisor = 200;
    static constexpr double kLineScrollDivisor = 20;
    // The see-through pin's opacity.
    static constexpr double kFadedOpacity = 0.45;

    explicit ScreenshotPinController(ScreenshotPinEnvironment environment);
    ~ScreenshotPinController();
    ScreenshotPinController(const ScreenshotPinController&) = delete;
    ScreenshotPinController& operator=(const ScreenshotPinController&) = delete;

    // Pins the picture of `record` (only its pixel size and scale are read); `markup` opens the
    // screenshot in the markup editor. Bytes that are no picture pin nothing.
    void pin(const ScreenshotRecord& record, std::string picture, std::function<void()> markup);

    std::size_t openPins() const { return pins_.size(); }

    // The picture's size in points: pixels over the scale (a scale of 1 or less: one point a
    // pixel).
    static Size pointSize(const ScreenshotRecord& record);
    // `size` scaled down (never up) to fit `fraction` of `area`, each side then at least 40.
    static Size fitSize(Size size, Size area, double fraction);
    // Where pin number `open` + 1 opens on a screen of that visible area.
    static ScreenshotPinPlacement placement(Size pointSize, platform::ScreenRect area,
                                            std::size_t open);
    // The zoom factor of a vertical scroll; none for a scroll of 0.
    static std::optional<double> scrollZoom(double delta, bool precise);
    // `frame` zoomed by `factor` about its centre, its width between the minimum width and
    // `widest`; none when the height would fall below the minimum height (nothing changes).
    static std::optional<PinFrame> zoomed(PinFrame frame, double factor, Size minimum,
                                          double widest);
    // Replaces the clipboard with the picture as PNG and the program's source type.
    static void copyPicture(platform::Pasteboard& pasteboard, const std::string& picture);

private:
    using PinId = std::uint64_t;
    void forget(PinId id);

    ScreenshotPinEnvironment environment_;
    std::map<PinId, std::unique_ptr<ScreenshotPinWindow>> pins_;
    PinId nextId_ = 1;
    // Held weakly by the pins' actions.
    std::shared_ptr<ScreenshotPinController*> self_;
};

}  // namespace korvane
