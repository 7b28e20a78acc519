// The camera mirror as a user meets it: the island's Camera Mirror tool shows a floating mirror
// under the island with the camera's live picture (here GStreamer's test source, a green screen
// standing in for the journey desktop's missing camera), the mirror is dragged across the
// screen and made taller by its bottom right corner, and after a restart the tool opens it where it
// was left, as tall as it was made. A right click brings its options beside it, which stay beside
// it as its top edge makes it taller, follow it as it is dragged and make it a circle; the bar's
// Options button puts them away, its Close button hides the mirror, and after a second restart it
// opens as tall as its edge made it. Put on Home from the editor's shelf, the Camera Mirror widget
// shows the mirror, and offers to show it again once the mirror's Close button has hidden it.

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/user_input.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;

// The test source's colour, 0xRRGGBB.
constexpr std::uint32_t kCameraGreen = 0x33cc66;

class IslandCameraMirrorJourney : public Journey {
protected:
    std::vector<std::string> programVariables() const override {
        return {
            "KORVANE_CAMERA_TEST_SOURCE=videotestsrc is-live=true pattern=solid-color "
            "foreground-color=0xff33cc66 ! video/x-raw,width=640,height=360,framerate=30/1 ! "
            "identity"};
    }

    // The mirror and its options share the title; the options are the 280-wide card that is not
    // as tall as it is wide (a round mirror can be 280 wide too).
    std::optional<ShownWindow> titled(bool options) {
        for (const ShownWindow& window : programWindows()) {
            const bool card = window.frame.width == 280 && window.frame.height != 280;
            if (window.title == "Camera Mirror" && card == options)
                return window;
        }
        return std::nullopt;
    }
    std::optional<ShownWindow> mirror() { return titled(false); }
    std::optional<ShownWindow> options() { return titled(true); }

    // How many pixels of the mirror's window show the camera's colour.
    int cameraPixels(const ShownWindow& window) {
        const ScreenImage image = view().capture(window.frame);
        int matching = 0;
        for (const std::uint32_t pixel : image.pixels) {
            const auto near = [&](int shift) {
                return std::abs(int((pixel >> shift) & 0xff) -
                                int((kCameraGreen >> shift) & 0xff)) <= 30;
            };
            matching += near(16) && near(8) && near(0) ? 1 : 0;
        }
        return matching;
    }

    // Opens the island, presses Camera Mirror and waits for the mirror with its picture.
    std::optional<ShownWindow> showMirror() {
        if (!hoverIslandOpen() || !clickNamed("Camera Mirror"))
            return std::nullopt;
        std::optional<ShownWindow> shown;
        const bool pictured = waitFor(
            [&] {
                shown = mirror();
                return shown && cameraPixels(*shown) > shown->frame.width * shown->frame.height / 2;
            },
            "the mirror shows the camera's picture");
        return pictured ? shown : std::nullopt;
    }
};

