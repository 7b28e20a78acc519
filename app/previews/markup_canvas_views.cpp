#include "app/previews/markup_canvas_views.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <functional>
#include <memory>

#include "app/view_registry/preview_links.h"
#include "capture/markup/markup_export.h"
#include "capture/markup/markup_session.h"
#include "capture/views/markup_canvas_model.h"
#include "capture/views/markup_editor_model.h"
#include "capture/views/markup_editor_window_qt.h"
#include "capture/views/markup_painter_qt.h"
#include "capture/views/screenshot_pin_window_qt.h"
#include "core/logger.h"
#include "platform/files/defaults_store.h"
#include "platform/platform_ports.h"

namespace korvane::app {
namespace {

// A made-up window of 1440 x 900 pixels at scale 2: a title bar, a sidebar and lines of text.
QImage previewScreenshotImage() {
    QImage image(1440, 900, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xf2, 0xf2, 0xf4));
    QPainter painter(&image);
    painter.fillRect(0, 0, 1440, 64, QColor(0xe1, 0xe1, 0xe6));
    painter.fillRect(0, 64, 320, 836, QColor(0xe9, 0xe9, 0xee));
    for (int row = 0; row < 9; ++row)
        painter.fillRect(40, 110 + row * 56, 220, 24, QColor(0xcc, 0xcc, 0xd4));
    QFont font;
    font.setPixelSize(30);
    painter.setFont(font);
    painter.setPen(QColor(0x30, 0x30, 0x36));
    const char* lines[] = {"Quarterly report", "Revenue grew by 12 percent in the third quarter.",
                           "Account number 4411 2033 9182 7710", "Next steps: review the budget."};
    for (int i = 0; i < 4; ++i)
        painter.drawText(380, 150 + i * 90, QString::fromUtf8(lines[i]));
    painter.fillRect(380, 560, 560, 240, QColor(0x4c, 0xd1, 0xf5));
    painter.end();
    return image;
}

platform::PremultipliedPixels previewScreenshot() {
    const QImage image = previewScreenshotImage();
    platform::PremultipliedPixels pixels{
        .size = {image.width(), image.height()},
        .bytesPerRow = static_cast<int>(image.bytesPerLine()),
        .bytes = std::string(reinterpret_cast<const char*>(image.constBits()),
                             static_cast<std::size_t>(image.sizeInBytes()))};
    return pixels;
}

// The session a preview canvas edits, owned by its view model (as its QObject child it goes
// after it).
class MarkupCanvasPreview : public QObject {
public:
    explicit MarkupCanvasPreview(const platform::PlatformPorts& ports)
        : session(
              [] {
                  ScreenshotRecord record;
                  record.id = Uuid::random();
                  record.pixelWidth = 1440;
                  record.pixelHeight = 900;
                  record.scale = 2;
                  record.fileName = "Screenshot 2026-12-20 at 09.30.00";
                  return record;
              }(),
              previewScreenshot(), {ports.defaults.standard(), ports.pictureCodec, renderer}) {}

    MarkupRendererQt renderer;
    MarkupSession session;
};

// An editor's session and export, owned by its view model like the canvas's.
class MarkupEditorPreview : public MarkupCanvasPreview {
public:
    explicit MarkupEditorPreview(const platform::PlatformPorts& ports)
        : MarkupCanvasPreview(ports),
          exporter({ports.pasteboard, ports.fileChooser, ports.pictureCodec,
                    [] { return ScreenshotPreferences{}; }}) {}

