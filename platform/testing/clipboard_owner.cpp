// clipboard_owner: another application that copies something, for clipboard tests. Its arguments
// are "<MIME type>=<file>" pairs: it puts each file's bytes on the display's clipboard under its
// type, in the order given, says "ready" on standard output, and serves the clipboard until it
// loses it or its standard input closes (the test is done with it, or gone). A first argument
// "--selection" puts the same on the primary selection too, as an application does for text the
// user selects.
//
// A line "claim" on standard input claims the clipboard again, stamped with a server time later
// than the moment the line arrived, and answers "claimed": a claim the test's own program has not
// seen yet, so that a claim of its, stamped with the last time it saw, is turned down by the
// server, as when another client keeps the selection.

#include <unistd.h>
#include <xcb/xcb.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QSocketNotifier>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The X server's time now, read from the property change it stamps on a window of a connection
// of its own.
class ServerClock {
public:
    ServerClock() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_))
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        window_ = xcb_generate_id(connection_);
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &events);
    }
    ~ServerClock() { xcb_disconnect(connection_); }

    xcb_timestamp_t now() {
        const std::uint8_t tick = 1;
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_NAME,
                            XCB_ATOM_STRING, 8, 1, &tick);
        xcb_flush(connection_);
        while (xcb_generic_event_t* event = xcb_wait_for_event(connection_)) {
            const bool property = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
            const xcb_timestamp_t time =
                property ? reinterpret_cast<xcb_property_notify_event_t*>(event)->time : 0;
            std::free(event);
            if (property)
                return time;
        }
        return 0;
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t window_ = 0;
};

xcb_atom_t clipboardAtom(xcb_connection_t* connection) {
    static constexpr char kName[] = "CLIPBOARD";
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
    xcb_atom_t atom = XCB_ATOM_NONE;
    if (reply)
        atom = reply->atom;
    std::free(reply);
    return atom;
}

// Claims the clipboard again for the window Qt serves it from, once the server's clock has moved
// past the moment of asking.
void claimAgain(ServerClock& clock) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const xcb_atom_t clipboard = clipboardAtom(connection);
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, clipboard), nullptr);
    const xcb_window_t window = owner ? owner->owner : XCB_NONE;
    std::free(owner);
    const xcb_timestamp_t asked = clock.now();
    while (clock.now() <= asked) {
    }
    xcb_set_selection_owner(connection, window, clipboard, XCB_CURRENT_TIME);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const bool selection = argc > 1 && std::strcmp(argv[1], "--selection") == 0;
    auto* contents = new QMimeData;
    auto* selected = new QMimeData;
    for (int i = selection ? 2 : 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const qsizetype split = argument.indexOf(QLatin1Char('='));
        QFile file(argument.mid(split + 1));
        if (split <= 0 || !file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        const QByteArray bytes = file.readAll();
        contents->setData(argument.left(split), bytes);
        selected->setData(argument.left(split), bytes);
    }
    QGuiApplication::clipboard()->setMimeData(contents, QClipboard::Clipboard);
    if (selection)
        QGuiApplication::clipboard()->setMimeData(selected, QClipboard::Selection);
    else
        delete selected;
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed, &application,
                     [] { QGuiApplication::quit(); });
    ServerClock clock;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &application, [&] {
        char line[64];
        const ssize_t count = ::read(STDIN_FILENO, line, sizeof line);
        if (count <= 0) {
            QGuiApplication::quit();
            return;
        }
        claimAgain(clock);
        std::puts("claimed");
        std::fflush(stdout);
    });
    std::puts("ready");
    std::fflush(stdout);
    return application.exec();
}
