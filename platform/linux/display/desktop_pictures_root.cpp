#include "platform/linux/display/desktop_pictures_root.h"

#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/display/display_outputs.h"
#include "platform/linux/display/internal/desktop_picture_file.h"
#include "platform/linux/display/internal/root_picture_drawing.h"
#include "platform/linux/display/internal/root_picture_state.h"
#include "platform/linux/x11/x_display_connection.h"
#include "platform/media/picture_codec.h"
// Xlib last: its macros rewrite Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/linux/x11/x11_window_property.h"
#include "platform/linux/x11/x_error_trap.h"

namespace korvane::platform {

namespace {

constexpr const char* kRootPixmapProperty = "_XROOTPMAP_ID";
constexpr const char* kSetRootPixmapProperty = "ESETROOT_PMAP_ID";
constexpr const char* kStateProperty = "_KORVANE_ROOT_PICTURES";

DesktopPictureFailure rootFailure(std::int64_t code, std::string description) {
    return DesktopPictureFailure{"X11", code, std::move(description)};
}

std::optional<Pixmap> rootPixmap(Display* display, Window root, const char* name) {
    const Atom property = XInternAtom(display, name, True);
    if (property == None)
        return std::nullopt;
    const auto items = windowProperty32(display, root, property, XA_PIXMAP, 1);
    if (!items || items->empty() || (*items)[0] == 0)
        return std::nullopt;
    return static_cast<Pixmap>((*items)[0]);
}

std::optional<RootPictureState> readRootPictureState(Display* display, Window root) {
    const Atom property = XInternAtom(display, kStateProperty, True);
    if (property == None)
        return std::nullopt;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    std::optional<RootPictureState> state;
    if (XGetWindowProperty(display, root, property, 0,
                           static_cast<long>(kMaxRootPictureStateBytes / 4), False, AnyPropertyType,
                           &type, &format, &count, &remaining, &data) == Success &&
        data && format == 8 && remaining == 0)
        state =
            decodedRootPictureState(std::string_view(reinterpret_cast<const char*>(data), count));
    if (data)
        XFree(data);
    return state;
}

// The root's current picture, read back when it is a pixmap of the root's size and depth in
// 32-bit words; the canvas stays black otherwise.
void readBackRootPicture(Display* display, Pixmap pixmap, QImage& canvas) {
    XErrorTrap trap(display);
    Window ignoredRoot = 0;
    int x = 0, y = 0;
    unsigned int width = 0, height = 0, border = 0, depth = 0;
    if (!XGetGeometry(display, pixmap, &ignoredRoot, &x, &y, &width, &height, &border, &depth) ||
        static_cast<int>(width) != canvas.width() || static_cast<int>(height) != canvas.height() ||
        static_cast<int>(depth) != DefaultDepth(display, DefaultScreen(display))) {
        XSync(display, False);
        return;
    }
    XImage* image = XGetImage(display, pixmap, 0, 0, width, height, AllPlanes, ZPixmap);
    XSync(display, False);
    if (!image)
        return;
    // An image of a pixmap carries no colour masks: the root's visual was checked by the caller.
    if (image->bits_per_pixel == 32 && image->byte_order == LSBFirst) {
        const auto rowBytes = static_cast<std::size_t>(canvas.width()) * 4;
        for (int row = 0; row < canvas.height(); ++row)
            std::memcpy(canvas.scanLine(row),
                        image->data + static_cast<std::ptrdiff_t>(row) * image->bytes_per_line,
                        rowBytes);
    }
    XDestroyImage(image);
}

void setRootPixmapProperty(Display* display, Window root, const char* name, Pixmap pixmap) {
    const Atom property = XInternAtom(display, name, False);
    const unsigned long value = pixmap;
    XChangeProperty(display, root, property, XA_PIXMAP, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&value), 1);
}

// The root's colours as 0xRRGGBB words: a true-colour visual of 24 or 32 bits, the only one the
// program draws on.
bool rootHasPlainColours(Display* display) {
    const int screen = DefaultScreen(display);
    const int depth = DefaultDepth(display, screen);
    const Visual* visual = DefaultVisual(display, screen);
    return (depth == 24 || depth == 32) && visual->c_class == TrueColor &&
           visual->red_mask == 0xff0000 && visual->green_mask == 0xff00 &&
           visual->blue_mask == 0xff;
}

// The colour the root window shows across `output` where no window stands over it, when each of
// a grid of points there shows the same one: the desktop's plain colour, as xsetroot -solid or a
// window manager leaves it. None when the root shows a picture of several colours, when no point
// is in sight, or when its colours are in another form. The root's own pixels are read, not the
// screen's, so a compositor changes nothing.
std::optional<DesktopPictureColor> plainRootColour(Display* display, Window root,
                                                   const DisplayOutput& output) {
    if (!rootHasPlainColours(display) || output.width <= 0 || output.height <= 0)
        return std::nullopt;
    XErrorTrap trap(display);
    std::vector<QRect> covered;
    Window ignoredRoot = 0, ignoredParent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, root, &ignoredRoot, &ignoredParent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes attributes{};
            if (XGetWindowAttributes(display, children[i], &attributes) &&
                attributes.map_state == IsViewable)
                covered.emplace_back(attributes.x, attributes.y,
                                     attributes.width + 2 * attributes.border_width,
                                     attributes.height + 2 * attributes.border_width);
        }
        if (children)
            XFree(children);
    }
    constexpr int kSteps = 6;
    std::optional<unsigned long> seen;
    for (int across = 1; across < kSteps; ++across)
        for (int down = 1; down < kSteps; ++down) {
            const QPoint point(output.x + output.width * across / kSteps,
                               output.y + output.height * down / kSteps);
            if (std::any_of(covered.begin(), covered.end(),
                            [&](const QRect& window) { return window.contains(point); }))
                continue;
            XImage* image =
                XGetImage(display, root, point.x(), point.y(), 1, 1, AllPlanes, ZPixmap);
            if (!image)
                return std::nullopt;
            const unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffff;
            XDestroyImage(image);
            if (seen && *seen != pixel)
                return std::nullopt;
            seen = pixel;
        }
    XSync(display, False);
    if (!seen || !trap.errors().empty())
        return std::nullopt;
    return DesktopPictureColor{.red = static_cast<double>((*seen >> 16) & 0xff) / 255,
                               .green = static_cast<double>((*seen >> 8) & 0xff) / 255,
                               .blue = static_cast<double>(*seen & 0xff) / 255,
                               .alpha = 1};
}

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

}  // namespace

