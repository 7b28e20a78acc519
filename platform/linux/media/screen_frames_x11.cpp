#include "platform/linux/media/screen_frames_x11.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/composite.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>
#include <xcb/xinput.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace korvane::platform {

namespace {

using SourceFailure = ScreenFrameSource::Failure;
using Clock = std::chrono::steady_clock;

// How long a click's ring shows, and its radius at the start and the end, in pixels.
constexpr std::chrono::milliseconds kClickRingLife{400};
constexpr double kClickRingStartRadius = 10;
constexpr double kClickRingEndRadius = 26;
constexpr double kClickRingThickness = 3;

template <class Reply>
struct XcbFree {
    void operator()(Reply* reply) const { std::free(reply); }
};
template <class Reply>
using XcbReply = std::unique_ptr<Reply, XcbFree<Reply>>;

// A shared-memory segment attached to the server, as large as the largest read; released on
// every path. Marked for removal as soon as it is attached, so it goes with the process.
class XcbSharedMemory {
public:
    XcbSharedMemory(xcb_connection_t* connection, std::size_t bytes) : connection_(connection) {
        id_ = ::shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (id_ < 0)
            return;
        void* address = ::shmat(id_, nullptr, 0);
        ::shmctl(id_, IPC_RMID, nullptr);
        if (address == reinterpret_cast<void*>(-1))
            return;
        data_ = static_cast<std::uint8_t*>(address);
        segment_ = xcb_generate_id(connection);
        xcb_generic_error_t* error = xcb_request_check(
            connection,
            xcb_shm_attach_checked(connection, segment_, static_cast<std::uint32_t>(id_), 0));
        attached_ = error == nullptr;
        std::free(error);
        bytes_ = bytes;
    }
    ~XcbSharedMemory() {
        if (attached_)
            xcb_shm_detach(connection_, segment_);
        if (data_ != nullptr)
            ::shmdt(data_);
    }
    XcbSharedMemory(const XcbSharedMemory&) = delete;
    XcbSharedMemory& operator=(const XcbSharedMemory&) = delete;

    bool usable() const { return attached_; }
    std::size_t size() const { return bytes_; }
    xcb_shm_seg_t segment() const { return segment_; }
    const std::uint8_t* data() const { return data_; }

private:
    xcb_connection_t* connection_;
    int id_ = -1;
    std::uint8_t* data_ = nullptr;
    xcb_shm_seg_t segment_ = 0;
    std::size_t bytes_ = 0;
    bool attached_ = false;
};

struct ClickRing {
    int x = 0;  // desktop pixels
    int y = 0;
    Clock::time_point at{};
};

// Blends one premultiplied ARGB pixel over a BGRX one.
void blendOver(std::uint8_t* bgrx, std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0)
        return;
    const std::uint32_t keep = 255 - alpha;
    bgrx[0] = static_cast<std::uint8_t>((argb & 0xff) + bgrx[0] * keep / 255);
    bgrx[1] = static_cast<std::uint8_t>(((argb >> 8) & 0xff) + bgrx[1] * keep / 255);
    bgrx[2] = static_cast<std::uint8_t>(((argb >> 16) & 0xff) + bgrx[2] * keep / 255);
}

class ScreenFrameSourceX11 final : public ScreenFrameSource {
public:
    ScreenFrameSourceX11(xcb_connection_t* connection, const ScreenFrameRequest& request,
                         xcb_window_t root, int width, int height)
        : connection_(connection), request_(request), root_(root), width_(width), height_(height) {}
    ~ScreenFrameSourceX11() override {
        shared_.reset();
        if (pixmap_ != 0)
            xcb_free_pixmap(connection_, pixmap_);
        xcb_disconnect(connection_);
    }

    bool prepare() {
        const bool hasShm = xcb_get_extension_data(connection_, &xcb_shm_id)->present;
        if (hasShm) {
            shared_.emplace(connection_, static_cast<std::size_t>(width_) * height_ * 4 + 4096);
            if (!shared_->usable())
                shared_.reset();
        }
        if (request_.showsCursor) {
            if (xcb_get_extension_data(connection_, &xcb_xfixes_id)->present) {
                XcbReply<xcb_xfixes_query_version_reply_t> version(xcb_xfixes_query_version_reply(
                    connection_, xcb_xfixes_query_version(connection_, 4, 0), nullptr));
                cursorAvailable_ = version != nullptr;
            }
        }
        if (request_.showsClicks)
            selectRawClicks();
        if (request_.kind == ScreenFrameRequest::Kind::window) {
            xcb_composite_query_version_reply_t* version = xcb_composite_query_version_reply(
                connection_, xcb_composite_query_version(connection_, 0, 4), nullptr);
            if (version == nullptr)
                return false;
            std::free(version);
            // Automatic redirection keeps the window on screen as before while its content is
            // also kept in an off-screen pixmap, which other windows never cover.
            xcb_composite_redirect_window(connection_, request_.window,
                                          XCB_COMPOSITE_REDIRECT_AUTOMATIC);
            return namePixmap();
        }
        return true;
    }

