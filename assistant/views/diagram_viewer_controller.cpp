#include "assistant/views/diagram_viewer_controller.h"

#include <QByteArray>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSizeF>
#include <QString>

#include "assistant/diagram_viewer_layout.h"
#include "core/localized.h"

namespace korvane {
namespace {

// The fills of a diagram card, so that the picture's transparent parts look as they do there.
QColor background(MermaidAppearance appearance) {
    return appearance == MermaidAppearance::dark ? QColor(22, 22, 24) : QColor(Qt::white);
}

}  // namespace

DiagramViewerController& DiagramViewerController::shared() {
    static auto* const controller = new DiagramViewerController();
    return *controller;
}

DiagramViewerController::DiagramViewerController() = default;

DiagramViewerController::~DiagramViewerController() = default;

std::optional<MermaidRequest> DiagramViewerController::shownRequest() const {
    return window_.window() ? shown_ : std::nullopt;
}

void DiagramViewerController::show(const MermaidRequest& request, const MermaidPicture& picture) {
    if (shownRequest() == request) {
        window_.bringToFront();
        return;
    }
    shown_ = request;
    const DiagramViewerCanvas framed =
        diagramViewerCanvas({picture.size.width, picture.size.height});
    const QScreen* screen = QGuiApplication::primaryScreen();
    std::optional<Size> visible;
    if (screen) {
        const QRect area = screen->availableGeometry();
        visible = Size{double(area.width()), double(area.height())};
    }
    const Size content = diagramViewerContentSize(framed.canvas, visible);
    window_.openPlaced(
        QImage::fromData(QByteArray::fromRawData(picture.png.data(),
                                                 static_cast<qsizetype>(picture.png.size()))),
        QSize(static_cast<int>(content.width + 0.5), static_cast<int>(content.height + 0.5)),
        [framed](QSizeF window) {
            const Rect placed =
                diagramViewerFittedPicture(framed, {window.width(), window.height()});
            return QRectF(placed.x, placed.y, placed.width, placed.height);
        },
        QString::fromStdString(localized("DiagramViewerController", "Diagram")),
        background(request.appearance));
}

}  // namespace korvane
