#pragma once

// ScreenshotPinWindowQt: a pinned screenshot's panel on the desktop: a frameless, see-through
// tool window above the ordinary ones (Qt::Tool | Qt::FramelessWindowHint |
// Qt::WindowStaysOnTopHint), kept to the picture's proportions, showing ScreenshotPin.qml. It is
// moved by dragging, zoomed by the wheel or a pinch about its centre
// (ScreenshotPinController::zoomed, up to the visible width of its screen), closed by Escape and
// Ctrl+W, and copies on Ctrl+C. When it closes it runs its `closed` action once; deleting it hides
// it at once and deletes it after the event being handled. Main thread.
//
// ScreenshotPinModel is the view model of ScreenshotPin.qml: the picture, the hover, copied and
// see-through states with the texts and symbols of the toolbar that follow them, and the pin's
// actions.

#include <qqmlintegration.h>

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QString>
#include <functional>
#include <optional>

#include "capture/screenshots/shelf/screenshot_pin_controller.h"
#include "ui/pictures/picture.h"

class QQmlEngine;
class QQuickWindow;

namespace korvane {

class ScreenshotPinModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++ for a pin")
    Q_PROPERTY(korvane::Picture picture READ picture CONSTANT)
    Q_PROPERTY(bool hovered READ hovered WRITE setHovered NOTIFY changed)
    Q_PROPERTY(bool faded READ faded NOTIFY changed)
    Q_PROPERTY(bool copied READ copied NOTIFY changed)
    Q_PROPERTY(double pictureOpacity READ pictureOpacity NOTIFY changed)
    Q_PROPERTY(QString fadeTitle READ fadeTitle NOTIFY changed)
    Q_PROPERTY(QString fadeSymbol READ fadeSymbol NOTIFY changed)
    Q_PROPERTY(QString copySymbol READ copySymbol NOTIFY changed)

public:
    // `move` moves the panel's top-left corner to a point of the desktop; `origin` tells where it
    // is now.
    ScreenshotPinModel(QImage picture, ScreenshotPinActions actions, std::function<void()> close,
                       std::function<QPointF()> origin, std::function<void(QPointF)> move);

    Picture picture() const { return picture_; }
    bool hovered() const { return hovered_; }
    bool faded() const { return faded_; }
    bool copied() const { return copied_; }
    double pictureOpacity() const { return faded_ ? ScreenshotPinController::kFadedOpacity : 1; }
    QString fadeTitle() const;
    QString fadeSymbol() const;
    QString copySymbol() const;

    // Leaving the pin turns the copy button's check mark back.
    void setHovered(bool hovered);
    // The toolbar's copy: copies and shows the check mark.
    Q_INVOKABLE void copyFromToolbar();
    // Ctrl+C and the context menu: copies only.
    Q_INVOKABLE void copy();
    Q_INVOKABLE void markup();
    Q_INVOKABLE void close();
    Q_INVOKABLE void toggleFaded();
    // A drag's pointer at a point of the desktop; the first one of a drag starts it.
    Q_INVOKABLE void dragTo(QPointF global);
    Q_INVOKABLE void endDrag();

signals:
    void changed();

private:
    QImage picture_;
    ScreenshotPinActions actions_;
    std::function<void()> close_;
    std::function<QPointF()> origin_;
    std::function<void(QPointF)> move_;
    bool hovered_ = false;
    bool faded_ = false;
    bool copied_ = false;
    // The pointer and the panel's origin when the drag began.
    std::optional<std::pair<QPointF, QPointF>> dragStart_;
};

class ScreenshotPinWindowQt final : public ScreenshotPinWindow {
public:
    // None when `picture` makes no image. `engine` outlives the window.
    static std::unique_ptr<ScreenshotPinWindowQt> make(QQmlEngine& engine,
                                                       const std::string& picture, Size pointSize,
                                                       const ScreenshotPinPlacement& placement,
                                                       ScreenshotPinActions actions);
    ~ScreenshotPinWindowQt() override;

    void show() override;
    void close() override;

    QQuickWindow* window() const;
    ScreenshotPinModel* model() const { return model_; }
    // Zooms the panel by a factor about its centre; nothing beyond the limits.
    void zoom(double factor);

private:
    class Window;
    ScreenshotPinWindowQt(QQmlEngine& engine, QImage image, const ScreenshotPinPlacement& placement,
                          ScreenshotPinActions actions);

    Window* window_;
    ScreenshotPinModel* model_ = nullptr;
};

}  // namespace korvane