    int width() const override { return width_; }
    int height() const override { return height_; }

    Result<void, SourceFailure> grab(ScreenFrame& frame) override {
        frame.width = width_;
        frame.height = height_;
        frame.bytesPerRow = width_ * 4;
        // The read below fills the buffer: it is not cleared first.

        int originX = request_.area.x;
        int originY = request_.area.y;
        xcb_drawable_t drawable = root_;
        int readWidth = width_;
        int readHeight = height_;
        if (request_.kind == ScreenFrameRequest::Kind::window) {
            XcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(
                connection_, xcb_get_geometry(connection_, request_.window), nullptr));
            if (!geometry)
                return fail(SourceFailure::windowGone);
            XcbReply<xcb_translate_coordinates_reply_t> place(xcb_translate_coordinates_reply(
                connection_, xcb_translate_coordinates(connection_, request_.window, root_, 0, 0),
                nullptr));
            if (!place)
                return fail(SourceFailure::windowGone);
            originX = place->dst_x;
            originY = place->dst_y;
            // A resized window gets a new pixmap; the old one keeps the old size.
            if (geometry->width != pixmapWidth_ || geometry->height != pixmapHeight_) {
                if (!namePixmap())
                    return fail(SourceFailure::windowGone);
            }
            drawable = pixmap_;
            readWidth = std::min<int>(width_, geometry->width);
            readHeight = std::min<int>(height_, geometry->height);
            if (readWidth <= 0 || readHeight <= 0) {
                frame.bgrx.assign(static_cast<std::size_t>(frame.bytesPerRow) * height_, 0);
                return {};
            }
            if (!readInto(frame, drawable, 0, 0, readWidth, readHeight))
                return fail(SourceFailure::windowGone);
        } else if (!readInto(frame, drawable, originX, originY,
                             std::min(readWidth, request_.area.width),
                             std::min(readHeight, request_.area.height))) {
            return fail(SourceFailure::failed);
        }
        const std::optional<std::pair<int, int>> pointer = drawCursor(frame, originX, originY);
        if (request_.showsClicks)
            drawClicks(frame, originX, originY, pointer);
        return {};
    }

