#include "platform/linux/windows/notification_banner_windows_x11.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QObject>
#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "core/files/atomic_file.h"
#include "platform/linux/dbus/dbus_bus_connection.h"
#include "platform/linux/x11/x11_input_connection.h"
// After Qt: Xlib's macros would rename Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "platform/linux/x11/ignored_x_errors.h"
#include "platform/linux/x11/x11_window_property.h"

namespace korvane::platform {

namespace {

const QString kNotifications = QStringLiteral("org.freedesktop.Notifications");
constexpr int kServerCallTimeoutMs = 2000;
// Right of the whole desktop, by this much more.
constexpr int kOutOfSight = 64;

// The window's types (_NET_WM_WINDOW_TYPE), most fitting first; empty when it names none.
std::vector<unsigned long> typesOf(Display* display, Window window) {
    const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    return windowProperty32(display, window, type, XA_ATOM, 16)
        .value_or(std::vector<unsigned long>{});
}

std::optional<int> processOf(Display* display, Window window) {
    const auto pid = windowProperty32(display, window, XInternAtom(display, "_NET_WM_PID", False),
                                      XA_CARDINAL, 1);
    if (!pid || pid->size() != 1)
        return std::nullopt;
    return static_cast<int>(pid->front());
}

std::vector<Window> childrenOf(Display* display, Window window) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    std::vector<Window> listed;
    if (XQueryTree(display, window, &root, &parent, &children, &count) && children) {
        listed.assign(children, children + count);
        XFree(children);
    }
    return listed;
}

}  // namespace

// The notification server's process: the owner of its name on the session bus, asked for its
// process id whenever the name passes to another.
class NotificationBannerWindowsX11::ServerProcess final : public QObject {
public:
    explicit ServerProcess(const std::string& busAddress, std::function<void()> changed)
        : connection_(DbusBusConnection::StandardBus::session, busAddress, "notification-server"),
          owners_(kNotifications, connection_.bus(), QDBusServiceWatcher::WatchForOwnerChange),
          changed_(std::move(changed)) {
        QObject::connect(&owners_, &QDBusServiceWatcher::serviceOwnerChanged, this,
                         [this](const QString&, const QString&, const QString& owner) {
                             if (owner.isEmpty())
                                 store(std::nullopt);
                             else
                                 ask();
                         });
        ask();
    }

    std::optional<int> pid() const { return pid_; }

private:
    void ask() {
        auto call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"));
        call << kNotifications;
        const int asked = ++asks_;
        auto* watcher = new QDBusPendingCallWatcher(
            connection_.bus().asyncCall(call, kServerCallTimeoutMs), this);
        QObject::connect(
            watcher, &QDBusPendingCallWatcher::finished, this,
            [this, asked](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusPendingReply<uint> reply = *finished;
                if (asked != asks_)
                    return;
                store(reply.isError() ? std::nullopt : std::optional<int>(reply.value()));
            });
    }
    void store(std::optional<int> pid) {
        if (pid == pid_)
            return;
        pid_ = pid;
        changed_();
    }

    DbusBusConnection connection_;
    QDBusServiceWatcher owners_;
    std::function<void()> changed_;
    std::optional<int> pid_;
    int asks_ = 0;
};

NotificationBannerWindowsX11::NotificationBannerWindowsX11(std::string displayName,
                                                           std::string busAddress,
                                                           std::filesystem::path processes)
    : displayName_(std::move(displayName)),
      processes_(std::move(processes)),
      server_(std::make_unique<ServerProcess>(busAddress, [this] { scan(); })) {}

NotificationBannerWindowsX11::~NotificationBannerWindowsX11() {
    setHidden(false);
}

std::optional<int> NotificationBannerWindowsX11::serverProcess() const {
    return server_->pid();
}

NotificationBannerWindows::Reach NotificationBannerWindowsX11::reach() const {
    const std::optional<int> pid = serverProcess();
    if (!pid)
        return Reach::none;
    // A shell draws its banners as part of itself.
    const auto name = readFile(processes_ / std::to_string(*pid) / "comm", 256);
    if (name) {
        const std::string_view program = std::string_view(*name).substr(0, name->find('\n'));
        if (program == "gnome-shell" || program == "cinnamon")
            return Reach::insideShell;
    }
    return triedToConnect_ && !connection_ ? Reach::none : Reach::windows;
}

