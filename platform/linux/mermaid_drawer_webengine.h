#pragma once

// MermaidDrawerWebEngine: draws Mermaid diagrams in one hidden Qt WebEngine page, made on the
// first drawing. The page runs the bundled mermaid library (injected as a script, since a page's
// HTML is limited to 2 MB) with its strict security level, in an off-the-record profile whose
// request interceptor refuses every request but the page's own inline content, so no diagram
// reaches the network. The page draws the diagram's SVG onto a canvas and hands back a PNG; the
// result is read back by polling, since a page script cannot be awaited from outside.
//
// Drawings run one at a time, in the order asked. Needs a QGuiApplication made with
// Qt::AA_ShareOpenGLContexts; as root Chromium's sandbox must be disabled by the environment
// (QTWEBENGINE_DISABLE_SANDBOX=1), which the program never sets itself. Main thread only.

#include <cstddef>
#include <memory>

#include "platform/mermaid_drawer.h"

namespace korvane {
class Executor;
}

namespace korvane::platform {

class MermaidDrawerWebEngine final : public MermaidDrawer {
public:
    explicit MermaidDrawerWebEngine(Executor& mainQueue);
    ~MermaidDrawerWebEngine() override;
    MermaidDrawerWebEngine(const MermaidDrawerWebEngine&) = delete;
    MermaidDrawerWebEngine& operator=(const MermaidDrawerWebEngine&) = delete;

    void draw(MermaidDrawing drawing, Done done) override;

    // Requests the interceptor refused so far.
    std::size_t refusedRequestsForTest() const;

private:
    class Page;
    Executor& mainQueue_;
    std::unique_ptr<Page> page_;
};

}  // namespace korvane::platform
