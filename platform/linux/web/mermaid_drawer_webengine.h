#pragma once

// MermaidDrawerWebEngine: draws Mermaid diagrams in one hidden Qt WebEngine page, made on the
// first drawing and dropped after a minute without one. The page is a fixed text whose content
// policy allows nothing but inline styles and data or blob images; the bundled mermaid library
// and the bridge script (mermaid/mermaid_page.js) are injected into it as user scripts, since a
// page's HTML is limited to 2 MB. Its first main-frame load is the only navigation it accepts,
// and its off-the-record profile's request interceptor refuses every request but the page's own
// inline content, a second wall, so no diagram reaches the network.
//
// The bridge draws the diagram's SVG onto a canvas for the PNG and leaves it staged at the page's
// top-left corner, where printToPdf (a page of the diagram's size, no margins) makes its PDF;
// results are read back by polling, since a page script's promise cannot be awaited from here.
// Page loads, page calls and PDFs each give up after 10 seconds on the main queue's clock (the
// program's steady clock; a test's own clock in tests, so that a busy machine never ends a wait
// the test did not mean to); a page that timed out or whose render process ended is dropped, and
// the next drawing starts a new one.
//
// Drawings run one at a time, in the order asked. Needs a QGuiApplication made with
// Qt::AA_ShareOpenGLContexts; as root Chromium's sandbox must be disabled by the environment
// (QTWEBENGINE_DISABLE_SANDBOX=1), which the program never sets itself. Main thread only.

#include <cstddef>
#include <memory>
#include <string>

#include "platform/media/mermaid_drawer.h"

namespace korvane {
class Scheduler;
}

namespace korvane::platform {

class MermaidDrawerWebEngine final : public MermaidDrawer {
public:
    // Answers and time limits come on `mainQueue`, which must run on Qt's event loop.
    explicit MermaidDrawerWebEngine(Scheduler& mainQueue);
    ~MermaidDrawerWebEngine() override;
    MermaidDrawerWebEngine(const MermaidDrawerWebEngine&) = delete;
    MermaidDrawerWebEngine& operator=(const MermaidDrawerWebEngine&) = delete;

    void draw(MermaidDrawing drawing, Done done) override;
    std::string scriptFingerprint() const override;
    std::optional<std::string> pngFromPdf(std::string_view pdf, double scale) override;

    // Requests the interceptor refused so far, over every page.
    std::size_t refusedRequestsForTest() const;
    // Navigations the page refused so far, over every page.
    std::size_t refusedNavigationsForTest() const;
    // Requests the page's content policy turned away, as its replies counted them.
    std::size_t blockedByPageForTest() const;
    // Pages started so far.
    std::size_t pagesStartedForTest() const;
    // The current page's render process; 0 while there is none.
    long long renderProcessForTest() const;
    // Runs `script` in the current page, as a diagram's own script would (none runs without one).
    void runInPageForTest(const std::string& script);

private:
    class Engine;
    std::unique_ptr<Engine> engine_;
};

}  // namespace korvane::platform
