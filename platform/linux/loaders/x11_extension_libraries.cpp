// The client libraries of the X extensions that only a feature uses: Composite (Xlib's and XCB's),
// opened the first time a window's own pixels are read or the screen is recorded; XTest, the first
// time a key or a pointer move is posted; XCB's XInput, the first time a recording follows the
// pointer's clicks; and MIT-SCREEN-SAVER, the first time the user's idle time or the screen saver
// is asked about. Whether the server has an extension is asked through Xlib's own
// XQueryExtension (XCB's xcb_get_extension_data for XInput), which opens none of them.

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xcomposite.h>
#include <X11/extensions/scrnsaver.h>
#include <xcb/composite.h>
#include <xcb/xcbext.h>
#include <xcb/xinput.h>

#include "core/loading/lazy_library.h"

namespace korvane::platform {
namespace {

korvane::LazyLibrary& xcomposite() {
    static korvane::LazyLibrary library("libXcomposite.so.1");
    return library;
}

korvane::LazyLibrary& xcbComposite() {
    static korvane::LazyLibrary library("libxcb-composite.so.0");
    return library;
}

korvane::LazyLibrary& xtst() {
    static korvane::LazyLibrary library("libXtst.so.6");
    return library;
}

korvane::LazyLibrary& xcbInput() {
    static korvane::LazyLibrary library("libxcb-xinput.so.0");
    return library;
}

korvane::LazyLibrary& xss() {
    static korvane::LazyLibrary library("libXss.so.1");
    return library;
}

}  // namespace
}  // namespace korvane::platform

using korvane::platform::xcbComposite;
using korvane::platform::xcbInput;
using korvane::platform::xcomposite;
using korvane::platform::xss;
using korvane::platform::xtst;

// XCB keeps what it learnt of an extension under the extension's description, which the
// extension's library defines and its requests name. The program defines it (with C linkage, from
// the header's declaration) so that asking whether the server has XInput opens nothing; once the
// library is opened, its requests use this definition too, since the program's comes first.
xcb_extension_t xcb_input_id = {"XInputExtension", 0};

// clang-format off
KORVANE_LAZY_FUNCTION(xcomposite(), Pixmap, XCompositeNameWindowPixmap, (Display * dpy, Window window), (dpy, window))
KORVANE_LAZY_FUNCTION(xcomposite(), int, XCompositeQueryExtension, (Display * dpy, int * event_base_return, int * error_base_return), (dpy, event_base_return, error_base_return))
KORVANE_LAZY_FUNCTION(xcbComposite(), xcb_void_cookie_t, xcb_composite_name_window_pixmap_checked, (xcb_connection_t * c, xcb_window_t window, xcb_pixmap_t pixmap), (c, window, pixmap))
KORVANE_LAZY_FUNCTION(xcbComposite(), xcb_composite_query_version_cookie_t, xcb_composite_query_version, (xcb_connection_t * c, uint32_t client_major_version, uint32_t client_minor_version), (c, client_major_version, client_minor_version))
KORVANE_LAZY_FUNCTION(xcbComposite(), xcb_composite_query_version_reply_t *, xcb_composite_query_version_reply, (xcb_connection_t * c, xcb_composite_query_version_cookie_t cookie, xcb_generic_error_t ** e), (c, cookie, e))
KORVANE_LAZY_FUNCTION(xcbComposite(), xcb_void_cookie_t, xcb_composite_redirect_window, (xcb_connection_t * c, xcb_window_t window, uint8_t update), (c, window, update))
KORVANE_LAZY_FUNCTION(xtst(), int, XTestFakeKeyEvent, (Display * display, unsigned int keycode, int press, unsigned long delay), (display, keycode, press, delay))
KORVANE_LAZY_FUNCTION(xtst(), int, XTestFakeButtonEvent, (Display * display, unsigned int button, int press, unsigned long delay), (display, button, press, delay))
KORVANE_LAZY_FUNCTION(xtst(), int, XTestFakeMotionEvent, (Display * display, int screen, int x, int y, unsigned long delay), (display, screen, x, y, delay))
KORVANE_LAZY_FUNCTION(xtst(), int, XTestFakeRelativeMotionEvent, (Display * display, int x, int y, unsigned long delay), (display, x, y, delay))
KORVANE_LAZY_FUNCTION(xtst(), int, XTestQueryExtension, (Display * display, int * event, int * error, int * major, int * minor), (display, event, error, major, minor))
KORVANE_LAZY_FUNCTION(xss(), XScreenSaverInfo *, XScreenSaverAllocInfo, (void), ())
KORVANE_LAZY_FUNCTION(xss(), int, XScreenSaverQueryExtension, (Display * display, int * event, int * error), (display, event, error))
KORVANE_LAZY_FUNCTION(xss(), int, XScreenSaverQueryInfo, (Display * display, Drawable drawable, XScreenSaverInfo * info), (display, drawable, info))
KORVANE_LAZY_FUNCTION(xss(), void, XScreenSaverSuspend, (Display * display, int suspend), (display, suspend))
KORVANE_LAZY_FUNCTION(xcbInput(), xcb_input_xi_query_version_cookie_t, xcb_input_xi_query_version, (xcb_connection_t * c, uint16_t major_version, uint16_t minor_version), (c, major_version, minor_version))
KORVANE_LAZY_FUNCTION(xcbInput(), xcb_input_xi_query_version_reply_t *, xcb_input_xi_query_version_reply, (xcb_connection_t * c, xcb_input_xi_query_version_cookie_t cookie, xcb_generic_error_t ** e), (c, cookie, e))
KORVANE_LAZY_FUNCTION(xcbInput(), xcb_void_cookie_t, xcb_input_xi_select_events, (xcb_connection_t * c, xcb_window_t window, uint16_t num_mask, const xcb_input_event_mask_t * masks), (c, window, num_mask, masks))
// clang-format on