    MarkupExport exporter;
};

MarkupItem previewItem(MarkupKind kind, MarkupColor color, MarkupWeight weight) {
    return {.id = Uuid::random(), .kind = std::move(kind), .style = {color, weight}};
}

void addPreviewItems(MarkupSession& session) {
    session.add(
        previewItem(MarkupRedact{{370, 296, 560, 52}}, MarkupColor::red, MarkupWeight::regular));
    session.add(previewItem(MarkupHighlight{{372, 208, 700, 44}}, MarkupColor::yellow,
                            MarkupWeight::regular));
    session.add(
        previewItem(MarkupArrow{{1180, 520}, {960, 620}}, MarkupColor::red, MarkupWeight::regular));
    session.add(
        previewItem(MarkupEllipse{{360, 100, 300, 80}}, MarkupColor::blue, MarkupWeight::thin));
    session.add(previewItem(MarkupLine{{380, 830}, {940, 830}}, MarkupColor::purple,
                            MarkupWeight::regular));
    session.add(previewItem(
        MarkupPen{{{1000, 700}, {1040, 660}, {1080, 720}, {1120, 650}, {1160, 710}, {1200, 660}}},
        MarkupColor::green, MarkupWeight::bold));
    session.add(previewItem(MarkupText{{1000, 440}, "Check this"}, MarkupColor::orange,
                            MarkupWeight::regular));
    session.add(previewItem(MarkupStep{{350, 580}, 1}, MarkupColor::blue, MarkupWeight::regular));
    session.add(previewItem(MarkupStep{{350, 160}, 2}, MarkupColor::yellow, MarkupWeight::regular));
    session.add(previewItem(MarkupRectangle{{370, 550, 580, 260}}, MarkupColor::red,
                            MarkupWeight::regular));
}

void addMarkupCanvasView(ViewRegistry& registry, std::string name,
                         std::function<void(MarkupCanvasModel&)> arrange) {
    auto added = registry.add(
        {std::move(name), QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Capture/MarkupCanvas.qml")),
         [arrange](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
             auto preview = std::make_unique<MarkupCanvasPreview>(ports);
             addPreviewItems(preview->session);
             auto* links = new PreviewLinks(preview.get());
             auto viewModel = std::make_unique<MarkupCanvasModel>(preview->session, links->link(),
                                                                  links->link());
             viewModel->controller().setViewSize({900, 600});
             arrange(*viewModel);
             preview.release()->setParent(viewModel.get());
             return viewModel;
         },
         QSize(900, 600)});
    if (!added)
        Logger("app", "views").error("{}", added.error().message);
}

// A press and release at a point of the picture, as the user would click it.
void clickAt(MarkupCanvasController& canvas, Point image) {
    const Point view = canvas.viewPoint(image);
    canvas.pointerDown({view});
    canvas.pointerUp({view});
}

void addMarkupEditorView(ViewRegistry& registry, std::string name,
                         std::function<void(MarkupEditorModel&)> arrange) {
    auto added = registry.add(
        {std::move(name), QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Capture/MarkupEditor.qml")),
         [arrange](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
             auto preview = std::make_unique<MarkupEditorPreview>(ports);
             addPreviewItems(preview->session);
             auto* links = new PreviewLinks(preview.get());
             auto viewModel = std::make_unique<MarkupEditorModel>(
                 preview->session, preview->exporter, ports.mainQueue, links->link(),
                 links->link());
             // The canvas's room in a 1000 x 720 editor: less the two bars and their dividers.
             viewModel->canvas()->controller().setViewSize({1000, 720 - 2 * 46 - 2});
             arrange(*viewModel);
             preview.release()->setParent(viewModel.get());
             return viewModel;
         },
         QSize(1000, 720)});
    if (!added)
        Logger("app", "views").error("{}", added.error().message);
}

// The editor with each tool chosen; the select tool with a box selected.
void addMarkupEditorToolViews(ViewRegistry& registry) {
    for (const MarkupTool tool : kAllMarkupTools) {
        if (tool == MarkupTool::crop)
            continue;
        std::string name(rawValue(tool));
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
        addMarkupEditorView(registry, "MarkupEditor" + name, [tool](MarkupEditorModel& model) {
            MarkupSession& session = model.canvas()->session();
            session.setTool(tool);
            if (tool == MarkupTool::select)
                clickAt(model.canvas()->controller(), {660, 810});
        });
    }
}

}  // namespace

