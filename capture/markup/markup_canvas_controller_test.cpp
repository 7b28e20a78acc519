// The markup canvas's gestures over a 200 x 100 picture shown at one point a pixel in a 248 x 148
// view (the picture at 24, 24): drawing, keeping or dropping shapes, steps, reshaping by handles,
// typing text in place, Shift constraints, cropping, Return, Escape, arrow nudges and the
// Command keys, and how the picture is fitted.

#include "capture/markup/markup_canvas_controller.h"

#include <gtest/gtest.h>

#include <cmath>

#include "capture/markup/testing/markup_items.h"
#include "capture/markup/testing/recording_markup_painter.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/media/picture_codec_sim.h"

namespace korvane {
namespace {

using testing::markupItem;

class MarkupCanvasControllerTest : public ::testing::Test {
protected:
    MarkupCanvasControllerTest() {
        ScreenshotRecord record;
        record.pixelWidth = 200;
        record.pixelHeight = 100;
        session = std::make_unique<MarkupSession>(
            record, *codec.decodedPixels(platform::PictureCodecSim::picture({200, 100})),
            MarkupSessionEnvironment{defaults, codec, renderer});
        canvas = std::make_unique<MarkupCanvasController>(
            *session,
            MarkupCanvasController::Actions{[this] { ++doneCalls; }, [this] { ++closeCalls; }});
        canvas->setViewSize({248, 148});
    }

    // A press, drags through `through` and a release, at image points (view = image + 24).
    void gesture(Point from, std::vector<Point> through, bool shift = false, int clicks = 1) {
        const auto at = [&](Point p) {
            return MarkupPointerEvent{{p.x + 24, p.y + 24}, clicks, {.shift = shift}};
        };
        canvas->pointerDown(at(from));
        for (Point p : through)
            canvas->pointerDragged(at(p));
        canvas->pointerUp(at(through.empty() ? from : through.back()));
    }

    bool key(std::int64_t code, std::string characters = {}, MarkupCanvasModifiers mods = {}) {
        return canvas->keyDown({code, std::move(characters), mods});
    }

    const std::vector<MarkupItem>& items() const { return session->history().current.items; }