private:
    bool namePixmap() {
        if (pixmap_ != 0)
            xcb_free_pixmap(connection_, pixmap_);
        pixmap_ = xcb_generate_id(connection_);
        xcb_generic_error_t* error = xcb_request_check(
            connection_,
            xcb_composite_name_window_pixmap_checked(connection_, request_.window, pixmap_));
        if (error != nullptr) {
            std::free(error);
            pixmap_ = 0;
            return false;
        }
        XcbReply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, pixmap_), nullptr));
        if (!geometry)
            return false;
        pixmapWidth_ = geometry->width;
        pixmapHeight_ = geometry->height;
        return true;
    }

    // Copies `width` x `height` pixels of `drawable` at (x, y) to the top-left of `frame`, the
    // rest of the frame black.
    bool readInto(ScreenFrame& frame, xcb_drawable_t drawable, int x, int y, int width,
                  int height) {
        const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
        if (shared_ && rowBytes * height <= shared_->size()) {
            XcbReply<xcb_shm_get_image_reply_t> reply(xcb_shm_get_image_reply(
                connection_,
                xcb_shm_get_image(connection_, drawable, static_cast<std::int16_t>(x),
                                  static_cast<std::int16_t>(y), static_cast<std::uint16_t>(width),
                                  static_cast<std::uint16_t>(height), ~0u,
                                  XCB_IMAGE_FORMAT_Z_PIXMAP, shared_->segment(), 0),
                nullptr));
            if (!reply)
                return false;
            fillFrame(frame, shared_->data(), rowBytes, height);
            return true;
        }
        XcbReply<xcb_get_image_reply_t> reply(xcb_get_image_reply(
            connection_,
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable,
                          static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                          static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height),
                          ~0u),
            nullptr));
        if (!reply ||
            static_cast<std::size_t>(xcb_get_image_data_length(reply.get())) < rowBytes * height)
            return false;
        fillFrame(frame, xcb_get_image_data(reply.get()), rowBytes, height);
        return true;
    }

    // Fills the frame with `height` rows of `rowBytes` from `source` at its top-left; only what
    // they leave uncovered (a window smaller than the frame) is cleared.
    static void fillFrame(ScreenFrame& frame, const std::uint8_t* source, std::size_t rowBytes,
                          int height) {
        const auto frameRow = static_cast<std::size_t>(frame.bytesPerRow);
        const std::size_t frameBytes = frameRow * static_cast<std::size_t>(frame.height);
        if (rowBytes == frameRow && height == frame.height) {
            // One copy of the whole picture; a new buffer is not zero-filled first.
            frame.bgrx.assign(source, source + frameBytes);
            return;
        }
        frame.bgrx.resize(frameBytes);
        std::uint8_t* out = frame.bgrx.data();
        for (int row = 0; row < height; ++row) {
            std::uint8_t* line = out + static_cast<std::size_t>(row) * frameRow;
            std::memcpy(line, source + static_cast<std::size_t>(row) * rowBytes, rowBytes);
            std::memset(line + rowBytes, 0, frameRow - rowBytes);
        }
        const std::size_t covered = frameRow * static_cast<std::size_t>(height);
        std::memset(out + covered, 0, frameBytes - covered);
    }

    // Blends the pointer's image in; returns the pointer's desktop position when known.
    std::optional<std::pair<int, int>> drawCursor(ScreenFrame& frame, int originX, int originY) {
        if (!cursorAvailable_)
            return std::nullopt;
        XcbReply<xcb_xfixes_get_cursor_image_reply_t> cursor(xcb_xfixes_get_cursor_image_reply(
            connection_, xcb_xfixes_get_cursor_image(connection_), nullptr));
        if (!cursor)
            return std::nullopt;
        const std::uint32_t* pixels = xcb_xfixes_get_cursor_image_cursor_image(cursor.get());
        const int left = cursor->x - cursor->xhot - originX;
        const int top = cursor->y - cursor->yhot - originY;
        for (int row = 0; row < cursor->height; ++row) {
            const int y = top + row;
            if (y < 0 || y >= frame.height)
                continue;
            for (int column = 0; column < cursor->width; ++column) {
                const int x = left + column;
                if (x < 0 || x >= frame.width)
                    continue;
                blendOver(
                    frame.bgrx.data() + static_cast<std::size_t>(y) * frame.bytesPerRow + x * 4,
                    pixels[row * cursor->width + column]);
            }
        }
        return std::pair{static_cast<int>(cursor->x), static_cast<int>(cursor->y)};
    }

    void selectRawClicks() {
        if (!xcb_get_extension_data(connection_, &xcb_input_id)->present)
            return;
        XcbReply<xcb_input_xi_query_version_reply_t> version(xcb_input_xi_query_version_reply(
            connection_, xcb_input_xi_query_version(connection_, 2, 2), nullptr));
        if (!version || version->major_version < 2)
            return;
        struct {
            xcb_input_event_mask_t head;
            std::uint32_t mask;
        } selection{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS};
        xcb_input_xi_select_events(connection_, root_, 1, &selection.head);
        xcb_flush(connection_);
        clicksSelected_ = true;
    }

    void drawClicks(ScreenFrame& frame, int originX, int originY,
                    std::optional<std::pair<int, int>> pointer) {
        const Clock::time_point now = Clock::now();
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            const bool isRawPress = (event->response_type & 0x7f) == XCB_GE_GENERIC &&
                                    reinterpret_cast<xcb_ge_generic_event_t*>(event)->event_type ==
                                        XCB_INPUT_RAW_BUTTON_PRESS;
            if (isRawPress) {
                const auto* raw = reinterpret_cast<xcb_input_raw_button_press_event_t*>(event);
                // Buttons 4 to 7 are wheel steps, not clicks.
                if (raw->detail >= 1 && raw->detail <= 3) {
                    if (!pointer)
                        pointer = queryPointer();
                    if (pointer)
                        rings_.push_back({pointer->first, pointer->second, now});
                }
            }
            std::free(event);
        }
        std::erase_if(rings_,
                      [&](const ClickRing& ring) { return now - ring.at > kClickRingLife; });
        for (const ClickRing& ring : rings_)
            drawRing(frame, ring, now, originX, originY);
    }

    std::optional<std::pair<int, int>> queryPointer() {
        XcbReply<xcb_query_pointer_reply_t> reply(
            xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, root_), nullptr));
        if (!reply)
            return std::nullopt;
        return std::pair{static_cast<int>(reply->root_x), static_cast<int>(reply->root_y)};
    }

    static void drawRing(ScreenFrame& frame, const ClickRing& ring, Clock::time_point now,
                         int originX, int originY) {
        const double age = std::chrono::duration<double>(now - ring.at) /
                           std::chrono::duration<double>(kClickRingLife);
        const double radius =
            kClickRingStartRadius + (kClickRingEndRadius - kClickRingStartRadius) * age;
        const double opacity = 0.85 * (1 - age);
        const auto alpha = static_cast<std::uint32_t>(std::lround(255 * opacity));
        // A light ring, drawn premultiplied.
        const std::uint32_t argb = (alpha << 24) | (alpha << 16) | (alpha << 8) | alpha;
        const int centreX = ring.x - originX;
        const int centreY = ring.y - originY;
        const int reach = static_cast<int>(std::ceil(radius + kClickRingThickness));
        for (int dy = -reach; dy <= reach; ++dy) {
            const int y = centreY + dy;
            if (y < 0 || y >= frame.height)
                continue;
            for (int dx = -reach; dx <= reach; ++dx) {
                const int x = centreX + dx;
                if (x < 0 || x >= frame.width)
                    continue;
                const double distance = std::hypot(dx, dy);
                if (std::abs(distance - radius) <= kClickRingThickness / 2)
                    blendOver(
                        frame.bgrx.data() + static_cast<std::size_t>(y) * frame.bytesPerRow + x * 4,
                        argb);
            }
        }
    }

    xcb_connection_t* connection_;
    ScreenFrameRequest request_;
    xcb_window_t root_;
    int width_;
    int height_;
    std::optional<XcbSharedMemory> shared_;
    xcb_pixmap_t pixmap_ = 0;
    int pixmapWidth_ = 0;
    int pixmapHeight_ = 0;
    bool cursorAvailable_ = false;
    bool clicksSelected_ = false;
    std::vector<ClickRing> rings_;
};

}  // namespace

