// A fixed-size titled window on a private X server managed by openbox, read back as the window
// manager offers it (_NET_WM_ALLOWED_ACTIONS): as Qt alone asks, openbox still offers minimising;
// asked for the close button only, it offers closing and moving, neither minimising nor
// maximising, and the window keeps its title bar; and Alt+Tab still brings it back.

#include "platform/linux/windows/close_only_frame_hint.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing/gui_application.h"
#include "platform/testing/openbox_desktop_test.h"
#include "platform/testing/x11_test_input.h"

// After GoogleTest and Qt: Xlib's macros (None, Bool) would rewrite their names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace korvane::platform {
namespace {

// Counts the Tab presses that reach a window.
class TabPresses : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
// Xlib's KeyPress stands for X's event number.
#pragma push_macro("KeyPress")
#undef KeyPress
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab)
            ++count;
#pragma pop_macro("KeyPress")
        return QObject::eventFilter(watched, event);
    }
};

class CloseOnlyFrameHintTest : public testing::OpenboxDesktopTest {
protected:
    struct Offered {
        bool close = false, move = false, minimise = false, maximise = false;
        bool titled = false;
    };

    // Shows a fixed-size titled window, as the first-run window is, and waits until the window
    // manager has taken it on; its native window.
    Window showFixedTitled(QWindow& window, bool closeButtonOnly) {
        window.setFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint);
        window.setMinimumSize({400, 300});
        window.setMaximumSize({400, 300});
        window.setGeometry(200, 200, 400, 300);
        if (closeButtonOnly)
            askForCloseButtonOnlyFrame(window);
        window.show();
        const Window native = static_cast<Window>(window.winId());
        const bool managed = testing::processEventsUntil([&] {
            XSync(display, False);
            return !property(native, "_NET_WM_ALLOWED_ACTIONS").empty() &&
                   !property(native, "_NET_FRAME_EXTENTS").empty();
        });
        EXPECT_TRUE(managed) << "openbox did not take the window on";
        return native;
    }

    // Whether the window manager names `native` the active window and Qt gives `window` the
    // keyboard, waiting for both.
    bool becomesActive(QWindow& window, Window native) {
        return testing::processEventsUntil([&] {
            XSync(display, False);
            const std::vector<unsigned long> active =
                property(DefaultRootWindow(display), "_NET_ACTIVE_WINDOW");
            return active.size() == 1 && active[0] == native &&
                   QGuiApplication::focusWindow() == &window;
        });
    }

    // How many windows that bypass the window manager are shown (openbox's window list is one).
    int overrideRedirectWindowsShown() {
        XSync(display, False);
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        int shown = 0;
        if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
            for (unsigned int i = 0; i < count; ++i) {
                XWindowAttributes attributes{};
                if (XGetWindowAttributes(display, children[i], &attributes) &&
                    attributes.override_redirect && attributes.map_state == IsViewable)
                    ++shown;
            }
            XFree(children);
        }
        return shown;
    }

    // Reads what the window manager offers a fixed-size titled window.
    Offered offeredFor(bool closeButtonOnly) {
        QWindow window;
        const Window native = showFixedTitled(window, closeButtonOnly);
        Offered offered;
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

// Openbox takes a toolbar window for a helper of its application, which another window of the
// same application (the settings window) could hide from Alt+Tab: the window is still reached
// from there and gets the keyboard back.
TEST_F(CloseOnlyFrameHintTest, AltTabFromAnotherWindowOfTheProgramBringsItBackWithTheKeyboard) {
    QWindow closeOnly;
    const Window closeOnlyNative = showFixedTitled(closeOnly, true);
    QWindow other;
    other.setGeometry(700, 300, 300, 200);
    other.show();
    other.requestActivate();
    ASSERT_TRUE(becomesActive(other, static_cast<Window>(other.winId())))
        << "the other window did not take the keyboard";

    testing::X11TestInput keyboard(displayName, testing::X11TestInput::Source::program);
    ASSERT_NE(keyboard.display(), nullptr);
    TabPresses reachedOther;
    other.installEventFilter(&reachedOther);
    const int shownBefore = overrideRedirectWindowsShown();
    keyboard.press(XK_Alt_L);
    // Openbox takes its key bindings a moment after it takes on windows, and a busy machine
    // makes the moment long: a Tab it did not take reaches the focused window instead, and is
    // pressed again. One it took shows the list, and openbox takes the keyboard for it; Alt let
    // go before then would reach the focused window and leave the list open.
    bool listShown = false;
    for (int tab = 0; tab < 20 && !listShown; ++tab) {
        const int reachedBefore = reachedOther.count;
        keyboard.tap(XK_Tab);
        ASSERT_TRUE(testing::processEventsUntil([&] {
            listShown = overrideRedirectWindowsShown() > shownBefore;
            return listShown || reachedOther.count > reachedBefore;
        })) << "the Tab went neither to openbox nor to the window";
    }
    ASSERT_TRUE(listShown) << "openbox did not show its window list";
    keyboard.release(XK_Alt_L);
    EXPECT_TRUE(becomesActive(closeOnly, closeOnlyNative))
        << "Alt+Tab did not bring the close-only window back with the keyboard";
}

}  // namespace
}  // namespace korvane::platform
