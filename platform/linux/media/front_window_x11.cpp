#include "platform/linux/media/front_window_x11.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xcomposite.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/linux/media/display_grab_x11.h"
#include "platform/linux/x11/ignored_x_errors.h"
#include "platform/linux/x11/x11_focused_window.h"
#include "platform/linux/x11/x11_window_property.h"

namespace korvane::platform {

namespace {

// A window's 32-bit property values of `type` (at most `limit`); empty when it has none.
std::vector<unsigned long> longProperty(Display* display, Window window, const char* name,
                                        Atom type, long limit) {
    return windowProperty32(display, window, XInternAtom(display, name, False), type, limit)
        .value_or(std::vector<unsigned long>{});
}

// Client windows bottom to top.
std::vector<Window> clientsBottomToTop(Display* display, Window root) {
    std::vector<Window> clients;
    for (const unsigned long id :
         longProperty(display, root, "_NET_CLIENT_LIST_STACKING", XA_WINDOW, 4096))
        clients.push_back(static_cast<Window>(id));
    if (!clients.empty())
        return clients;
    // No window manager: the root's children, which XQueryTree lists bottom to top.
    Window rootReturn = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, root, &rootReturn, &parent, &children, &count) == 0)
        return clients;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, children[i], &attributes) != 0 &&
            !attributes.override_redirect)
            clients.push_back(children[i]);
    }
    if (children != nullptr)
        XFree(children);
    return clients;
}

// Windows at the normal level: of no stated type, or normal or dialog windows; docks, desktops,
// menus, notifications and the like are not what the user works in.
bool isNormalLevel(Display* display, Window window) {
    const std::vector<unsigned long> types =
        longProperty(display, window, "_NET_WM_WINDOW_TYPE", XA_ATOM, 16);
    if (types.empty())
        return true;
    const auto normal = XInternAtom(display, "_NET_WM_WINDOW_TYPE_NORMAL", False);
    const auto dialog = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    return types.front() == normal || types.front() == dialog;
}

bool isHidden(Display* display, Window window) {
    const auto hidden = XInternAtom(display, "_NET_WM_STATE_HIDDEN", False);
    const std::vector<unsigned long> states =
        longProperty(display, window, "_NET_WM_STATE", XA_ATOM, 32);
    return std::find(states.begin(), states.end(), hidden) != states.end();
}

// The client's rectangle on the root, grown by the frame the window manager draws around it.
std::optional<ScreenRect> frameOf(Display* display, Window root, Window client) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, client, &attributes) == 0 ||
        attributes.map_state != IsViewable)
        return std::nullopt;
    int x = 0;
    int y = 0;
    Window child = 0;
    if (XTranslateCoordinates(display, client, root, 0, 0, &x, &y, &child) == 0)
        return std::nullopt;
    ScreenRect frame{x, y, attributes.width, attributes.height};
    const std::vector<unsigned long> extents =
        longProperty(display, client, "_NET_FRAME_EXTENTS", XA_CARDINAL, 4);
    if (extents.size() == 4) {
        const auto left = static_cast<int>(extents[0]);
        const auto right = static_cast<int>(extents[1]);
        const auto top = static_cast<int>(extents[2]);
        const auto bottom = static_cast<int>(extents[3]);
        frame = {frame.x - left, frame.y - top, frame.width + left + right,
                 frame.height + top + bottom};
    }
    return frame;
}

bool compositorRuns(Display* display) {
    const std::string selection = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
    int eventBase = 0;
    int errorBase = 0;
    return XGetSelectionOwner(display, XInternAtom(display, selection.c_str(), False)) != 0 &&
           XCompositeQueryExtension(display, &eventBase, &errorBase) != 0;
}

