#pragma once

// CameraPreviewItem: the camera mirror's picture. It fills its outline (a rounded rectangle, or a
// circle) with black and, while `showsPicture`, with the newest camera frame scaled to fill and
// cropped (never letterboxed), flipped left to right while `mirrored`, the rule-of-thirds guides
// over it while `guides` (both at `pictureOpacity`, so that the guides fade with the picture), and
// a thin white outline. Painted, so it draws the same under the
// software renderer; the pointer counts as inside only within the outline. A new frame in the
// feed schedules a repaint on the main thread (one at a time: a slow screen drops frames). Main
// thread.

#include <QtQml/qqmlregistration.h>

#include <QQuickPaintedItem>
#include <atomic>
#include <memory>

namespace korvane {

namespace platform {
class CameraFrameFeed;
}

class CameraPreviewItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(CameraPreview)

    Q_PROPERTY(bool circular READ circular WRITE setCircular NOTIFY lookChanged)
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY lookChanged)
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY lookChanged)
    Q_PROPERTY(bool guides READ guides WRITE setGuides NOTIFY lookChanged)
    Q_PROPERTY(double pictureOpacity READ pictureOpacity WRITE setPictureOpacity NOTIFY lookChanged)
    Q_PROPERTY(double outlineOpacity READ outlineOpacity WRITE setOutlineOpacity NOTIFY lookChanged)
    // The feed's holder; set by the view from its view model.
    Q_PROPERTY(QObject* source READ source WRITE setSource NOTIFY sourceChanged)

public:
    explicit CameraPreviewItem(QQuickItem* parent = nullptr);
    ~CameraPreviewItem() override;

    bool circular() const { return circular_; }
    void setCircular(bool value);
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double value);
    bool mirrored() const { return mirrored_; }
    void setMirrored(bool value);
    bool guides() const { return guides_; }
    void setGuides(bool value);
    double pictureOpacity() const { return pictureOpacity_; }
    void setPictureOpacity(double value);
    double outlineOpacity() const { return outlineOpacity_; }
    void setOutlineOpacity(double value);
    QObject* source() const { return source_; }
    void setSource(QObject* source);

    void paint(QPainter* painter) override;
    bool contains(const QPointF& point) const override;

    // Frames painted since the item was made.
    int paintedFramesForTest() const { return paintedFrames_; }

signals:
    void lookChanged();
    void sourceChanged();

private:
    void listen(platform::CameraFrameFeed* feed);
    void changeLook(bool changed);

    bool circular_ = false;
    double cornerRadius_ = 0;
    bool mirrored_ = true;
    bool guides_ = false;
    double pictureOpacity_ = 0;
    double outlineOpacity_ = 0.12;
    QObject* source_ = nullptr;
    platform::CameraFrameFeed* feed_ = nullptr;
    int listener_ = 0;
    // Set while a repaint for a new frame waits on the main thread.
    std::shared_ptr<std::atomic<bool>> repaintPending_ = std::make_shared<std::atomic<bool>>(false);
    int paintedFrames_ = 0;
};

// Hands a frame feed to the preview: the view model owns one and the view passes it on.
class CameraFrameSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the camera mirror's view model")

public:
    explicit CameraFrameSource(platform::CameraFrameFeed& feed, QObject* parent = nullptr)
        : QObject(parent), feed_(feed) {}
    platform::CameraFrameFeed& feed() const { return feed_; }

private:
    platform::CameraFrameFeed& feed_;
};

}  // namespace korvane
