#pragma once

// MarkupCanvasItem: the markup canvas in Qt Quick. It draws the screenshot fitted into the item
// with a soft shadow, the session's markup over it, the crop overlay and the selection marks as
// its model's controller reports them, and feeds the controller the pointer and the keys (Ctrl as
// Command, Super as Control, Alt as Option). Keys the canvas does not use, and scrolling, go on
// to the window. Main thread.

#include <qqmlintegration.h>

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QTransform>
#include <unordered_map>

#include "capture/views/markup_canvas_model.h"

namespace korvane {

class MarkupCanvasItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(korvane::MarkupCanvasModel* model READ model WRITE setModel NOTIFY modelChanged)
    // The selection's handles and dashes.
    Q_PROPERTY(QColor accentColor READ accentColor WRITE setAccentColor NOTIFY accentColorChanged)

public:
    explicit MarkupCanvasItem(QQuickItem* parent = nullptr);

    MarkupCanvasModel* model() const { return model_; }
    void setModel(MarkupCanvasModel* model);
    QColor accentColor() const { return accentColor_; }
    void setAccentColor(const QColor& color);

    void paint(QPainter* painter) override;

signals:
    void modelChanged();
    void accentColorChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void paintFrameShadow(QPainter& painter, const Rect& imageRect);
    void paintItems(QPainter& painter, const MarkupCanvasController& canvas);
    void paintPicture(QPainter& painter, const MarkupCanvasController& canvas);
    void paintCropOverlay(QPainter& painter, const MarkupCropOverlay& overlay);
    void paintSelection(QPainter& painter, const MarkupSelectionMarks& marks);
    void updateCursor(QPointF position);

    QPointer<MarkupCanvasModel> model_;
    QColor accentColor_{0x0a, 0x64, 0xd8};
    QMetaObject::Connection modelConnection_;
    // The picture scaled to the view once per display scale, so that a frame does not scale it.
    QImage scaledPicture_;
    double scaledPictureScale_ = 0;
    // Each item drawn with its shadow into a picture of its own, kept while the item and the
    // view's transform stay the same: during a drag only the dragged item is drawn again.
    struct ItemSprite {
        MarkupItem item;
        QTransform transform;
        QImage image;
        QPointF origin;
        bool used = false;
    };
    std::unordered_map<Uuid, ItemSprite> sprites_;
    // The picture's shadow, drawn once per place of the picture in the view.
    QImage frameShadow_;
    Rect frameShadowRect_{};
};

}  // namespace korvane