void registerMarkupCanvasViews(ViewRegistry& registry) {
    addMarkupCanvasView(registry, "MarkupCanvas", [](MarkupCanvasModel& model) {
        model.session().setTool(MarkupTool::select);
        clickAt(model.controller(), {660, 810});
    });
    addMarkupCanvasView(registry, "MarkupCanvasCropping", [](MarkupCanvasModel& model) {
        model.session().setTool(MarkupTool::crop);
        model.session().setCropDraft(Rect{330, 80, 900, 760});
    });
    addMarkupCanvasView(registry, "MarkupCanvasTextEditing", [](MarkupCanvasModel& model) {
        // A text opened again for typing by a double click with the select tool.
        model.session().add({.id = Uuid::random(),
                             .kind = MarkupText{{1000, 360}, "Ask Finance"},
                             .style = {MarkupColor::white, MarkupWeight::regular}});
        model.session().setTool(MarkupTool::select);
        const Point view = model.controller().viewPoint({1040, 380});
        model.controller().pointerDown({view, 2});
        model.controller().pointerUp({view});
    });

    addMarkupEditorToolViews(registry);
    addMarkupEditorView(registry, "MarkupEditorCropping", [](MarkupEditorModel& model) {
        model.canvas()->session().setTool(MarkupTool::crop);
        model.canvas()->session().setCropDraft(Rect{330, 80, 900, 760});
    });
    addMarkupEditorView(registry, "MarkupEditorTextEditing", [](MarkupEditorModel& model) {
        MarkupSession& session = model.canvas()->session();
        session.add({.id = Uuid::random(),
                     .kind = MarkupText{{1000, 360}, "Ask Finance"},
                     .style = {MarkupColor::white, MarkupWeight::regular}});
        session.setTool(MarkupTool::select);
        const Point view = model.canvas()->controller().viewPoint({1040, 380});
        model.canvas()->controller().pointerDown({view, 2});
        model.canvas()->controller().pointerUp({view});
    });

    // The editor's window asking whether to keep the changes, as its close button does.
    auto added = registry.add(
        {"MarkupEditorWindowKeepChanges",
         QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Capture/MarkupEditorWindow.qml")),
         [](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
             auto preview = std::make_unique<MarkupEditorPreview>(ports);
             addPreviewItems(preview->session);
             // The window's model shares the session; the preview keeps the export.
             std::shared_ptr<MarkupSession> session(std::shared_ptr<MarkupSession>{},
                                                    &preview->session);
             auto* links = new PreviewLinks(preview.get());
             auto viewModel = std::make_unique<MarkupEditorWindowModel>(
                 session, preview->exporter, ports.mainQueue, links->link(), links->link());
             viewModel->editor()->canvas()->controller().setViewSize({1000, 720 - 2 * 46 - 2});
             viewModel->ask(links->link<MarkupKeepAnswer>());
             preview.release()->setParent(viewModel.get());
             return viewModel;
         },
         QSize(1000, 720), std::chrono::milliseconds(300)});
    if (!added)
        Logger("app", "views").error("{}", added.error().message);

    // A pinned screenshot under the pointer, with its toolbar; and made see-through.
    for (const bool faded : {false, true}) {
        added = registry.add({faded ? "ScreenshotPinSeeThrough" : "ScreenshotPin",
                              QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Capture/ScreenshotPin.qml")),
                              [faded](const platform::PlatformPorts&) -> std::unique_ptr<QObject> {
                                  QImage picture = previewScreenshotImage();
                                  picture.setDevicePixelRatio(2);
                                  auto viewModel = std::make_unique<ScreenshotPinModel>(
                                      std::move(picture), ScreenshotPinActions{}, [] {},
                                      [] { return QPointF(); }, [](QPointF) {});
                                  viewModel->setHovered(true);
                                  if (faded)
                                      viewModel->toggleFaded();
                                  return viewModel;
                              },
                              QSize(720, 450), std::chrono::milliseconds(300)});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace korvane::app
