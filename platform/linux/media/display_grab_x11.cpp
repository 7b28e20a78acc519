#include "platform/linux/media/display_grab_x11.h"

#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xrandr.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include "platform/linux/x11/ignored_x_errors.h"
#include "platform/linux/x11/x11_focused_window.h"

namespace korvane::platform {

namespace {

using Failure = ScreenGrabber::Failure;

// How long the windows below get to repaint what a hidden window covered: the server fills the
// area with their background at once, their content comes with their next paint.
constexpr std::chrono::milliseconds kRepaintPause{60};

struct MonitorArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

std::optional<MonitorArea> monitorHolding(Display* display, Window root, ScreenPoint point,
                                          UnheldPoint unheld) {
    int eventBase = 0;
    int errorBase = 0;
    if (XRRQueryExtension(display, &eventBase, &errorBase)) {
        int count = 0;
        XRRMonitorInfo* monitors = XRRGetMonitors(display, root, True, &count);
        std::optional<MonitorArea> found;
        for (int i = 0; i < count && !found; ++i) {
            const XRRMonitorInfo& m = monitors[i];
            if (point.x >= m.x && point.x < m.x + m.width && point.y >= m.y &&
                point.y < m.y + m.height)
                found = MonitorArea{m.x, m.y, m.width, m.height};
        }
        if (!found && count > 0 && unheld == UnheldPoint::firstMonitor)
            found =
                MonitorArea{monitors[0].x, monitors[0].y, monitors[0].width, monitors[0].height};
        if (monitors != nullptr)
            XRRFreeMonitors(monitors);
        if (count > 0)
            return found;
    }
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, root, &attributes) == 0)
        return std::nullopt;
    const bool held =
        point.x >= 0 && point.y >= 0 && point.x < attributes.width && point.y < attributes.height;
    if (!held && unheld == UnheldPoint::noDisplay)
        return std::nullopt;
    return MonitorArea{0, 0, attributes.width, attributes.height};
}

// Unmaps this process's shown windows among `ids` and maps them again when it goes.
class HiddenOwnWindows {
public:
    HiddenOwnWindows(Display* display, std::span<const std::uint32_t> ids) : display_(display) {
        const auto self = static_cast<unsigned long>(::getpid());
        for (const std::uint32_t id : ids) {
            const Window window = id;
            XWindowAttributes attributes{};
            if (XGetWindowAttributes(display, window, &attributes) == 0 ||
                attributes.map_state != IsViewable || windowProcessID(display, window) != self)
                continue;
            XUnmapWindow(display, window);
            hidden_.push_back(window);
        }
        if (!hidden_.empty()) {
            XSync(display, False);
            std::this_thread::sleep_for(kRepaintPause);
        }
    }
    ~HiddenOwnWindows() {
        for (const Window window : hidden_)
            XMapWindow(display_, window);
        if (!hidden_.empty())
            XSync(display_, False);
    }
    HiddenOwnWindows(const HiddenOwnWindows&) = delete;
    HiddenOwnWindows& operator=(const HiddenOwnWindows&) = delete;

private:
    Display* display_;
    std::vector<Window> hidden_;
};

// A shared-memory segment attached to the server for one image; released on every path.
class SharedImage {
public:
    SharedImage(Display* display, Visual* visual, int depth, int width, int height)
        : display_(display) {
        image_ =
            XShmCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, nullptr, &info_,
                            static_cast<unsigned>(width), static_cast<unsigned>(height));
        if (image_ == nullptr)
            return;
        info_.shmid =
            ::shmget(IPC_PRIVATE, static_cast<std::size_t>(image_->bytes_per_line) * image_->height,
                     IPC_CREAT | 0600);
        if (info_.shmid < 0)
            return;
        void* address = ::shmat(info_.shmid, nullptr, 0);
        // Marked for removal now: the segment goes when the last attachment does, even if this
        // process dies.
        ::shmctl(info_.shmid, IPC_RMID, nullptr);
        if (address == reinterpret_cast<void*>(-1))
            return;
        info_.shmaddr = image_->data = static_cast<char*>(address);
        info_.readOnly = False;
        attached_ = XShmAttach(display, &info_) != 0;
        XSync(display, False);
    }
    ~SharedImage() {
        if (attached_) {
            XShmDetach(display_, &info_);
            XSync(display_, False);
        }
        if (info_.shmaddr != nullptr)
            ::shmdt(info_.shmaddr);
        if (image_ != nullptr) {
            image_->data = nullptr;
            XDestroyImage(image_);
        }
    }
    SharedImage(const SharedImage&) = delete;
    SharedImage& operator=(const SharedImage&) = delete;

    XImage* read(Window root, int x, int y) {
        if (!attached_ || XShmGetImage(display_, root, image_, x, y, AllPlanes) == 0)
            return nullptr;
        return image_;
    }

