#include "platform/linux/media/color_sampler_x11.h"

#include <QSocketNotifier>
#include <chrono>
#include <utility>

#include "core/logger.h"
#include "core/scheduling/scheduler.h"
#include "platform/linux/media/display_grab_x11.h"
#include "platform/linux/x11/ignored_x_errors.h"
#include "platform/linux/x11/x_display_connection.h"

// Xlib after Qt: its macros rewrite Qt's names.
#include <X11/Xlib.h>
#include <X11/cursorfont.h>
#include <X11/keysym.h>

namespace korvane::platform {
namespace {

using namespace std::chrono_literals;

// Menus and drags hold the pointer for a moment: the grab is tried again this often.
constexpr int kGrabTries = 20;
constexpr auto kGrabRetry = 50ms;

const Logger& samplerLog() {
    static const Logger log("app.korvane", "ColorPicker");
    return log;
}

// The pixel at a point of the root window, in sRGB; none when it cannot be read.
std::optional<SampledColor> pixelAt(Display* display, int x, int y) {
    const std::optional<OpaquePixels> pixels = grabRootAreaX11(display, {x, y, 1, 1}, {});
    if (!pixels || pixels->bytes.size() < 3)
        return std::nullopt;
    auto channel = [&](std::size_t i) {
        return static_cast<unsigned char>(pixels->bytes[i]) / 255.0;
    };
    return SampledColor{channel(2), channel(1), channel(0)};
}

}  // namespace

ColorSamplerX11::ColorSamplerX11(Scheduler& main, std::string displayName)
    : main_(main), connection_(std::make_unique<XDisplayConnection>(std::move(displayName))) {}

ColorSamplerX11::~ColorSamplerX11() {
    Display* display = connection_->display();
    if (display && grabbed_) {
        XUngrabPointer(display, CurrentTime);
        XUngrabKeyboard(display, CurrentTime);
        XFlush(display);
    }
    if (display && cursor_)
        XFreeCursor(display, cursor_);
}

void ColorSamplerX11::sample(Done done) {
    if (pending_)
        finish(std::nullopt);
    pending_ = std::move(done);
    pressedAt_.reset();
    Display* display = connection_->display();
    if (!display) {
        samplerLog().error("No X display to pick a color from");
        return finish(std::nullopt);
    }
    if (!notifier_) {
        notifier_ =
            std::make_unique<QSocketNotifier>(ConnectionNumber(display), QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { readEvents(); });
        cursor_ = XCreateFontCursor(display, XC_crosshair);
    }
    tryToGrab(kGrabTries);
}

void ColorSamplerX11::tryToGrab(int triesLeft) {
    Display* display = connection_->display();
    if (!pending_ || !display)
        return;
    const Window root = DefaultRootWindow(display);
    const int pointer = XGrabPointer(display, root, False, ButtonPressMask | ButtonReleaseMask,
                                     GrabModeAsync, GrabModeAsync, None, cursor_, CurrentTime);
    if (pointer != GrabSuccess) {
        if (triesLeft <= 1) {
            samplerLog().error("The pointer could not be grabbed to pick a color");
            return finish(std::nullopt);
        }
        retry_ = main_.after(kGrabRetry, [this, triesLeft] { tryToGrab(triesLeft - 1); });
        return;
    }
    grabbed_ = true;
    if (XGrabKeyboard(display, root, False, GrabModeAsync, GrabModeAsync, CurrentTime) !=
        GrabSuccess)
        samplerLog().notice("The keyboard could not be grabbed; the right button cancels a pick");
    XFlush(display);
    readEvents();
}

void ColorSamplerX11::readEvents() {
    Display* display = connection_->display();
    if (!display)
        return;
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (!pending_ || !grabbed_)
            continue;
        if (event.type == ButtonPress && event.xbutton.button == Button1) {
            pressedAt_ = std::pair(event.xbutton.x_root, event.xbutton.y_root);
        } else if (event.type == ButtonRelease && event.xbutton.button == Button1 && pressedAt_) {
            const auto [x, y] = *pressedAt_;
            std::optional<SampledColor> color;
            {
                IgnoredXErrors ignored;
                color = pixelAt(display, x, y);
            }
            if (!color)
                samplerLog().error("The picked pixel could not be read");
            finish(color);
        } else if (event.type == ButtonPress && event.xbutton.button == Button3) {
            finish(std::nullopt);
        } else if (event.type == KeyPress &&
                   XLookupKeysym(&event.xkey, 0) == static_cast<KeySym>(XK_Escape)) {
            finish(std::nullopt);
        }
    }
}

bool ColorSamplerX11::cancel() {
    if (!pending_)
        return false;
    finish(std::nullopt);
    return true;
}

void ColorSamplerX11::finish(std::optional<SampledColor> color) {
    retry_ = {};
    pressedAt_.reset();
    Display* display = connection_->display();
    if (display && grabbed_) {
        XUngrabPointer(display, CurrentTime);
        XUngrabKeyboard(display, CurrentTime);
        // Synced, so that the pointer is free before anyone hears the answer.
        XSync(display, False);
    }
    grabbed_ = false;
    if (Done done = std::exchange(pending_, nullptr))
        main_.post([done = std::move(done), color] { done(color); });
}

}  // namespace korvane::platform
