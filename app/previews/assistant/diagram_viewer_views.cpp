#include "app/previews/assistant/diagram_viewer_views.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "assistant/diagrams/diagram_viewer_layout.h"
#include "assistant/views/diagrams/diagram_viewer_actions.h"
#include "assistant/views/diagrams/diagram_viewer_model.h"
#include "assistant/views/diagrams/diagram_viewer_view_model.h"
#include "assistant/views/pictures/image_zoom_model.h"
#include "capture/screenshots/assistant/image_zoom_controller.h"
#include "core/logger.h"
#include "platform/platform_ports.h"

namespace korvane::app {
namespace {

// A small flowchart as the renderer draws one, at twice its point size: three boxes joined by
// arrows, in the appearance's colours.
MermaidPicture previewFlowchart(MermaidAppearance appearance) {
    const QSizeF points(420, 120);
    QImage image((points * 2).toSize(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(2, 2);
    const bool dark = appearance == MermaidAppearance::dark;
    const QColor fill = dark ? QColor(0x2c, 0x3e, 0x5c) : QColor(0xec, 0xec, 0xff);
    const QColor edge = dark ? QColor(0x8f, 0xa8, 0xd8) : QColor(0x93, 0x70, 0xdb);
    const QColor text = dark ? QColor(0xf0, 0xf0, 0xf0) : QColor(0x33, 0x33, 0x33);
    const char* labels[] = {"Question", "Assistant", "Answer"};
    QFont font = painter.font();
    font.setPixelSize(14);
    painter.setFont(font);
    for (int box = 0; box < 3; ++box) {
        const QRectF frame(10 + box * 145, 35, 110, 50);
        painter.setPen(QPen(edge, 1.5));
        painter.setBrush(fill);
        painter.drawRoundedRect(frame, 6, 6);
        painter.setPen(text);
        painter.drawText(frame, Qt::AlignCenter, labels[box]);
        if (box < 2) {
            const double from = frame.right() + 2;
            const double to = frame.right() + 33;
            painter.setPen(QPen(edge, 1.5));
            painter.drawLine(QPointF(from, 60), QPointF(to - 6, 60));
            QPainterPath head;
            head.moveTo(to, 60);
            head.lineTo(to - 8, 55);
            head.lineTo(to - 8, 65);
            head.closeSubpath();
            painter.fillPath(head, edge);
        }
    }
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return {png.toStdString(), {points.width(), points.height()}};
}

struct Preview {
    const char* name;
    MermaidAppearance appearance;
    int zoomSteps;
    bool copied;
};

std::unique_ptr<QObject> previewViewer(const platform::PlatformPorts& ports,
                                       const Preview& preview) {
    const MermaidRequest request{"flowchart LR\n  Q[Question] --> A[Assistant] --> R[Answer]",
                                 preview.appearance, 13, 0};
    auto model =
        std::make_shared<DiagramViewerModel>(request, previewFlowchart(preview.appearance));
    auto zoom = std::make_shared<ImageZoomController>(kDiagramViewerFitLimit);
    // The zoom steps are taken once the view has fitted the picture to its window.
    for (int step = 0; step < preview.zoomSteps; ++step)
        zoom->zoomIn();
    auto actions = std::make_shared<DiagramViewerActions>(
        DiagramViewerActionsEnvironment{ports.pasteboard, ports.workspace, ports.paths,
                                        ports.mainQueue},
        [] {});
    if (preview.copied)
        actions->copied.set(true);
    const bool dark = preview.appearance == MermaidAppearance::dark;
    auto view = std::make_unique<DiagramViewerViewModel>(
        DiagramViewerViewModel::Sources{
            model, std::make_shared<ImageZoomModel>(zoom), actions.get(), nullptr, {}},
        diagramViewerCanvas(model->picture().size), dark ? QColor(22, 22, 24) : QColor(Qt::white),
        dark);
    // The actions live as long as the view model.
    QObject::connect(view.get(), &QObject::destroyed, [actions] {});
    return view;
}

}  // namespace

void registerDiagramViewerViews(ViewRegistry& registry) {
    static const Preview previews[] = {
        {"DiagramViewer", MermaidAppearance::light, 0, false},
        {"DiagramViewerDark", MermaidAppearance::dark, 0, false},
        {"DiagramViewerZoomed", MermaidAppearance::light, 4, true},
    };
    for (const Preview& preview : previews) {
        auto added = registry.add(
            {preview.name,
             QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Assistant/DiagramViewerView.qml")),
             [&preview](const platform::PlatformPorts& ports) {
                 return previewViewer(ports, preview);
             },
             {720, 420}});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace korvane::app