    platform::DefaultsDomainSim defaults{"app.korvane"};
    platform::PictureCodecSim codec;
    testing::RecordingMarkupRenderer renderer;
    std::unique_ptr<MarkupSession> session;
    std::unique_ptr<MarkupCanvasController> canvas;
    int doneCalls = 0;
    int closeCalls = 0;
};

TEST_F(MarkupCanvasControllerTest, APictureIsFittedWithMarginsAndNeverShownAboveTwiceItsSize) {
    EXPECT_EQ(canvas->imageRect(), (Rect{24, 24, 200, 100}));
    EXPECT_EQ(canvas->imagePoint({124, 74}), (Point{100, 50}));
    canvas->setViewSize({1000, 1000});
    EXPECT_EQ(canvas->displayScale(), 2) << "2 ÷ scale, centred";
    EXPECT_EQ(canvas->imageRect(), (Rect{300, 400, 400, 200}));
    canvas->setViewSize({148, 148});
    EXPECT_EQ(canvas->displayScale(), 0.5);
    EXPECT_EQ(canvas->viewPoint({200, 100}), (Point{124, 99}));
}

TEST_F(MarkupCanvasControllerTest, ShapesTooSmallAndLonePenClicksAreDropped) {
    for (MarkupTool tool : {MarkupTool::rectangle, MarkupTool::arrow, MarkupTool::pen}) {
        session->setTool(tool);
        gesture({50, 50}, {});
        gesture({50, 50}, {{51, 51}});  // a pen skips a point this close
    }
    EXPECT_TRUE(items().empty());
    EXPECT_TRUE(session->history().past.empty());
}

TEST_F(MarkupCanvasControllerTest, ADrawnBoxStaysSelectedAndItsCornerReshapesItWithItsTool) {
    session->setTool(MarkupTool::rectangle);
    gesture({20, 20}, {{40, 30}, {60, 50}});
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(std::get<MarkupRectangle>(items()[0].kind).rect, (Rect{20, 20, 40, 30}));
    EXPECT_EQ(session->selection(), items()[0].id);

    gesture({61, 52}, {{90, 70}});  // within 8 points of the bottom-right corner
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(std::get<MarkupRectangle>(items()[0].kind).rect, (Rect{20, 20, 70, 50}));
    EXPECT_EQ(session->live(), std::nullopt);

    session->setTool(MarkupTool::pen);
    gesture({10, 80}, {{20, 80}, {30, 85}});
    ASSERT_EQ(items().size(), 2u);
    EXPECT_EQ(std::get<MarkupPen>(items()[1].kind).points.size(), 3u);
    EXPECT_EQ(session->selection(), std::nullopt) << "a pen stroke is never selected";
}

TEST_F(MarkupCanvasControllerTest, PenPointsCloserThanOneAndAHalfPointsAreSkipped) {
    session->setTool(MarkupTool::pen);
    int redraws = 0;
    const Subscription counting = canvas->redraws().subscribe([&](std::uint64_t) { ++redraws; });
    canvas->pointerDown({{34, 34}});
    const int afterPress = redraws;
    canvas->pointerDragged({{35, 34}});
    EXPECT_EQ(redraws, afterPress) << "ignored, not even redrawn";
    canvas->pointerDragged({{36, 34}});
    canvas->pointerUp({{36, 34}});
    EXPECT_EQ(std::get<MarkupPen>(items()[0].kind).points,
              (std::vector<Point>{{10, 10}, {12, 10}}));
}

TEST_F(MarkupCanvasControllerTest, EveryDragStepRedrawsOnce) {
    struct Case {
        const char* gesture;
        MarkupTool tool;
        bool withBox;  // a selected box at (20, 20, 40, 30) first
        Point press;   // in image points
    };
    const Case cases[] = {
        {"drawing", MarkupTool::rectangle, false, {10, 10}},
        {"moving", MarkupTool::select, true, {40, 35}},
        {"reshaping", MarkupTool::select, true, {61, 52}},
        {"cropping anew", MarkupTool::crop, false, {-20, -20}},
        {"moving the crop", MarkupTool::crop, false, {100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gesture);
        session->setTool(MarkupTool::select);
        session->setSelection(std::nullopt);
        session->commit(MarkupDocument{});
        if (c.withBox) {
            const MarkupItem box = markupItem(MarkupRectangle{{20, 20, 40, 30}});
            session->add(box);
            session->setSelection(box.id);
        }
        session->setTool(c.tool);
        if (c.tool == MarkupTool::crop)
            session->setCropDraft(Rect{50, 25, 100, 50});
        int redraws = 0;
        const Subscription counting =
            canvas->redraws().subscribe([&](std::uint64_t) { ++redraws; });
        const auto at = [](Point p) { return MarkupPointerEvent{{p.x + 24, p.y + 24}}; };
        canvas->pointerDown(at(c.press));
        for (int step = 1; step <= 3; ++step) {
            const int before = redraws;
            canvas->pointerDragged(at({c.press.x + 7 * step, c.press.y + 5 * step}));
            EXPECT_EQ(redraws - before, 1) << "step " << step;
        }
        canvas->pointerUp(at({c.press.x + 21, c.press.y + 15}));
        EXPECT_EQ(session->live(), std::nullopt);
    }
}

TEST_F(MarkupCanvasControllerTest, StepsTakeTheNextNumberAndLeaveNothingSelected) {
    session->setTool(MarkupTool::step);
    gesture({10, 10}, {});
    gesture({30, 10}, {});
    ASSERT_EQ(items().size(), 2u);
    EXPECT_EQ(std::get<MarkupStep>(items()[1].kind), (MarkupStep{{30, 10}, 2}));
    EXPECT_EQ(session->selection(), std::nullopt);
}

TEST_F(MarkupCanvasControllerTest, ShiftSnapsLinesToEighthTurnsBoxesToSquaresAndMovesToAnAxis) {
    session->setTool(MarkupTool::line);
    gesture({0, 0}, {{100, 90}}, true);
    const auto& line = std::get<MarkupLine>(items()[0].kind);
    EXPECT_NEAR(line.to.x, line.to.y, 1e-9);
    EXPECT_NEAR(line.to.x, std::hypot(100, 90) / std::sqrt(2), 1e-9);

    session->setTool(MarkupTool::ellipse);
    gesture({100, 80}, {{130, 60}}, true);
    EXPECT_EQ(std::get<MarkupEllipse>(items()[1].kind).rect, (Rect{100, 50, 30, 30}));

    session->setTool(MarkupTool::select);
    gesture({115, 65}, {{125, 69}}, true);
    EXPECT_EQ(std::get<MarkupEllipse>(items()[1].kind).rect, (Rect{110, 50, 30, 30}));
}

TEST_F(MarkupCanvasControllerTest, TextIsTypedInPlaceAndAddedOnlyWhenNotBlank) {
    session->setTool(MarkupTool::text);
    gesture({50, 50}, {});
    ASSERT_TRUE(canvas->textField());
    EXPECT_TRUE(session->editingText());
    canvas->textChanged("   ");
    canvas->commitTextEditing();
    EXPECT_TRUE(items().empty()) << "a blank new text is not added";

    gesture({50, 50}, {});
    canvas->textChanged("Hello");
    canvas->cancelTextEditing();
    EXPECT_TRUE(items().empty()) << "Escape drops a new text";

    gesture({50, 50}, {});
    canvas->textChanged("Hello");
    canvas->commitTextEditing();
    ASSERT_EQ(items().size(), 1u);
    const MarkupText typed = std::get<MarkupText>(items()[0].kind);
    EXPECT_EQ(typed.string, "Hello");
    EXPECT_EQ(typed.origin, (Point{50, 50 - 12.5})) << "centred on the press by an M's height";
    EXPECT_EQ(session->selection(), items()[0].id);
    EXPECT_EQ(session->editingText(), std::nullopt);

    // A click with the text tool on it reopens it; Escape keeps the old text.
    gesture({55, 45}, {});
    ASSERT_TRUE(canvas->textField());
    EXPECT_EQ(canvas->textField()->text, "Hello");
    canvas->textChanged("Changed");
    canvas->cancelTextEditing();
    EXPECT_EQ(std::get<MarkupText>(items()[0].kind).string, "Hello");

    // A double click with the select tool reopens it too (the tool change commits nothing).
    session->setTool(MarkupTool::select);
    gesture({55, 45}, {}, false, 2);
    ASSERT_TRUE(canvas->textField());
    canvas->textChanged("");
    canvas->commitTextEditing();
    EXPECT_TRUE(items().empty()) << "an existing text emptied is deleted";
    EXPECT_EQ(session->selection(), std::nullopt);
}

TEST_F(MarkupCanvasControllerTest, AToolChangeOrAPressCommitsTheTextBeingTyped) {
    session->setTool(MarkupTool::text);
    gesture({50, 50}, {});
    canvas->textChanged("One");
    session->setTool(MarkupTool::arrow);
    EXPECT_EQ(items().size(), 1u);
    EXPECT_EQ(canvas->textField(), std::nullopt);
}

TEST_F(MarkupCanvasControllerTest, CroppingStaysInsideThePictureAndReturnAppliesIt) {
    session->setTool(MarkupTool::crop);
    EXPECT_EQ(canvas->visibleImageRect(), (Rect{0, 0, 200, 100}));
    gesture({-30, -30}, {{50, 40}});  // a new rectangle from outside, clamped
    EXPECT_EQ(session->cropDraft(), (Rect{0, 0, 50, 40}));
    gesture({20, 20}, {{300, 300}});  // moved by its inside, kept in the picture
    EXPECT_EQ(session->cropDraft(), (Rect{150, 60, 50, 40}));
    gesture({150, 60}, {{100, 50}});  // its top-left corner dragged
    EXPECT_EQ(session->cropDraft(), (Rect{100, 50, 100, 50}));
    ASSERT_TRUE(canvas->cropOverlay());
    EXPECT_EQ(canvas->cropOverlay()->cropRect, (Rect{124, 74, 100, 50}));

    EXPECT_TRUE(key(53));  // Escape resets the draft to the whole picture
    EXPECT_EQ(session->cropDraft(), (Rect{0, 0, 200, 100}));
    gesture({-20, -20}, {{100, 50}});  // beyond the corners' reach: a new rectangle
    EXPECT_TRUE(key(36));
    EXPECT_EQ(session->tool(), MarkupTool::select);
    EXPECT_EQ(session->history().current.crop, (Rect{0, 0, 100, 50}));
    EXPECT_EQ(doneCalls, 0);
    EXPECT_EQ(canvas->visibleImageRect(), (Rect{0, 0, 100, 50})) << "only the cropped part shows";
    EXPECT_EQ(canvas->displayScale(), 2);
    EXPECT_TRUE(key(76));
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(MarkupCanvasControllerTest, EscapeDuringAMoveRestoresTheItem) {
    session->add(markupItem(MarkupRectangle{{20, 20, 40, 30}}));
    session->setTool(MarkupTool::select);
    canvas->pointerDown({{64, 64}});
    canvas->pointerDragged({{90, 90}});
    ASSERT_TRUE(session->live());
    EXPECT_TRUE(key(53));
    EXPECT_EQ(session->live(), std::nullopt);
    canvas->pointerUp({{90, 90}});
    EXPECT_EQ(std::get<MarkupRectangle>(items()[0].kind).rect, (Rect{20, 20, 40, 30}));
    EXPECT_TRUE(key(53));
    EXPECT_EQ(session->selection(), std::nullopt) << "without a gesture Escape deselects";
}

TEST_F(MarkupCanvasControllerTest, ArrowKeysNudgeTheSelectionByAPointOrTenAndAreAlwaysTaken) {
    EXPECT_TRUE(key(123));
    EXPECT_TRUE(session->history().past.empty());
    const MarkupItem step = markupItem(MarkupStep{{50, 50}, 1});
    session->add(step);
    session->setTool(MarkupTool::select);
    session->setSelection(step.id);
    EXPECT_TRUE(key(124));
    EXPECT_TRUE(key(125, {}, {.shift = true}));
    EXPECT_TRUE(key(126));
    EXPECT_TRUE(key(123, {}, {.shift = true}));
    EXPECT_EQ(std::get<MarkupStep>(items()[0].kind).center, (Point{41, 59}));
    EXPECT_TRUE(key(51));
    EXPECT_TRUE(items().empty());
}

TEST_F(MarkupCanvasControllerTest, CommandKeysUndoRedoAndCloseAndOtherKeysPassOn) {
    session->add(markupItem(MarkupStep{{50, 50}, 1}));
    EXPECT_TRUE(key(6, "z", {.command = true}));
    EXPECT_TRUE(items().empty());
    EXPECT_TRUE(key(6, "z", {.command = true, .shift = true}));
    EXPECT_EQ(items().size(), 1u);
    EXPECT_TRUE(key(13, "w", {.command = true}));
    EXPECT_EQ(closeCalls, 1);
    EXPECT_FALSE(key(8, "c", {.command = true}));
    EXPECT_FALSE(key(15, "r", {.control = true}));
    EXPECT_FALSE(key(15, "r", {.option = true}));
    EXPECT_FALSE(key(16, "y"));
    EXPECT_FALSE(key(-1));

    std::string chosen;
    for (const char* letter : {"v", "a", "r", "o", "l", "p", "h", "t", "n", "x", "c"}) {
        EXPECT_TRUE(key(0, letter));
        chosen += std::string(rawValue(session->tool())) + " ";
    }
    EXPECT_EQ(chosen, "select arrow rectangle ellipse line pen highlight text step redact crop ");
}

TEST_F(MarkupCanvasControllerTest, SelectionMarksAreHandlesOrDashedBoundsAndDrawingSkipsTypedText) {
    const MarkupItem line = markupItem(MarkupLine{{10, 10}, {50, 10}});
    const MarkupItem step = markupItem(MarkupStep{{100, 50}, 1});
    session->add(line);
    session->add(step);
    session->setTool(MarkupTool::select);
    session->setSelection(line.id);
    EXPECT_EQ(canvas->selectionMarks()->handles, (std::vector<Point>{{34, 34}, {74, 34}}));
    session->setSelection(step.id);
    EXPECT_EQ(canvas->selectionMarks()->dashedBounds, (Rect{107, 57, 34, 34}));
    EXPECT_EQ(canvas->cursor(), MarkupCanvasCursor::arrow);

    std::vector<testing::RecordedMarkupCall> calls;
    testing::RecordingMarkupPainter painter(calls);
    session->setEditingText(line.id);  // as while a text item is typed: it is left out
    canvas->drawItems(painter);
    EXPECT_EQ(calls.size(), 2u) << "the step's disc and its number only";
}

}  // namespace
}  // namespace korvane
