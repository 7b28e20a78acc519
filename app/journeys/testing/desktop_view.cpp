#include "app/journeys/testing/desktop_view.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace korvane::journeys {

namespace {

std::string textProperty(Display* display, Window window, const char* name, Atom type) {
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string text;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False, type,
                           &actual, &format, &count, &after, &data) == Success &&
        data && format == 8)
        text.assign(reinterpret_cast<const char*>(data), count);
    if (data)
        XFree(data);
    return text;
}

long cardinalProperty(Display* display, Window window, const char* name, Atom type) {
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long value = 0;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1, False, type,
                           &actual, &format, &count, &after, &data) == Success &&
        data && format == 32 && count == 1)
        value = *reinterpret_cast<const long*>(data);
    if (data)
        XFree(data);
    return value;
}

// Windows may go between listing and asking: their errors are not the test's.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

DesktopView::DesktopView(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
    XSetErrorHandler(ignoreErrors);
}

DesktopView::~DesktopView() {
    if (display_)
        XCloseDisplay(display_);
}

ScreenRect DesktopView::screen() const {
    auto* display = display_;
    if (!display)
        return {};
    return {0, 0, DisplayWidth(display, DefaultScreen(display)),
            DisplayHeight(display, DefaultScreen(display))};
}

void DesktopView::collect(unsigned long window, int depth, bool insideTray,
                          std::vector<ShownWindow>& into) {
    auto* display = display_;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) ||
            attributes.map_state != IsViewable)
            continue;
        XClassHint hint{};
        std::string className;
        if (XGetClassHint(display, children[i], &hint)) {
            className = hint.res_class ? hint.res_class : "";
            if (hint.res_name)
                XFree(hint.res_name);
            if (hint.res_class)
                XFree(hint.res_class);
        }
        const bool tray = insideTray || className == "trayer";
        if (!className.empty()) {
            ShownWindow shown;
            shown.id = children[i];
            shown.className = className;
            shown.title = textProperty(display, children[i], "_NET_WM_NAME",
                                       XInternAtom(display, "UTF8_STRING", False));
            if (shown.title.empty())
                shown.title = textProperty(display, children[i], "WM_NAME", XA_STRING);
            shown.pid = static_cast<pid_t>(
                cardinalProperty(display, children[i], "_NET_WM_PID", XA_CARDINAL));
            Window child = 0;
            XTranslateCoordinates(display, children[i], DefaultRootWindow(display), 0, 0,
                                  &shown.frame.x, &shown.frame.y, &child);
            shown.frame.width = attributes.width;
            shown.frame.height = attributes.height;
            shown.overrideRedirect = attributes.override_redirect;
            shown.insideTray = insideTray;
            into.push_back(shown);
        }
        // Client windows sit in the window manager's frames and in the tray's panel, a few levels
        // down; the program's own widgets below its windows are not asked about.
        if (depth < 6 && (className.empty() || tray))
            collect(children[i], depth + 1, tray, into);
    }
    if (children)
        XFree(children);
}

std::vector<ShownWindow> DesktopView::windows() {
    std::vector<ShownWindow> found;
    if (display_)
        collect(DefaultRootWindow(display_), 0, false, found);
    return found;
}

std::vector<ShownWindow> DesktopView::windowsOf(pid_t pid) {
    std::vector<ShownWindow> found;
    for (const ShownWindow& window : windows())
        if (window.pid == pid)
            found.push_back(window);
    return found;
}

std::optional<ShownWindow> DesktopView::find(
    const std::function<bool(const ShownWindow&)>& matches) {
    for (const ShownWindow& window : windows())
        if (matches(window))
            return window;
    return std::nullopt;
}

unsigned long DesktopView::activeWindow() {
    auto* display = display_;
    if (!display)
        return 0;
    return static_cast<unsigned long>(
        cardinalProperty(display, DefaultRootWindow(display), "_NET_ACTIVE_WINDOW", XA_WINDOW));
}

unsigned long DesktopView::keyboardFocus() {
    if (!display_)
        return 0;
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    return static_cast<unsigned long>(focus);
}

unsigned long DesktopView::clipboardOwner() {
    if (!display_)
        return 0;
    return XGetSelectionOwner(display_, XInternAtom(display_, "CLIPBOARD", False));
}

