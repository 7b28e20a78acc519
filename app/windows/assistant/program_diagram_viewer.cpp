#include "app/windows/assistant/program_diagram_viewer.h"

#include "assistant/diagrams/mermaid_renderer.h"
#include "assistant/views/diagrams/diagram_viewer_controller.h"
#include "platform/media/mermaid_drawer.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"

namespace korvane::app {

std::unique_ptr<DiagramViewerController> makeProgramDiagramViewer(
    const platform::PlatformPorts& ports, QQmlEngine& engine) {
    return std::make_unique<DiagramViewerController>(
        engine,
        DiagramViewerActionsEnvironment{ports.pasteboard, ports.workspace, ports.paths,
                                        ports.mainQueue},
        DiagramViewerVectors{
            [](const MermaidRequest& request, DiagramViewerVectors::PdfAnswer answer) {
                MermaidRenderer::shared().pdf(request, std::move(answer));
            },
            [&drawer = ports.mermaidDrawer](std::string_view pdf, double scale) {
                return drawer.pngFromPdf(pdf, scale);
            }},
        DiagramViewerDesktop{&ports.screens, &ports.desktopWindows,
                             &AppSettings::shared().hideFromScreenSharing});
}

}  // namespace korvane::app
