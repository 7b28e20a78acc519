#pragma once

// ImageZoomShortcuts: a picture viewer's zoom keys, watched on its window: Ctrl++ and Ctrl+= zoom
// in (plus is Shift+= on most layouts), Ctrl+- zooms out, Ctrl+0 shows the actual size and Ctrl+9
// fits. The keys a viewer's window closes by (Escape, Ctrl+W) are PictureViewerWindow's. Main
// thread.

#include <QObject>
#include <memory>

class QKeyEvent;

namespace korvane {

class ImageZoomController;

class ImageZoomShortcuts final : public QObject {
public:
    ImageZoomShortcuts(std::shared_ptr<ImageZoomController> zoom, QObject* parent);

    // Carries out `key` on `zoom` when it is one of the zoom keys; false for any other key.
    static bool apply(const QKeyEvent& key, ImageZoomController& zoom);
    // Whether `key` is Ctrl with `code` and no other modifier but the keypad's.
    static bool isCtrl(const QKeyEvent& key, int code);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::shared_ptr<ImageZoomController> zoom_;
};

}  // namespace korvane
