#pragma once

// MarkupCanvasController: the gestures of the markup canvas, fed the view's pointer and key
// events as values. It fits the screenshot into the view (24 points of margin, never more than
// twice its size in points), and turns presses, drags and keys into session changes: drawing
// shapes, selecting, moving, reshaping and nudging items, typing text in place, placing numbered
// steps, cropping, undo and redo. It keeps only the gesture in progress and the text being typed;
// every lasting change goes through the session. Keys come in the program's canonical key codes
// (platform/input/key_codes.h), Command being Ctrl. The view draws what it reports (drawItems, the
// crop overlay, the selection marks, the text field's frame).
//
// Main thread only; the session outlives it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "capture/markup/markup_session.h"
#include "core/observable.h"

namespace korvane {

struct MarkupCanvasModifiers {
    bool command = false;  // Ctrl
    bool shift = false;
    bool control = false;  // Super
    bool option = false;   // Alt
};

struct MarkupPointerEvent {
    Point location{};  // view points, origin at the top left
    int clickCount = 1;
    MarkupCanvasModifiers modifiers{};
};

struct MarkupKeyEvent {
    std::int64_t keyCode = -1;  // canonical; -1 for a key that has none
    std::string characters{};   // the key's characters without modifiers, lower case
    MarkupCanvasModifiers modifiers{};
};

// Where the in-place text field goes and how it looks, in view points.
struct MarkupTextField {
    Rect frame{};
    double fontPixelSize = 0;  // bold
    MarkupRgb color{};
    std::string text{};
};

// The crop tool's overlay in view points: the picture outside the crop is dimmed (the even-odd
// fill of both rectangles), the crop outlined with its thirds and 8-point corner squares.
struct MarkupCropOverlay {
    Rect imageRect{};
    Rect cropRect{};
    std::vector<std::pair<Point, Point>> thirds{};
    std::vector<Rect> corners{};
};

// The selected item's marks in view points: its handles as 10-point circles, or, for an item
// without handles, its bounds grown by 4 points, dashed.
struct MarkupSelectionMarks {
    std::vector<Point> handles{};
    std::optional<Rect> dashedBounds{};
};

enum class MarkupCanvasCursor { arrow, iBeam, crosshair };

class MarkupCanvasController {
public:
    struct Actions {
        std::function<void()> done;         // Return with a tool other than crop
        std::function<void()> closeWindow;  // Command-W
    };

    MarkupCanvasController(MarkupSession& session, Actions actions);
    MarkupCanvasController(const MarkupCanvasController&) = delete;
    MarkupCanvasController& operator=(const MarkupCanvasController&) = delete;
    ~MarkupCanvasController();

    void setViewSize(Size size);
    Size viewSize() const { return viewSize_; }

    // The part of the picture shown: the document's crop unless cropping, else the whole.
    Rect visibleImageRect() const;
    // View points per image pixel.
    double displayScale() const;
    // Where the visible part of the picture lies in the view, centred.
    Rect imageRect() const;
    Point imagePoint(Point view) const;
    Point viewPoint(Point image) const;
    Point clampToImage(Point image) const;

    void pointerDown(const MarkupPointerEvent& event);
    void pointerDragged(const MarkupPointerEvent& event);
    void pointerUp(const MarkupPointerEvent& event);
    // False when the canvas does not use the key, so that it goes on to the window.
    bool keyDown(const MarkupKeyEvent& event);

    // The text field while a text item is typed.
    std::optional<MarkupTextField> textField() const;
    void textChanged(std::string text);
    // Return in the field, or its focus lost.
    void commitTextEditing();
    // Escape in the field: the old text back (an empty one for a new item), then committed.
    void cancelTextEditing();

    // The session's document in order (without the text being typed), then the shape being
    // drawn; valid until the session or the gesture changes.
    std::vector<const MarkupItem*> itemsToDraw() const;
    // Draws those items, in image pixels.
    void drawItems(MarkupPainter& painter) const;
    std::optional<MarkupCropOverlay> cropOverlay() const;
    std::optional<MarkupSelectionMarks> selectionMarks() const;
    MarkupCanvasCursor cursor() const;

    // Raised whenever the canvas should be drawn again.
    Observable<std::uint64_t>& redraws() { return redraws_; }

private:
    struct Drawing {
        MarkupItem shape;
        Point start;
    };
    struct Moving {
        MarkupItem item;
        Point start;
    };
    struct Reshaping {
        MarkupItem item;
        int handle = 0;
    };
    struct Cropping {
        Point anchor;
    };
    struct MovingCrop {
        Rect rect;
        Point start;
    };
    struct ReshapingCrop {
        Rect rect;
        int corner = 0;
    };
    using Drag = std::variant<Drawing, Moving, Reshaping, Cropping, MovingCrop, ReshapingCrop>;

    struct Editing {
        MarkupItem item;
        bool isNew = false;
        std::string text;
    };

    void sessionDidChange();
    void redraw();
    void beginTextEditing(const MarkupItem& item, bool isNew);
    void cropPointerDown(Point view, Point image);
    MarkupItem makeShape(Point a, Point b) const;
    MarkupItem makeShape(Point a, Point b, const MarkupItem& carrying) const;
    Point constrainedEnd(Point a, Point b) const;
    void nudgeSelection(std::int64_t keyCode, bool large);
    bool escape();
    Rect cropRectOrWhole() const;
    Rect wholePicture() const;

    MarkupSession& session_;
    Actions actions_;
    Size viewSize_{};
    MarkupTool lastTool_;
    std::optional<Drag> drag_{};
    std::optional<Editing> editing_{};
    Observable<std::uint64_t> redraws_{0};
    Subscription sessionChanges_;
};

}  // namespace korvane
