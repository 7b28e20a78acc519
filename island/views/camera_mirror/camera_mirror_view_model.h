#pragma once

// CameraMirrorViewModel: what the camera mirror's view (CameraMirrorView.qml) shows: the picture
// while live, the outline of the chosen shape with its corner radius, the guides, and in every
// other state the status (a spinner, or a symbol with its message and button as far as they fit
// the status room). It turns the pointer's drags into panel moves (by the pointer's travel on
// the desktop since the drag began), wheel steps into scale factors, and drags of the resize
// edges and corners into resizes; every effect goes to the controller's actions. It follows the service and
// the settings, which outlive it. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "core/observable.h"
#include "tools/camera_mirror/camera_mirror_panel.h"

namespace korvane {

class AppSettings;
class CameraFrameSource;
class CameraMirrorService;

class CameraMirrorViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the camera mirror's panel")

    Q_PROPERTY(bool live READ live NOTIFY changed)
    Q_PROPERTY(bool circular READ circular NOTIFY changed)
    Q_PROPERTY(bool mirrored READ mirrored NOTIFY changed)
    Q_PROPERTY(bool guides READ guides NOTIFY changed)
    Q_PROPERTY(double cornerRadius READ cornerRadius NOTIFY changed)
    Q_PROPERTY(double controlsPadding READ controlsPadding NOTIFY changed)
    Q_PROPERTY(QRectF statusRoom READ statusRoom NOTIFY changed)
    Q_PROPERTY(bool spinner READ spinner NOTIFY changed)
    Q_PROPERTY(QString statusSymbol READ statusSymbol NOTIFY changed)
    Q_PROPERTY(QString statusMessage READ statusMessage NOTIFY changed)
    Q_PROPERTY(QString statusButtonTitle READ statusButtonTitle NOTIFY changed)
    // The round button's symbol for the status action: "arrow.clockwise" to try again,
    // "gearshape.fill" for the settings.
    Q_PROPERTY(QString statusButtonSymbol READ statusButtonSymbol NOTIFY changed)
    // "full", "iconButton" or "symbolOnly".
    Q_PROPERTY(QString statusLayout READ statusLayout NOTIFY changed)
    Q_PROPERTY(QString accessibleValue READ accessibleValue NOTIFY changed)
    Q_PROPERTY(QObject* frames READ frames CONSTANT)
    // True while the options panel is open: the bar stays and its Options button is on.
    Q_PROPERTY(bool optionsOpen READ optionsOpen NOTIFY changed)
    // Whether the bar and the brighter outline follow the pointer, or (in a preview's picture,
    // whose pointer stands still) always or never show.
    Q_PROPERTY(Controls controls READ controls CONSTANT)

public:
    enum class Controls { FollowPointer, Shown, Hidden };
    Q_ENUM(Controls)

    CameraMirrorViewModel(CameraMirrorService& service, AppSettings& settings,
                          CameraMirrorActions actions, QObject* parent = nullptr);
    ~CameraMirrorViewModel() override;

    bool live() const;
    bool circular() const;
    bool mirrored() const;
    // The framing guides are on: the preview draws them over its picture, fading with it.
    bool guides() const;
    double cornerRadius() const;
    double controlsPadding() const;
    QRectF statusRoom() const;
    bool spinner() const;
    QString statusSymbol() const;
    QString statusMessage() const;
    QString statusButtonTitle() const;
    QString statusButtonSymbol() const;
    QString statusLayout() const;
    QString accessibleValue() const;
    QObject* frames() const;
    Controls controls() const { return controls_; }
    void setControlsForPreview(Controls controls) { controls_ = controls; }

    // The view's size, which the outline and the status room follow.
    Q_INVOKABLE void setSize(double width, double height);
    Q_INVOKABLE void close();
    // The Options button or a right click.
    Q_INVOKABLE void toggleOptions();
    bool optionsOpen() const { return optionsOpen_; }
    void setOptionsOpen(bool open);
    // The status button.
    Q_INVOKABLE void performStatusAction();
    // Whether a press that has moved by (dx, dy) points drags the mirror: once it has travelled 2
    // in a straight line (1.5 across and 1.5 down is 2.1, a drag).
    Q_INVOKABLE bool passesDragDistance(double dx, double dy) const;
    // A drag of the mirror, at the pointer's desktop position (pixels, y down).
    Q_INVOKABLE void drag(double globalX, double globalY);
    Q_INVOKABLE void endDrag();
    // A wheel step: the vertical angle delta, or the pixel delta of a precise device (0: none).
    Q_INVOKABLE void wheel(double angleDelta, double pixelDelta);
    Q_INVOKABLE void scaleBy(double factor);
    // The edges and corners that resize the mirror, at a point of the view: whether one is
    // there, and the pointer's shape over it (a Qt::CursorShape; the arrow elsewhere).
    Q_INVOKABLE bool isEdge(double x, double y) const;
    Q_INVOKABLE int edgeCursor(double x, double y) const;
    // A drag of the edge or corner at (x, y) of the view, the pointer then at a desktop position
    // (pixels, y down); its steps at later desktop positions, and its end.
    Q_INVOKABLE void beginResize(double x, double y, double globalX, double globalY);
    Q_INVOKABLE void resize(double globalX, double globalY);
    Q_INVOKABLE void endResize();

signals:
    void changed();

private:
    CameraMirrorEdge edgeAt(double x, double y) const;

    CameraMirrorService& service_;
    AppSettings& settings_;
    CameraMirrorActions actions_;
    CameraFrameSource* frames_;
    Controls controls_ = Controls::FollowPointer;
    bool optionsOpen_ = false;
    double width_ = 0;
    double height_ = 0;
    std::optional<std::pair<QPointF, Point>> dragStart_;
    // The edge being dragged and the desktop position the drag began at.
    std::optional<std::pair<CameraMirrorEdge, QPointF>> resizeStart_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace korvane
