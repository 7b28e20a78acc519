#pragma once

// ScreenRecordingFramePanelQt: the recording frame's window on the desktop: a transparent Qt
// Quick window the size of a display, made like the island's panel (platform::IslandPanelWindowQt:
// out of the window manager's hands, above other windows, never focused, on every workspace)
// with an empty input region, so that every click goes to the windows below. It paints the
// dashed red border just outside the recorded area and the countdown's seconds in a dark circle,
// the digits sliding as the number changes. Where no compositor blends translucency the window
// is clipped to the border's dashes and the circle (X Shape, set as each drawing is given, before
// the window repaints); with nothing to draw it shows nothing. X11 cannot keep it out of other
// programs' screen captures. Displays are numbered by their place in the desktop's list, as
// recording targets are. The window goes when the application's event loop ends, since the panel
// may outlive the application (the program keeps it until exit). Main thread.

#include <QImage>
#include <QMetaObject>
#include <memory>

#include "capture/recording/frame/screen_recording_frame_panel.h"

class QQuickWindow;

namespace korvane::platform {
class IslandPanelWindowQt;
class Screens;
}  // namespace korvane::platform

namespace korvane::app {

class ScreenRecordingFramePanelQt final : public ScreenRecordingFramePanel {
public:
    // `screens` outlives the panel.
    explicit ScreenRecordingFramePanelQt(platform::Screens& screens);
    ~ScreenRecordingFramePanelQt() override;
    ScreenRecordingFramePanelQt(const ScreenRecordingFramePanelQt&) = delete;
    ScreenRecordingFramePanelQt& operator=(const ScreenRecordingFramePanelQt&) = delete;

    std::vector<Rect> displays() override;
    std::optional<Point> pointerLocation() override;
    void show(const Rect& display, const ScreenRecordingFrameContent& content) override;
    void draw(const ScreenRecordingFrameContent& content) override;
    void hide() override;
    std::optional<std::uint32_t> windowNumber() const override;

    // The window, once made; null before.
    platform::IslandPanelWindowQt* windowForTest() const { return window_.get(); }

    // What the window over a display of `size` draws for `content`, on a transparent picture.
    static QImage picture(QSize size, const ScreenRecordingFrameContent& content);

private:
    class FrameItem;

    // Destroys the window while the application is still there.
    void dropWindow();

    platform::Screens& screens_;
    QMetaObject::Connection quitting_;
    std::unique_ptr<platform::IslandPanelWindowQt> window_;
    QQuickWindow* quickWindow_ = nullptr;  // the window's, once made
    FrameItem* item_ = nullptr;            // owned by the window's content item
};

}  // namespace korvane::app