TEST_F(IslandCameraMirrorJourney, TheMirrorShowsTheCameraAndKeepsThePlaceAndHeightItWasGiven) {
    const std::optional<ShownWindow> opened = showMirror();
    ASSERT_TRUE(opened);
    note("the mirror shows at " + std::to_string(opened->frame.x) + "," +
         std::to_string(opened->frame.y));
    const ScreenRect screen = view().screen();
    // It hangs under the island, centred on the screen.
    EXPECT_NEAR(opened->frame.x + opened->frame.width / 2, screen.width / 2, 2);

    // A drag from its middle towards the bottom left.
    const int fromX = opened->frame.x + opened->frame.width / 2;
    const int fromY = opened->frame.y + opened->frame.height / 2;
    input().dragFrom(fromX, fromY, fromX - 300, fromY + 200);
    std::optional<ShownWindow> dropped;
    ASSERT_TRUE(waitFor(
        [&] {
            dropped = mirror();
            return dropped && dropped->frame.x < opened->frame.x - 250 &&
                   dropped->frame.y > opened->frame.y + 150;
        },
        "the mirror follows the drag"));
    // Wait out the snap's animation: the mirror stands still.
    ASSERT_TRUE(stillFrameOf(
        [&]() -> std::optional<ScreenRect> {
            const auto shown = mirror();
            return shown ? std::optional(shown->frame) : std::nullopt;
        },
        "the dropped mirror"));
    dropped = mirror();
    ASSERT_TRUE(dropped);
    ASSERT_TRUE(alive("the drag"));

    // Its bottom right corner makes it taller, at the camera's aspect, its top left
    // corner kept.
    const ScreenRect before = dropped->frame;
    const int gripX = before.x + before.width - 14;
    const int gripY = before.y + before.height - 14;
    input().glideTo(before.x + before.width / 2, before.y + before.height / 2);
    std::this_thread::sleep_for(300ms);
    input().dragFrom(gripX, gripY, gripX + 60, gripY + 60);
    std::optional<ShownWindow> resized;
    ASSERT_TRUE(waitFor(
        [&] {
            resized = mirror();
            return resized && resized->frame.height >= before.height + 50;
        },
        "the mirror grows with its grip"));
    EXPECT_EQ(resized->frame.x, before.x);
    EXPECT_EQ(resized->frame.y, before.y);
    EXPECT_NEAR(double(resized->frame.width) / resized->frame.height, 16.0 / 9.0, 0.02);
    ASSERT_TRUE(alive("the resize"));

    // After a restart it opens with its new height, centred where the drag left it.
    ASSERT_TRUE(restartProgram());
    const std::optional<ShownWindow> reopened = showMirror();
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->frame.height, resized->frame.height);
    EXPECT_NEAR(reopened->frame.x + reopened->frame.width / 2.0,
                dropped->frame.x + dropped->frame.width / 2.0, 2);
    EXPECT_NEAR(reopened->frame.y + reopened->frame.height / 2.0,
                dropped->frame.y + dropped->frame.height / 2.0, 2);

    // A right click on the mirror opens its options below it.
    ScreenRect frame = reopened->frame;
    input().clickAt(frame.x + frame.width / 2, frame.y + frame.height / 2, 3);
    std::optional<ShownWindow> shownOptions;
    ASSERT_TRUE(
        waitFor([&] { return (shownOptions = options()).has_value(); }, "the options open"));
    EXPECT_NEAR(shownOptions->frame.x + 140, frame.x + frame.width / 2, 2);
    EXPECT_NEAR(shownOptions->frame.y, frame.y + frame.height + 8, 2);

    // Its top edge dragged up makes it taller and wider, its bottom and left edges kept; the
    // options stay centred under it.
    input().glideTo(frame.x + frame.width / 2, frame.y + frame.height / 2);
    std::this_thread::sleep_for(300ms);
    input().dragFrom(frame.x + frame.width / 2, frame.y + 3, frame.x + frame.width / 2,
                     frame.y + 3 - 50);
    std::optional<ShownWindow> heightened;
    ASSERT_TRUE(waitFor(
        [&] {
            heightened = mirror();
            return heightened && heightened->frame.height >= frame.height + 40;
        },
        "the mirror grows by its top edge"));
    EXPECT_EQ(heightened->frame.x, frame.x);
    EXPECT_NEAR(heightened->frame.y + heightened->frame.height, frame.y + frame.height, 1);
    EXPECT_NEAR(double(heightened->frame.width) / heightened->frame.height, 16.0 / 9.0, 0.02);
    frame = heightened->frame;
    ASSERT_TRUE(waitFor(
        [&] {
            shownOptions = options();
            return shownOptions && std::abs(shownOptions->frame.x + 140 -
                                            (frame.x + frame.width / 2)) <= 2;
        },
        "the options move with the mirror's new size"));
    EXPECT_NEAR(shownOptions->frame.y, frame.y + frame.height + 8, 2);
    ASSERT_TRUE(alive("the edge resize"));

    // Dragging the mirror takes its options along.
    const int midX = frame.x + frame.width / 2;
    const int midY = frame.y + frame.height / 2;
    input().dragFrom(midX, midY, midX + 200, midY - 100);
    ASSERT_TRUE(waitFor(
        [&] {
            const auto moved = options();
            return moved && moved->frame.x > shownOptions->frame.x + 150;
        },
        "the options follow the mirror"));

    // The Circle chip makes the mirror round, as wide as it is high.
    ASSERT_TRUE(clickNamed("Circle"));
    ASSERT_TRUE(waitFor(
        [&] {
            const auto round = mirror();
            return round && round->frame.width == round->frame.height;
        },
        "the mirror turns into a circle"));
    ASSERT_TRUE(options());
    ASSERT_TRUE(clickNamed("Rectangle"));
    ASSERT_TRUE(waitFor(
        [&] {
            const auto wide = mirror();
            return wide && wide->frame.width > wide->frame.height;
        },
        "the mirror is a rectangle again"));

    // The bar's Options button puts the options away; its Close button, left of it at the
    // bottom in the middle, closes the mirror.
    ASSERT_TRUE(clickNamed("Options"));
    EXPECT_TRUE(waitFor([&] { return !options().has_value(); }, "the options go"));
    frame = mirror()->frame;
    // The bar shows while the pointer is over the mirror: its Close button is clicked once it
    // shows, however long the bar takes to come.
    input().glideTo(frame.x + frame.width / 2, frame.y + frame.height / 2);
    ASSERT_TRUE(clickNamed("Close"));
    EXPECT_TRUE(waitFor([&] { return !mirror().has_value(); }, "the mirror goes"));

    // After another restart it opens as tall as its top edge made it.
    ASSERT_TRUE(restartProgram());
    const std::optional<ShownWindow> again = showMirror();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->frame.height, heightened->frame.height);
    finish();
}

TEST_F(IslandCameraMirrorJourney, TheHomeWidgetShowsTheMirrorAndOffersItAgainOnceItIsClosed) {
    ASSERT_TRUE(addHomeWidgetFromTheShelf("Camera Mirror"));
    ASSERT_TRUE(waitForShownNamed("Show Camera Mirror"));

    ASSERT_TRUE(clickNamed("Show Camera Mirror"));
    std::optional<ShownWindow> shown;
    ASSERT_TRUE(waitFor(
        [&] {
            shown = mirror();
            return shown && cameraPixels(*shown) > shown->frame.width * shown->frame.height / 2;
        },
        "the widget's button shows the mirror with the camera's picture"));
    // The mirror's own Close button hides it; the widget then offers to show it again.
    const ScreenRect frame = shown->frame;
    input().glideTo(frame.x + frame.width / 2, frame.y + frame.height / 2);
    ASSERT_TRUE(clickNamed("Close"));
    EXPECT_TRUE(waitFor([&] { return !mirror().has_value(); }, "the mirror goes"));
    ASSERT_TRUE(leaveIslandFolded());
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(waitForShownNamed("Show Camera Mirror"));
    ASSERT_TRUE(alive("the Camera Mirror widget"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
