#include "assistant/views/screenshot_viewer_controller.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <algorithm>

#include "assistant/views/picture_thumbnail_item.h"
#include "capture/screenshots/assistant_screenshot.h"

namespace korvane {
namespace {

QImage decoded(const std::string& bytes) {
    return QImage::fromData(
        QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

constexpr QSize kNoScreen{1280, 800};

}  // namespace

ScreenshotViewerController& ScreenshotViewerController::shared() {
    static auto* const controller = new ScreenshotViewerController();
    return *controller;
}

ScreenshotViewerController::ScreenshotViewerController(QObject* parent) : QObject(parent) {}

ScreenshotViewerController::~ScreenshotViewerController() = default;

QImage ScreenshotViewerController::fullPicture(const AssistantScreenshot& screenshot) {
    QImage image = decoded(screenshot.archiveData);
    return image.isNull() ? decoded(screenshot.thumbnail.png) : image;
}

QSize ScreenshotViewerController::windowSize(QSize pixels, double scale, QSize available) {
    if (pixels.isEmpty() || available.isEmpty())
        return available.isEmpty() ? kNoScreen : available;
    const double points = scale > 0 ? scale : 1;
    const double width = pixels.width() / points;
    const double height = pixels.height() / points;
    const double fit = std::min({1.0, available.width() / width, available.height() / height});
    return {std::max(1, static_cast<int>(width * fit)),
            std::max(1, static_cast<int>(height * fit))};
}

void ScreenshotViewerController::show(const AssistantScreenshot& screenshot) {
    if (window_ && shownID_ == screenshot.id) {
        window_->raise();
        window_->requestActivate();
        return;
    }
    close();
    const QImage picture = fullPicture(screenshot);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = windowSize(picture.size(), screenshot.captureScale,
                                  screen ? screen->availableGeometry().size() : kNoScreen);

    window_ = std::make_unique<QQuickWindow>();
    window_->setTitle(QString::fromStdString(AssistantScreenshot::label(screenshot.source)));
    window_->setColor(Qt::black);
    auto* item = new PictureThumbnailItem(window_->contentItem());
    item->setImage(picture);
    item->setSize(size);
    QObject::connect(window_.get(), &QWindow::widthChanged, item,
                     [item](int width) { item->setWidth(width); });
    QObject::connect(window_.get(), &QWindow::heightChanged, item,
                     [item](int height) { item->setHeight(height); });
    window_->resize(size);
    if (screen)
        window_->setPosition(screen->availableGeometry().center() -
                             QPoint(size.width() / 2, size.height() / 2));
    shownID_ = screenshot.id;
    window_->show();
    window_->raise();
    window_->requestActivate();
}

void ScreenshotViewerController::close() {
    if (window_)
        window_->close();
    window_.reset();
    shownID_.reset();
}

}  // namespace korvane
