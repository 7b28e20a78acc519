#include "assistant/views/diagram_viewer_controller.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QString>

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
    window_.open(QImage::fromData(QByteArray::fromRawData(
                     picture.png.data(), static_cast<qsizetype>(picture.png.size()))),
                 QSizeF(picture.size.width, picture.size.height),
                 QString::fromStdString(localized("DiagramViewerController", "Diagram")),
                 background(request.appearance));
}

}  // namespace korvane
