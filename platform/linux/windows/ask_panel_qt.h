#pragma once

// AskPanelQt: the ask bar's window as a transparent Qt Quick window on X11, a transient child of
// the island's panel window with the panel's own window flags, except that it may take the
// keyboard: the user types into it. Escape typed into it calls `onCancel` (the key goes no
// further); its losing the keyboard calls `onResignKey`. The frame is in the island's coordinates
// and placed against the primary screen, as the island's panel is. X11 cannot keep a window out of
// other programs' screen captures.
//
// Needs a QGuiApplication on X11; main thread only.

#include <functional>
#include <memory>

#include "platform/windows/ask_panel.h"

class QQuickWindow;
class QWindow;

namespace korvane::platform {

class AskPanelQt final : public AskPanel {
public:
    // Puts the bar's view into the new window, once, before it is first shown.
    using LoadContent = std::function<void(QQuickWindow&)>;

    // `parent` (the island panel's window) outlives the bar's window.
    AskPanelQt(QWindow& parent, const Rect& frame, const LoadContent& loadContent);
    ~AskPanelQt() override;
    AskPanelQt(const AskPanelQt&) = delete;
    AskPanelQt& operator=(const AskPanelQt&) = delete;

    void setFrame(const Rect& frame) override;
    Rect frame() const override { return frame_; }
    void makeKeyAndOrderFront() override;
    void orderFront() override;
    bool isVisible() const override;
    bool isKey() const override;
    void setAlpha(double alpha) override;
    double alpha() const override;
    void fadeIn(double seconds) override;
    std::optional<ScreenRect> screenFrame() const override;

    QQuickWindow& windowForTest() const { return *window_; }

private:
    class KeyWatch;

    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<KeyWatch> keyWatch_;
    Rect frame_;
};

}  // namespace korvane::platform
