#pragma once

// MermaidDrawerModule: the program's diagram drawer. The WebEngine drawer
// (mermaid_drawer_webengine.h) lives in a shared module of its own beside the program, since
// WebEngine maps tens of megabytes and starts a GL context as soon as it is loaded; this drawer
// loads the module when the first diagram is drawn, and passes every drawing on to it. WebEngine
// needs Qt's global shared GL context, which Qt makes at start only when asked before the
// application exists: it is made here, just before the module loads.
//
// The module is looked for in the program's folder, then in the folder the build put it in.
// When it cannot be loaded, each drawing fails with the reason. Main thread only.

#include <memory>
#include <string>

#include "platform/media/mermaid_drawer.h"

namespace korvane {
class Scheduler;
}

namespace korvane::platform {

class MermaidDrawerModule final : public MermaidDrawer {
public:
    explicit MermaidDrawerModule(Scheduler& mainQueue);
    ~MermaidDrawerModule() override;
    MermaidDrawerModule(const MermaidDrawerModule&) = delete;
    MermaidDrawerModule& operator=(const MermaidDrawerModule&) = delete;

    void draw(MermaidDrawing drawing, Done done) override;
    // The fingerprint the build computed over the scripts the module carries; loads nothing.
    std::string scriptFingerprint() const override;
    std::optional<std::string> pngFromPdf(std::string_view pdf, double scale) override;

private:
    // Loads the module and makes its drawer, once; the failure's text when it could not.
    std::string load();

    Scheduler& mainQueue_;
    std::unique_ptr<MermaidDrawer> drawer_;
    std::string failure_;
    bool tried_ = false;
};

}  // namespace korvane::platform
