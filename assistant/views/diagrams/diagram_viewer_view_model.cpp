#include "assistant/views/diagrams/diagram_viewer_view_model.h"

#include "assistant/diagrams/diagram_viewer_layout.h"
#include "assistant/views/diagrams/diagram_viewer_actions.h"
#include "assistant/views/diagrams/diagram_viewer_controller.h"
#include "assistant/views/diagrams/diagram_viewer_model.h"
#include "assistant/views/pictures/image_zoom_model.h"

namespace korvane {

DiagramViewerViewModel::DiagramViewerViewModel(Sources sources, const DiagramViewerCanvas& framed,
                                               QColor background, bool dark)
    : sources_(std::move(sources)),
      canvas_(framed.canvas.width, framed.canvas.height),
      picture_(framed.picture.x, framed.picture.y, framed.picture.width, framed.picture.height),
      background_(background),
      dark_(dark) {
    if (sources_.actions)
        copiedShown_ = sources_.actions->copied.subscribe([this](bool) { emit copiedChanged(); });
    imageShown_ = sources_.model->image.subscribe([this](const auto&) { emit imageChanged(); });
}

DiagramViewerViewModel::~DiagramViewerViewModel() = default;

bool DiagramViewerViewModel::copied() const {
    return sources_.actions && sources_.actions->copied.get();
}

std::shared_ptr<const DiagramViewerImage> DiagramViewerViewModel::image() const {
    return sources_.model->image.get();
}

void DiagramViewerViewModel::copy() {
    if (sources_.actions)
        sources_.actions->copy(
            DiagramViewerController::pngToCopy(*sources_.model, sources_.vectors));
}

void DiagramViewerViewModel::open() {
    if (sources_.actions)
        sources_.actions->open(sources_.model->picture().png, sources_.model->pdf());
}

void DiagramViewerViewModel::close() {
    if (sources_.close)
        sources_.close();
}

}  // namespace korvane

#include "moc_diagram_viewer_view_model.cpp"