ScreenFramesX11::ScreenFramesX11(std::string display) : display_(std::move(display)) {}

Result<std::unique_ptr<ScreenFrameSource>, ScreenFrames::Failure> ScreenFramesX11::open(
    const ScreenFrameRequest& request) {
    xcb_connection_t* connection =
        xcb_connect(display_.empty() ? nullptr : display_.c_str(), nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return fail(Failure::noDisplay);
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (screen == nullptr || screen->root_depth < 24) {
        xcb_disconnect(connection);
        return fail(Failure::noDisplay);
    }
    int width = 0;
    int height = 0;
    if (request.kind == ScreenFrameRequest::Kind::window) {
        XcbReply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, request.window), nullptr));
        XcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(
            connection, xcb_get_geometry(connection, request.window), nullptr));
        if (!attributes || !geometry || attributes->map_state != XCB_MAP_STATE_VIEWABLE ||
            geometry->depth < 24) {
            xcb_disconnect(connection);
            return fail(Failure::noWindow);
        }
        width = evenFrameLength(geometry->width);
        height = evenFrameLength(geometry->height);
    } else {
        const ScreenRect& area = request.area;
        if (area.width <= 0 || area.height <= 0 || area.x < 0 || area.y < 0 ||
            area.x + area.width > screen->width_in_pixels ||
            area.y + area.height > screen->height_in_pixels) {
            xcb_disconnect(connection);
            return fail(Failure::noDisplay);
        }
        width = std::min(evenFrameLength(area.width), static_cast<int>(screen->width_in_pixels));
        height = std::min(evenFrameLength(area.height), static_cast<int>(screen->height_in_pixels));
    }
    auto source =
        std::make_unique<ScreenFrameSourceX11>(connection, request, screen->root, width, height);
    if (!source->prepare())
        return fail(request.kind == ScreenFrameRequest::Kind::window ? Failure::noWindow
                                                                     : Failure::failed);
    return std::unique_ptr<ScreenFrameSource>(std::move(source));
}

}  // namespace korvane::platform
