#pragma once

// WindowDrawnOutline: keeps on a small translucent window that a view makes itself (a tooltip's)
// the outline of what it draws there, a rounded rectangle `rect` (the window's points) with
// corners of `radius`, as the desktop's clipping reads it (platform/windows/window_drawn_shape.h).
// The program hands, once at its start, what attaches the desktop's clipping to such a window
// (useDesktopClip); the outline attaches it to each window it is given. Without it (the tests,
// the views' pictures) the outline is only kept on the window. Declared in the window:
//     Window { id: tipWindow; WindowDrawnOutline { window: tipWindow; rect: ...; radius: 5 } }
// Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QRegion>
#include <QWindow>
#include <functional>

namespace korvane {

class WindowDrawnOutline : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QWindow* window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(QRectF rect READ rect WRITE setRect NOTIFY rectChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    // Attaches the desktop's clipping to a window; it lives as long as the window.
    using DesktopClip = std::function<void(QWindow&)>;
    static void useDesktopClip(DesktopClip clip);

    explicit WindowDrawnOutline(QObject* parent = nullptr);

    QWindow* window() const { return window_; }
    void setWindow(QWindow* window);
    QRectF rect() const { return rect_; }
    void setRect(const QRectF& rect);
    qreal radius() const { return radius_; }
    void setRadius(qreal radius);

    // The rounded rectangle `rect` with corners of `radius`, in pixels of `scale` to the point.
    static QRegion outline(const QRectF& rect, qreal radius, qreal scale);

signals:
    void windowChanged();
    void rectChanged();
    void radiusChanged();

private:
    void publish();

    QPointer<QWindow> window_;
    QRectF rect_;
    qreal radius_ = 0;
};

}  // namespace korvane
