#pragma once

// DiagramViewerModel: what the diagram viewer shows: the request and its rendered picture, the
// picture on screen (`image`, the PNG at first) and the diagram's PDF once it has arrived. The
// PDF replaces the picture only when it makes an image; otherwise the PNG stays. Main thread.

#include <memory>
#include <optional>
#include <string>

#include "assistant/diagrams/mermaid_request.h"
#include "core/observable.h"

namespace korvane {

class DiagramViewerImage;

class DiagramViewerModel {
public:
    DiagramViewerModel(MermaidRequest request, MermaidPicture picture);

    const MermaidRequest& request() const { return request_; }
    const MermaidPicture& picture() const { return picture_; }
    // None until a PDF that makes an image has arrived.
    const std::optional<std::string>& pdf() const { return pdf_; }

    // The picture shown; none only when the PNG does not decode and no PDF came.
    Observable<std::shared_ptr<const DiagramViewerImage>> image;

    // Takes the diagram's PDF: stored and shown when it makes an image; false (and nothing
    // changes) otherwise.
    bool upgrade(const std::string& pdf);

private:
    MermaidRequest request_;
    MermaidPicture picture_;
    std::optional<std::string> pdf_;
};

}  // namespace korvane