// The part of the compositor's copy of the top-level window that the frame covers.
std::optional<ScreenGrabber::WindowGrab> compositedPixels(Display* display,
                                                          const FrontWindowX11& window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window.topLevel, &attributes) == 0)
        return std::nullopt;
    // The pixmap starts at the top-level window's outer corner, border included.
    const int outerWidth = attributes.width + 2 * attributes.border_width;
    const int outerHeight = attributes.height + 2 * attributes.border_width;
    const int left = std::clamp(window.frame.x - attributes.x, 0, outerWidth);
    const int top = std::clamp(window.frame.y - attributes.y, 0, outerHeight);
    const int width = std::min(window.frame.width, outerWidth - left);
    const int height = std::min(window.frame.height, outerHeight - top);
    if (width <= 0 || height <= 0)
        return std::nullopt;
    const Pixmap pixmap = XCompositeNameWindowPixmap(display, window.topLevel);
    if (pixmap == 0)
        return std::nullopt;
    XImage* image = XGetImage(display, pixmap, left, top, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    std::optional<ScreenGrabber::WindowGrab> grab;
    if (image != nullptr && image->bits_per_pixel == 32 && image->byte_order == LSBFirst) {
        OpaquePixels pixels{.size = {image->width, image->height},
                            .bytesPerRow = image->bytes_per_line,
                            .bytes = {}};
        pixels.bytes.assign(image->data,
                            static_cast<std::size_t>(image->bytes_per_line) * image->height);
        grab = ScreenGrabber::WindowGrab{
            .pixels = std::move(pixels),
            .alpha = attributes.depth == 32 ? PixelAlpha::premultiplied : PixelAlpha::none,
            .scale = window.scale,
            .frame = {window.frame.x, window.frame.y, width, height},
        };
    }
    if (image != nullptr)
        XDestroyImage(image);
    XFreePixmap(display, pixmap);
    return grab;
}

}  // namespace

std::optional<FrontWindowX11> findFrontWindowX11(
    Display* display, const std::function<double(ScreenPoint)>& scaleAt) {
    if (display == nullptr)
        return std::nullopt;
    IgnoredXErrors ignored;
    const Window root = DefaultRootWindow(display);
    const auto self = static_cast<unsigned long>(::getpid());
    const Window active = focusedWindow(display, root);
    const std::optional<unsigned long> frontProcess =
        active != 0 ? windowProcessID(display, active) : std::nullopt;

    std::optional<FrontWindowX11> first;
    std::vector<Window> clients = clientsBottomToTop(display, root);
    std::reverse(clients.begin(), clients.end());
    for (const Window client : clients) {
        const std::optional<unsigned long> process = windowProcessID(display, client);
        if (process == self || !isNormalLevel(display, client) || isHidden(display, client))
            continue;
        const std::optional<ScreenRect> frame = frameOf(display, root, client);
        if (!frame)
            continue;
        const double scale = std::max(scaleAt(frame->center()), 1.0);
        if (frame->width / scale < ScreenGrabber::kSmallestWindowSide ||
            frame->height / scale < ScreenGrabber::kSmallestWindowSide)
            continue;
        const FrontWindowX11 candidate{.client = client,
                                       .topLevel = topLevelOf(display, root, client),
                                       .frame = *frame,
                                       .scale = scale};
        if (candidate.topLevel == 0)
            continue;
        // A window naming no process belongs to the front program when none is known.
        if (process == frontProcess)
            return candidate;
        if (!first)
            first = candidate;
    }
    return first;
}

std::optional<ScreenGrabber::WindowGrab> grabWindowX11(Display* display,
                                                       const FrontWindowX11& window) {
    if (display == nullptr)
        return std::nullopt;
    {
        IgnoredXErrors ignored;
        if (compositorRuns(display)) {
            std::optional<ScreenGrabber::WindowGrab> grab = compositedPixels(display, window);
            XSync(display, False);
            if (grab)
                return grab;
        }
    }
    std::optional<OpaquePixels> pixels =
        grabRootAreaX11(display, window.frame, ownShownWindowsX11(display));
    if (!pixels)
        return std::nullopt;
    const ScreenRect frame{std::max(window.frame.x, 0), std::max(window.frame.y, 0),
                           pixels->size.width, pixels->size.height};
    return ScreenGrabber::WindowGrab{.pixels = std::move(*pixels),
                                     .alpha = PixelAlpha::none,
                                     .scale = window.scale,
                                     .frame = frame};
}

}  // namespace korvane::platform
