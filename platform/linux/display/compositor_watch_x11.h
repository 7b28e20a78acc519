#pragma once

// CompositorWatchX11: whether a compositing manager runs on the default screen of Qt's X
// connection (one owns the `_NET_WM_CM_S<screen>` selection), followed as compositors start and
// stop: XFixes reports every change of the selection's owner, and `changed` is called with the
// new answer. Without XFixes no change is seen and the answer stays the one read at the start.
// Needs a QGuiApplication on xcb; main thread only.

#include <QAbstractNativeEventFilter>
#include <functional>

namespace korvane::platform {

class CompositorWatchX11 final : public QAbstractNativeEventFilter {
public:
    explicit CompositorWatchX11(std::function<void(bool running)> changed);
    ~CompositorWatchX11() override;
    CompositorWatchX11(const CompositorWatchX11&) = delete;
    CompositorWatchX11& operator=(const CompositorWatchX11&) = delete;

    bool running() const { return running_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    bool readOwner() const;

    std::function<void(bool)> changed_;
    unsigned long selection_ = 0;
    int selectionNotifyEvent_ = -1;
    bool running_ = false;
};

}  // namespace korvane::platform
