#include "app/previews/island/drag/island_drag_views.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

#include "app/previews/island/island_view_pictures.h"
#include "island/views/drag/island_drag_offer.h"
#include "island/views/drag/island_drag_pictures.h"

namespace korvane::app {
namespace {

// A made-up screenshot: a window with a title bar and a few lines over a coloured desktop.
QImage screenshotPicture(QColor desktop, QColor window) {
    QImage image(320, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 320, 200);
    sky.setColorAt(0, desktop);
    sky.setColorAt(1, desktop.darker(160));
    painter.fillRect(image.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(window);
    painter.drawRoundedRect(QRectF(40, 30, 240, 140), 8, 8);
    painter.setBrush(window.darker(115));
    painter.drawRect(QRectF(40, 30, 240, 18));
    painter.setBrush(QColor(0, 0, 0, 60));
    for (int line = 0; line < 5; ++line)
        painter.drawRect(QRectF(56, 62 + line * 18, line % 2 ? 150 : 200, 8));
    return image;
}

// The pictures a drag shows: one screenshot, and three clips as a pile, with where the pointer
// holds each. They are written to a folder of the preview's own, whose files an Image loads at
// once (a picture is taken before anything loads in the background).
class DragPicturesPreview : public IslandDragPictures {
public:
    DragPicturesPreview() {
        const QImage shot = screenshotPicture(QColor(0x3d, 0x7e, 0xd8), QColor(0xf2, 0xf2, 0xf7));
        screenshot_ = saved(shot, "screenshot");
        const QPointF pointer(80, 60);
        const auto one = islandDragPicture(
            {IslandDragOffer::draggingItem({}, shot, shot, {160, 120}, pointer)}, pointer);
        single_ = saved(one.image, "single");
        singleHotSpot_ = one.hotSpot;
        QList<IslandDraggingItem> clips;
        for (QColor desktop :
             {QColor(0xd8, 0x5a, 0x3d), QColor(0x4c, 0xa8, 0x6b), QColor(0x8e, 0x5c, 0xd6)}) {
            const QImage clip = screenshotPicture(desktop, QColor(0xf2, 0xf2, 0xf7));
            clips.append(IslandDragOffer::draggingItem({}, clip, clip, {160, 120}, pointer));
        }
        const auto piled = islandDragPicture(clips, pointer);
        pile_ = saved(piled.image, "pile");
        pileHotSpot_ = piled.hotSpot;
    }

private:
    QUrl saved(const QImage& image, const char* name) {
        const QString path = folder_.filePath(QLatin1String(name) + QStringLiteral(".png"));
        image.save(path, "PNG");
        return QUrl::fromLocalFile(path);
    }

    QTemporaryDir folder_;
};

}  // namespace

void registerIslandDragViews(ViewRegistry& registry) {
    addIslandView(registry, {"IslandDragSource",
                             islandViewSource("IslandDragSourcePreview.qml"),
                             [](const platform::PlatformPorts&) -> std::unique_ptr<QObject> {
                                 return std::make_unique<DragPicturesPreview>();
                             },
                             {}});
}

}  // namespace korvane::app