DesktopPicturesRoot::DesktopPicturesRoot(DisplayOutputs& outputs, const PictureCodec& codec,
                                         std::string displayName)
    : outputs_(outputs),
      codec_(codec),
      displayName_(std::move(displayName)),
      reader_(std::make_unique<XDisplayConnection>(displayName_)) {}

DesktopPicturesRoot::~DesktopPicturesRoot() = default;

std::vector<DesktopPictureScreen> DesktopPicturesRoot::screens() {
    std::vector<DesktopPictureScreen> screens;
    const std::vector<DisplayOutput> outputs = desktopPictureOutputs(outputs_);
    std::optional<RootPictureState> state;
    Display* display = outputs.empty() ? nullptr : reader_->display();
    if (display) {
        const Window root = DefaultRootWindow(display);
        const auto shown = rootPixmap(display, root, kRootPixmapProperty);
        state = readRootPictureState(display, root);
        // Another program's picture since: what the program drew is no longer shown.
        if (state && (!shown || state->pixmap != *shown))
            state.reset();
    }
    for (const DisplayOutput& output : outputs) {
        DesktopPictureScreen screen = desktopPictureScreen(output);
        const RootPictureState::Monitor* drawn = nullptr;
        if (state)
            if (const auto found = state->monitors.find(output.connector);
                found != state->monitors.end())
                drawn = &found->second;
        if (drawn) {
            screen.pictureUrl = drawn->url;
            screen.options = drawn->options;
        } else if (display) {
            // No picture file to name: a plain colour the root shows is the display's picture.
            screen.options.fillColor = plainRootColour(display, DefaultRootWindow(display), output);
        }
        screens.push_back(std::move(screen));
    }
    return screens;
}