bool NotificationBannerWindowsX11::connect() {
    if (connection_)
        return true;
    if (std::exchange(triedToConnect_, true))
        return false;
    auto connection = X11InputConnection::open(displayName_, /*watchRawInput=*/false);
    if (!connection)
        return false;
    XSelectInput(connection->display(), connection->rootWindow(), SubstructureNotifyMask);
    XFlush(connection->display());
    events_ = connection->subscribeCore([this](XEvent& event) {
        switch (event.type) {
            case MapNotify:
            case UnmapNotify:
            case DestroyNotify:
            case ReparentNotify:
                scan();
                break;
            // Windows move often (a drag moves one each frame): only a banner's own move, which
            // its server may make to put it back in sight, is looked at.
            case ConfigureNotify:
                if (hidden_ && banners_.contains(event.xconfigure.window))
                    scan();
                break;
            default:
                break;
        }
    });
    connection_ = std::move(connection);
    return true;
}

void NotificationBannerWindowsX11::setHidden(bool hidden) {
    if (hidden == hidden_)
        return;
    hidden_ = hidden;
    if (!connect())
        return;
    if (!hidden) {
        // Given back to where their server last put them.
        Display* display = connection_->display();
        {
            const IgnoredXErrors ignored;
            for (const auto& [window, banner] : banners_)
                if (banner.moved)
                    XMoveWindow(display, window, banner.x, banner.y);
            XSync(display, False);
        }
        connection_->dispatchPendingLater();
        return;
    }
    scan();
}

Subscription NotificationBannerWindowsX11::observe(std::function<void(bool shown)> changed) {
    connect();
    scan();
    return shown_.subscribe([changed = std::move(changed)](const bool& shown) { changed(shown); },
                            false);
}

void NotificationBannerWindowsX11::scan() {
    // Moving a window brings its own ConfigureNotify: one scan at a time.
    if (scanning_ || !connect())
        return;
    scanning_ = true;
    Display* display = connection_->display();
    const Window root = connection_->rootWindow();
    const std::optional<int> server = serverProcess();
    // A shell's windows are the desktop itself: none is ever moved.
    const bool moves = hidden_ && reach() == Reach::windows;
    const int hiddenX = DisplayWidth(display, DefaultScreen(display)) + kOutOfSight;
    std::map<unsigned long, Banner> found;
    {
        const IgnoredXErrors ignored;
        const Atom notification = XInternAtom(display, "_NET_WM_WINDOW_TYPE_NOTIFICATION", False);
        // A window of the notification type, unless another program than the server says it is
        // its own; or, for a server that does not type its banners, an override-redirect window
        // of the server's process that names no other type (a shell's menus and tooltips do).
        const auto isBanner = [&](Window window, bool topLevel) {
            XWindowAttributes attributes{};
            if (!XGetWindowAttributes(display, window, &attributes) ||
                attributes.map_state != IsViewable)
                return false;
            const std::vector<unsigned long> types = typesOf(display, window);
            const bool typed = std::find(types.begin(), types.end(), notification) != types.end();
            const std::optional<int> owner = processOf(display, window);
            if (typed)
                return !owner || owner == server;
            return topLevel && attributes.override_redirect && types.empty() && server &&
                   owner == server;
        };
        for (Window child : childrenOf(display, root)) {
            std::vector<Window> banners;
            if (isBanner(child, true)) {
                banners.push_back(child);
            } else {
                // A managed banner sits inside its window manager's frame.
                for (Window inner : childrenOf(display, child))
                    if (isBanner(inner, false))
                        banners.push_back(child);
            }
            for (Window window : banners) {
                XWindowAttributes attributes{};
                if (!XGetWindowAttributes(display, window, &attributes))
                    continue;
                Banner banner{attributes.x, attributes.y, false};
                const auto known = banners_.find(window);
                // Out of sight where the program put it: its server's place stays as it was.
                if (moves && attributes.x == hiddenX && known != banners_.end() &&
                    known->second.moved) {
                    banner = known->second;
                } else if (moves && attributes.x != hiddenX) {
                    XMoveWindow(display, window, hiddenX, attributes.y);
                    banner.moved = true;
                }
                found[window] = banner;
            }
        }
        XSync(display, False);
    }
    banners_ = std::move(found);
    scanning_ = false;
    // What the moves brought is read from the event loop, not inside this scan.
    connection_->dispatchPendingLater();
    shown_.set(!banners_.empty());
}

}  // namespace korvane::platform