void DesktopView::closeWindow(unsigned long window) {
    if (!display_)
        return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<Window>(window);
    event.xclient.message_type = XInternAtom(display_, "_NET_CLOSE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    // Source indication 2: a pager or task bar, which the user works through.
    event.xclient.data.l[1] = 2;
    XSendEvent(display_, DefaultRootWindow(display_), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display_);
}

ScreenImage DesktopView::capture(const std::optional<ScreenRect>& area) {
    auto* display = display_;
    ScreenImage image;
    if (!display)
        return image;
    const ScreenRect whole = screen();
    const ScreenRect region = area.value_or(whole);
    XImage* taken = XGetImage(display, DefaultRootWindow(display), region.x, region.y,
                              static_cast<unsigned>(region.width),
                              static_cast<unsigned>(region.height), AllPlanes, ZPixmap);
    if (!taken)
        return image;
    image.width = region.width;
    image.height = region.height;
    image.pixels.resize(static_cast<std::size_t>(region.width) *
                        static_cast<std::size_t>(region.height));
    std::uint32_t* pixel = image.pixels.data();
    // Journeys read the screen many times a second while they wait: a 32-bit little-endian image
    // (what Xvfb's 24-bit screens give) is read a row at a time, not through a call per pixel.
    const bool wordPixels = std::endian::native == std::endian::little &&
                            taken->bits_per_pixel == 32 && taken->byte_order == LSBFirst &&
                            taken->red_mask == 0xff0000 && taken->green_mask == 0xff00 &&
                            taken->blue_mask == 0xff;
    for (int y = 0; y < region.height; ++y) {
        if (wordPixels) {
            std::memcpy(pixel, taken->data + static_cast<std::ptrdiff_t>(y) * taken->bytes_per_line,
                        static_cast<std::size_t>(region.width) * sizeof *pixel);
            for (int x = 0; x < region.width; ++x, ++pixel)
                *pixel = 0xff000000u | (*pixel & 0xffffff);
        } else {
            for (int x = 0; x < region.width; ++x, ++pixel)
                *pixel =
                    0xff000000u | static_cast<std::uint32_t>(XGetPixel(taken, x, y) & 0xffffff);
        }
    }
    XDestroyImage(taken);
    return image;
}

std::optional<WindowOnScreen> DesktopView::windowOnScreen(unsigned long window) {
    auto* display = display_;
    if (!display)
        return std::nullopt;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable ||
        attributes.depth != 32 || attributes.visual->red_mask != 0xff0000 ||
        attributes.visual->green_mask != 0xff00 || attributes.visual->blue_mask != 0xff)
        return std::nullopt;
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    // The part of the window on screen.
    const ScreenRect whole = screen();
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = std::min(x + attributes.width, whole.width);
    const int bottom = std::min(y + attributes.height, whole.height);
    if (right <= left || bottom <= top)
        return std::nullopt;
    const ScreenRect area{left, top, right - left, bottom - top};
    XImage* own = XGetImage(display, window, left - x, top - y, static_cast<unsigned>(area.width),
                            static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    if (!own)
        return std::nullopt;
    const ScreenImage onScreen = capture(area);
    if (onScreen.empty()) {
        XDestroyImage(own);
        return std::nullopt;
    }
    // The alpha channel is the byte above the colour masks.
    WindowOnScreen seen;
    for (int row = 0; row < area.height; ++row) {
        for (int column = 0; column < area.width; ++column) {
            const unsigned long pixel = XGetPixel(own, column, row);
            if ((pixel >> 24 & 0xff) != 0xff)
                continue;
            ++seen.drawn;
            const std::uint32_t shown =
                onScreen
                    .pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(area.width) +
                            static_cast<std::size_t>(column)];
            seen.shown += (shown & 0xffffff) == (pixel & 0xffffff) ? 1 : 0;
        }
    }
    XDestroyImage(own);
    return seen;
}

bool DesktopView::pointerGrabbed() {
    auto* display = display_;
    if (!display)
        return false;
    const int status = XGrabPointer(display, DefaultRootWindow(display), False, 0, GrabModeAsync,
                                    GrabModeAsync, 0, 0, CurrentTime);
    if (status == GrabSuccess)
        XUngrabPointer(display, CurrentTime);
    XSync(display, False);
    return status == AlreadyGrabbed;
}

void DesktopView::paintBackground(std::uint32_t rgb) {
    auto* display = display_;
    if (!display)
        return;
    const Window root = DefaultRootWindow(display);
    XSetWindowBackground(display, root, rgb);
    XClearWindow(display, root);
    XSync(display, False);
}

}  // namespace korvane::journeys