Result<void, DesktopPictureFailure> DesktopPicturesRoot::setPicture(
    std::uint32_t number, const std::string& url, const DesktopPictureOptions& options) {
    auto target = desktopPictureTarget(outputs_, number, url, codec_, "X11");
    if (!target)
        return fail(target.error());
    const std::string& path = target->path;
    const DisplayOutput* output = &target->output;

    const std::unique_ptr<Display, DisplayCloser> display(
        XOpenDisplay(displayName_.empty() ? nullptr : displayName_.c_str()));
    if (!display)
        return fail(rootFailure(2, "The X server did not answer."));
    Display* x = display.get();
    const int screen = DefaultScreen(x);
    const Window root = RootWindow(x, screen);
    const int depth = DefaultDepth(x, screen);
    Visual* visual = DefaultVisual(x, screen);
    if (!rootHasPlainColours(x))
        return fail(
            rootFailure(3, "The root window's colors are in a form this program does not draw."));

    QImage canvas(DisplayWidth(x, screen), DisplayHeight(x, screen), QImage::Format_RGB32);
    if (canvas.isNull())
        return fail(rootFailure(4, "There is no room for the root window's picture."));
    canvas.fill(Qt::black);
    const auto shown = rootPixmap(x, root, kRootPixmapProperty);
    if (shown)
        readBackRootPicture(x, *shown, canvas);

    const QRect area(output->x, output->y, output->width, output->height);
    const auto stated = codec_.filePictureSize(path);
    const auto decoded =
        stated ? codec_.fileThumbnail(path, rootPictureLongestSide(*stated, area.size(), options))
               : std::nullopt;
    if (!decoded)
        return fail(DesktopPictureFailure{"picture", 5, "The picture could not be decoded."});
    const QImage picture(reinterpret_cast<const uchar*>(decoded->bytes.data()), decoded->size.width,
                         decoded->size.height, decoded->bytesPerRow,
                         QImage::Format_ARGB32_Premultiplied);
    drawRootPicture(canvas, area, picture, options);

    XErrorTrap trap(x);
    const Pixmap pixmap =
        XCreatePixmap(x, root, static_cast<unsigned>(canvas.width()),
                      static_cast<unsigned>(canvas.height()), static_cast<unsigned>(depth));
    XImage* image = XCreateImage(
        x, visual, static_cast<unsigned>(depth), ZPixmap, 0, reinterpret_cast<char*>(canvas.bits()),
        static_cast<unsigned>(canvas.width()), static_cast<unsigned>(canvas.height()), 32,
        static_cast<int>(canvas.bytesPerLine()));
    if (!image) {
        XFreePixmap(x, pixmap);
        return fail(rootFailure(4, "There is no room for the root window's picture."));
    }
    // The canvas holds 32-bit words in this machine's order; Xlib turns them into the server's.
    image->byte_order = LSBFirst;
    GC gc = XCreateGC(x, pixmap, 0, nullptr);
    XPutImage(x, pixmap, gc, image, 0, 0, 0, 0, static_cast<unsigned>(canvas.width()),
              static_cast<unsigned>(canvas.height()));
    XFreeGC(x, gc);
    image->data = nullptr;  // the canvas's own
    XDestroyImage(image);

    const auto setRootBefore = rootPixmap(x, root, kSetRootPixmapProperty);
    XSetWindowBackgroundPixmap(x, root, pixmap);
    XClearWindow(x, root);
    setRootPixmapProperty(x, root, kRootPixmapProperty, pixmap);
    setRootPixmapProperty(x, root, kSetRootPixmapProperty, pixmap);

    // The program's previous pixmap is freed (its retained connection ended), and only that one:
    // a pixmap another program made is never touched.
    RootPictureState state;
    const auto previous = readRootPictureState(x, root);
    if (previous && shown && previous->pixmap == *shown) {
        state.monitors = previous->monitors;
        if (setRootBefore == shown)
            XKillClient(x, *shown);
    }
    state.pixmap = pixmap;
    state.monitors[output->connector] = RootPictureState::Monitor{url, options};
    const std::string text = encodedRootPictureState(state);
    XChangeProperty(x, root, XInternAtom(x, kStateProperty, False),
                    XInternAtom(x, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text.data()),
                    static_cast<int>(text.size()));
    XSetCloseDownMode(x, RetainPermanent);
    XSync(x, False);
    if (!trap.errors().empty())
        return fail(
            rootFailure(trap.errors().begin()->second, "The X server refused the picture."));
    return {};
}

}  // namespace korvane::platform
