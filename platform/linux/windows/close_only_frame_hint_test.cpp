// A fixed-size titled window on a private X server managed by openbox, read back as the window
// manager offers it (_NET_WM_ALLOWED_ACTIONS): as Qt alone asks, openbox still offers minimising;
// asked for the close button only, it offers closing and moving, neither minimising nor
// maximising, and the window keeps its title bar.

#include "platform/linux/windows/close_only_frame_hint.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing/gui_application.h"
#include "platform/testing/openbox_desktop_test.h"

// After GoogleTest and Qt: Xlib's macros (None, Bool) would rewrite their names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace korvane::platform {
namespace {

class CloseOnlyFrameHintTest : public testing::OpenboxDesktopTest {
protected:
    struct Offered {
        bool close = false, move = false, minimise = false, maximise = false;
        bool titled = false;
    };

    // Shows a fixed-size titled window, as the first-run window is, and reads what the window
    // manager offers once it has taken the window on.
    Offered offeredFor(bool closeButtonOnly) {
        QWindow window;
        window.setFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint);
        window.setMinimumSize({400, 300});
        window.setMaximumSize({400, 300});
        window.setGeometry(200, 200, 400, 300);
        if (closeButtonOnly)
            askForCloseButtonOnlyFrame(window);
        window.show();
        const Window native = static_cast<Window>(window.winId());
        Offered offered;
        const bool managed = testing::processEventsUntil([&] {
            XSync(display, False);
            return !property(native, "_NET_WM_ALLOWED_ACTIONS").empty() &&
                   !property(native, "_NET_FRAME_EXTENTS").empty();
        });
        EXPECT_TRUE(managed) << "openbox did not take the window on";
        const std::vector<unsigned long> actions = property(native, "_NET_WM_ALLOWED_ACTIONS");
        const auto has = [&](const char* action) {
            return std::find(actions.begin(), actions.end(), XInternAtom(display, action, False)) !=
                   actions.end();
        };
        offered.close = has("_NET_WM_ACTION_CLOSE");
        offered.move = has("_NET_WM_ACTION_MOVE");
        offered.minimise = has("_NET_WM_ACTION_MINIMIZE");
        offered.maximise =
            has("_NET_WM_ACTION_MAXIMIZE_HORZ") || has("_NET_WM_ACTION_MAXIMIZE_VERT");
        // Left, right, top, bottom: a title bar makes the top edge the tallest.
        const std::vector<unsigned long> extents = property(native, "_NET_FRAME_EXTENTS");
        offered.titled = extents.size() == 4 && extents[2] > extents[3];
        return offered;
    }
};

TEST_F(CloseOnlyFrameHintTest, QtsFlagsAloneStillLetTheWindowBeMinimised) {
    const Offered offered = offeredFor(false);
    EXPECT_TRUE(offered.close);
    EXPECT_TRUE(offered.minimise);
}

TEST_F(CloseOnlyFrameHintTest, TheWindowIsOfferedClosingAndMovingUnderItsTitleBarOnly) {
    const Offered offered = offeredFor(true);
    EXPECT_TRUE(offered.close);
    EXPECT_TRUE(offered.move);
    EXPECT_FALSE(offered.minimise);
    EXPECT_FALSE(offered.maximise);
    EXPECT_TRUE(offered.titled);
}

}  // namespace
}  // namespace korvane::platform
