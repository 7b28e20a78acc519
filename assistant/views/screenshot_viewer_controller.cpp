#include "assistant/views/screenshot_viewer_controller.h"

#include <QByteArray>
#include <QColor>
#include <QSizeF>
#include <QString>

#include "capture/screenshots/assistant_screenshot.h"

namespace korvane {
namespace {

QImage decoded(const std::string& bytes) {
    return QImage::fromData(
        QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// The size in points of a picture of `pixels` captured at `scale` pixels per point.
QSizeF pointSize(QSize pixels, double scale) {
    return QSizeF(pixels) / (scale > 0 ? scale : 1);
}

}  // namespace

ScreenshotViewerController& ScreenshotViewerController::shared() {
    static auto* const controller = new ScreenshotViewerController();
    return *controller;
}

ScreenshotViewerController::ScreenshotViewerController(QObject* parent) : QObject(parent) {}

ScreenshotViewerController::~ScreenshotViewerController() = default;

std::optional<Uuid> ScreenshotViewerController::shownID() const {
    return window_.window() ? shownID_ : std::nullopt;
}

QImage ScreenshotViewerController::fullPicture(const AssistantScreenshot& screenshot) {
    QImage image = decoded(screenshot.archiveData);
    return image.isNull() ? decoded(screenshot.thumbnail.png) : image;
}

QSize ScreenshotViewerController::windowSize(QSize pixels, double scale, QSize available) {
    return PictureViewerWindow::sizeFor(pointSize(pixels, scale), available);
}

void ScreenshotViewerController::show(const AssistantScreenshot& screenshot) {
    if (shownID() == screenshot.id) {
        window_.bringToFront();
        return;
    }
    const QImage picture = fullPicture(screenshot);
    shownID_ = screenshot.id;
    window_.open(picture, pointSize(picture.size(), screenshot.captureScale),
                 QString::fromStdString(AssistantScreenshot::label(screenshot.source)), Qt::black);
}

void ScreenshotViewerController::close() {
    window_.close();
    shownID_.reset();
}

}  // namespace korvane
