#include "assistant/views/diagrams/diagram_viewer_model.h"

#include "assistant/views/diagrams/diagram_viewer_image.h"

namespace korvane {

DiagramViewerModel::DiagramViewerModel(MermaidRequest request, MermaidPicture picture)
    : image(DiagramViewerImage::fromPng(picture.png)),
      request_(std::move(request)),
      picture_(std::move(picture)) {}

bool DiagramViewerModel::upgrade(const std::string& pdf) {
    std::shared_ptr<const DiagramViewerImage> vector = DiagramViewerImage::fromPdf(pdf);
    if (!vector)
        return false;
    pdf_ = pdf;
    image.set(std::move(vector));
    return true;
}

}  // namespace korvane
