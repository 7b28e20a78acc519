#include "platform/linux/display/screens_x11.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

// After Qt: Xlib's macros (None, Bool, Status) would rewrite Qt's names.
#include <X11/Xlib.h>

#include "platform/linux/x11/ignored_x_errors.h"
#include "platform/linux/x11/x11_focused_window.h"

namespace korvane::platform {
namespace {

ScreenRect rectOf(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

}  // namespace

// Qt's screen signals, each screen's own ones included (connected again for a screen added
// later), into one observable that every change bumps.
class ScreensX11::ChangeWatch {
public:
    ChangeWatch() {
        auto* application = qGuiApp;
        if (application == nullptr)
            return;
        connections_.push_back(
            QObject::connect(application, &QGuiApplication::screenAdded, [this](QScreen* screen) {
                watch(screen);
                changed();
            }));
        connections_.push_back(QObject::connect(application, &QGuiApplication::screenRemoved,
                                                [this](QScreen*) { changed(); }));
        connections_.push_back(QObject::connect(application, &QGuiApplication::primaryScreenChanged,
                                                [this](QScreen*) { changed(); }));
        for (QScreen* screen : QGuiApplication::screens())
            watch(screen);
    }
    ~ChangeWatch() {
        for (const auto& connection : connections_)
            QObject::disconnect(connection);
    }
    ChangeWatch(const ChangeWatch&) = delete;
    ChangeWatch& operator=(const ChangeWatch&) = delete;

    Observable<int> changes{0};

private:
    void watch(QScreen* screen) {
        connections_.push_back(QObject::connect(screen, &QScreen::geometryChanged,
                                                [this](const QRect&) { changed(); }));
        connections_.push_back(QObject::connect(screen, &QScreen::availableGeometryChanged,
                                                [this](const QRect&) { changed(); }));
    }
    void changed() { changes.assign(changes.get() + 1); }

    std::vector<QMetaObject::Connection> connections_;
};

ScreensX11::ScreensX11(std::string display) : connection_(std::move(display)) {}

ScreensX11::~ScreensX11() = default;

Subscription ScreensX11::onScreensChanged(std::function<void()> handler) {
    if (!changes_)
        changes_ = std::make_unique<ChangeWatch>();
    return changes_->changes.subscribe([handler = std::move(handler)](const int&) { handler(); });
}

std::vector<Screen> ScreensX11::screens() {
    std::vector<Screen> list;
    const auto describe = [](const QScreen& screen) {
        Screen described;
        described.frame = rectOf(screen.geometry());
        described.visibleFrame = rectOf(screen.availableGeometry());
        described.name = (screen.model().isEmpty() ? screen.name() : screen.model()).toStdString();
        return described;
    };
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        list.push_back(describe(*primary));
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary)
            list.push_back(describe(*screen));
    }
    return list;
}

std::optional<ScreenPoint> ScreensX11::pointerLocation() {
    if (QGuiApplication::screens().isEmpty())
        return std::nullopt;
    const QPoint point = QCursor::pos();
    return ScreenPoint{point.x(), point.y()};
}

std::optional<ScreenRect> ScreensX11::focusedWindowFrame() {
    Display* display = connection_.display();
    if (display == nullptr)
        return std::nullopt;
    IgnoredXErrors ignored;
    const Window root = DefaultRootWindow(display);
    const Window window = focusedWindow(display, root);
    std::optional<ScreenRect> frame;
    XWindowAttributes attributes{};
    int x = 0;
    int y = 0;
    Window child = 0;
    if (window != 0 && XGetWindowAttributes(display, window, &attributes) != 0 &&
        XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child) != 0)
        frame = ScreenRect{x, y, attributes.width, attributes.height};
    // Errors of a window that closed meanwhile arrive here and are dropped with the trap.
    XSync(display, False);
    return frame;
}

}  // namespace korvane::platform