private:
    Display* display_;
    XShmSegmentInfo info_{};
    XImage* image_ = nullptr;
    bool attached_ = false;
};

// The image's rows as OpaquePixels: one copy out of the server's buffer, no conversion.
std::optional<OpaquePixels> pixelsOf(const XImage& image) {
    if (image.bits_per_pixel != 32 || image.byte_order != LSBFirst || image.red_mask != 0xff0000 ||
        image.green_mask != 0x00ff00 || image.blue_mask != 0x0000ff)
        return std::nullopt;
    OpaquePixels pixels{
        .size = {image.width, image.height}, .bytesPerRow = image.bytes_per_line, .bytes = {}};
    pixels.bytes.assign(image.data, static_cast<std::size_t>(image.bytes_per_line) * image.height);
    return pixels;
}

std::optional<OpaquePixels> readRootArea(Display* display, Window root, MonitorArea area) {
    const int screen = DefaultScreen(display);
    Visual* visual = DefaultVisual(display, screen);
    const int depth = DefaultDepth(display, screen);
    if (XShmQueryExtension(display)) {
        SharedImage shared(display, visual, depth, area.width, area.height);
        if (const XImage* image = shared.read(root, area.x, area.y))
            return pixelsOf(*image);
    }
    XImage* image = XGetImage(display, root, area.x, area.y, static_cast<unsigned>(area.width),
                              static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    if (image == nullptr)
        return std::nullopt;
    std::optional<OpaquePixels> pixels = pixelsOf(*image);
    XDestroyImage(image);
    return pixels;
}

// The windows among `windows` that this process shows.
void addOwnShown(Display* display, Window* windows, unsigned count, unsigned long self,
                 std::vector<std::uint32_t>& own) {
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, windows[i], &attributes) == 0 ||
            attributes.map_state != IsViewable)
            continue;
        if (windowProcessID(display, windows[i]) == self)
            own.push_back(static_cast<std::uint32_t>(windows[i]));
    }
}

}  // namespace

std::vector<std::uint32_t> ownShownWindowsX11(Display* display) {
    std::vector<std::uint32_t> own;
    if (display == nullptr)
        return own;
    IgnoredXErrors ignored;
    const auto self = static_cast<unsigned long>(::getpid());
    Window rootReturn = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &rootReturn, &parent, &children, &count) ==
        0)
        return own;
    addOwnShown(display, children, count, self, own);
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, children[i], &attributes) == 0 ||
            attributes.map_state != IsViewable || attributes.override_redirect)
            continue;
        Window* clients = nullptr;
        unsigned clientCount = 0;
        if (XQueryTree(display, children[i], &rootReturn, &parent, &clients, &clientCount) != 0) {
            addOwnShown(display, clients, clientCount, self, own);
            if (clients != nullptr)
                XFree(clients);
        }
    }
    if (children != nullptr)
        XFree(children);
    return own;
}

std::optional<OpaquePixels> grabRootAreaX11(Display* display, ScreenRect area,
                                            std::span<const std::uint32_t> leaveOut) {
    if (display == nullptr)
        return std::nullopt;
    IgnoredXErrors ignored;
    const Window root = DefaultRootWindow(display);
    XWindowAttributes rootAttributes{};
    if (XGetWindowAttributes(display, root, &rootAttributes) == 0)
        return std::nullopt;
    const int left = std::max(area.x, 0);
    const int top = std::max(area.y, 0);
    const int right = std::min(area.x + area.width, rootAttributes.width);
    const int bottom = std::min(area.y + area.height, rootAttributes.height);
    if (right <= left || bottom <= top)
        return std::nullopt;
    const HiddenOwnWindows hidden(display, leaveOut);
    return readRootArea(display, root, {left, top, right - left, bottom - top});
}

Result<ScreenGrabber::DisplayGrab, Failure> grabDisplayX11(Display* display, ScreenPoint point,
                                                           std::span<const std::uint32_t> leaveOut,
                                                           UnheldPoint unheld) {
    if (display == nullptr)
        return fail(Failure::noDisplay);
    IgnoredXErrors ignored;
    const Window root = DefaultRootWindow(display);
    const std::optional<MonitorArea> area = monitorHolding(display, root, point, unheld);
    if (!area || area->width <= 0 || area->height <= 0)
        return fail(Failure::noDisplay);
    std::optional<OpaquePixels> pixels;
    {
        const HiddenOwnWindows hidden(display, leaveOut);
        pixels = readRootArea(display, root, *area);
    }
    if (!pixels)
        return fail(Failure::encodingFailed);
    return ScreenGrabber::DisplayGrab{.pixels = std::move(*pixels), .scale = 1};
}

}  // namespace korvane::platform
