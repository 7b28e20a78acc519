#pragma once

// MeetingsPanelQt: the Meetings page's window as a transparent Qt Quick window on X11.
//
// Over the island (made with the island panel's window): a transient child of the panel with the
// panel's flags, override-redirect as the panel is, so no window manager moves or decorates it;
// showing it raises it above the panel. No window manager focuses an unmanaged window: a press on
// a text field of the page gives the window the keyboard. Standalone (made without a parent): a
// frameless tool window the window manager manages, above ordinary windows (_NET_WM_STATE_ABOVE)
// on every desktop (_NET_WM_STATE_STICKY, _NET_WM_DESKTOP of all desktops), moved by the page
// through QWindow::startSystemMove().
//
// Escape typed into either calls `onCancel`. The loss of the keyboard is read from
// QWindow::activeChanged and reported, after Qt has delivered it, while `onResignKey` is set. The
// opacity is Qt's, which writes _NET_WM_WINDOW_OPACITY. The frame is in the island's coordinates,
// placed against the primary screen.
//
// Needs a QGuiApplication on X11; main thread only.

#include <functional>
#include <memory>

#include "platform/windows/meetings_panel.h"

class QQuickWindow;
class QWindow;

namespace korvane::platform {

class MeetingsPanelQt final : public MeetingsPanel {
public:
    // Puts the page's view into the new window, once, before it is first shown.
    using LoadContent = std::function<void(QQuickWindow&)>;

    // Over the island: `island` (the island panel's window) outlives this window.
    MeetingsPanelQt(QWindow& island, const Rect& frame, const LoadContent& loadContent);
    // Standalone.
    MeetingsPanelQt(const Rect& frame, const LoadContent& loadContent);
    ~MeetingsPanelQt() override;
    MeetingsPanelQt(const MeetingsPanelQt&) = delete;
    MeetingsPanelQt& operator=(const MeetingsPanelQt&) = delete;

    void setFrame(const Rect& frame) override;
    Rect frame() const override { return frame_; }
    void makeKeyAndOrderFront() override;
    void orderFront() override;
    void orderOut() override;
    bool isVisible() const override;
    bool isKey() const override;
    void setAlpha(double alpha) override;
    double alpha() const override;
    void fadeIn(double seconds) override;
    std::uint32_t windowNumber() const override;

    QQuickWindow& windowForTest() const { return *window_; }

private:
    class KeyWatch;

    MeetingsPanelQt(QWindow* island, const Rect& frame, const LoadContent& loadContent);

    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<KeyWatch> keyWatch_;
    Rect frame_;
    const bool standalone_;
    // A standalone window's desktop hints go out when it next comes on screen.
    bool hintsPending_ = false;
};

}  // namespace korvane::platform
