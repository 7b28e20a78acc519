#include "app/previews/assistant/screenshot_viewer_views.h"

#include <QImage>
#include <QPainter>

#include "app/view_registry/preview_picture.h"
#include "assistant/views/pictures/image_zoom_model.h"
#include "assistant/views/pictures/screenshot_viewer_view_model.h"
#include "capture/screenshots/assistant/image_zoom_controller.h"
#include "capture/screenshots/assistant/screenshot_viewer_actions.h"
#include "core/logger.h"
#include "platform/platform_ports.h"

namespace korvane::app {
namespace {

// A capture of a window at two pixels a point: a gradient with a title bar and a few panes.
QImage previewCapture(QSize pixels) {
    const ScreenshotThumbnail gradient =
        previewPicture(QColor(0x3a, 0x7b, 0xd5), QColor(0x8e, 0x5c, 0xd9), pixels);
    QImage image = QImage::fromData(QByteArray::fromStdString(gradient.png));
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, pixels.width(), 56), QColor(0xf2, 0xf2, 0xf4));
    for (int pane = 0; pane < 3; ++pane) {
        painter.fillRect(QRect(60 + pane * 400, 120, 340, 560), QColor(255, 255, 255, 210));
        painter.fillRect(QRect(90 + pane * 400, 160, 280, 24), QColor(0x33, 0x33, 0x38));
        painter.fillRect(QRect(90 + pane * 400, 210, 200, 16), QColor(0x88, 0x88, 0x90));
    }
    return image;
}

struct ScreenshotViewerPreview {
    const char* name;
    int zoomSteps;
};

std::unique_ptr<QObject> screenshotViewerPreview(const platform::PlatformPorts& ports,
                                                 const ScreenshotViewerPreview& preview) {
    const QSize pixels(1280, 800);
    AssistantScreenshot screenshot{
        .id = Uuid::random(), .pixelSize = {pixels.width(), pixels.height()}, .captureScale = 2};
    auto zoom = std::make_shared<ImageZoomController>(1);
    auto actions = std::make_shared<ScreenshotViewerActions>(
        ScreenshotViewerActionsEnvironment{ports.pasteboard, ports.fileChooser, ports.pictureCodec,
                                           ports.mainQueue, ports.mainQueue},
        screenshot);
    // Fitted to the preview's window first, as the view does when it is laid out.
    zoom->setSizes({640, 400}, {560, 360});
    for (int step = 0; step < preview.zoomSteps; ++step)
        zoom->zoomIn();
    auto view = std::make_unique<ScreenshotViewerViewModel>(
        screenshot, previewCapture(pixels), QSizeF(640, 400),
        std::make_shared<ImageZoomModel>(zoom), *actions);
    // The actions live as long as the view model.
    QObject::connect(view.get(), &QObject::destroyed, [actions] {});
    return view;
}

}  // namespace

void registerScreenshotViewerViews(ViewRegistry& registry) {
    static const ScreenshotViewerPreview previews[] = {
        {"ScreenshotViewer", 0},
        {"ScreenshotViewerZoomed", 3},
    };
    for (const ScreenshotViewerPreview& preview : previews) {
        auto added = registry.add(
            {preview.name,
             QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Assistant/ScreenshotViewerView.qml")),
             [&preview](const platform::PlatformPorts& ports) {
                 return screenshotViewerPreview(ports, preview);
             },
             {560, 360}});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace korvane::app
