#include "app/assistant_views.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include "assistant/ask_bar.h"
#include "assistant/views/ask_bar_view_model.h"
#include "capture/screenshots/screenshot_capture_service.h"
#include "core/logger.h"
#include "platform/platform_ports.h"

namespace korvane::app {
namespace {

QUrl assistantView(const char* file) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Assistant/") + QLatin1String(file));
}

void add(ViewRegistry& registry, ViewEntry entry) {
    if (auto added = registry.add(std::move(entry)); !added)
        Logger("app", "views").error("{}", added.error().message);
}

// The ask bar a view shows, over the program's ports, owned by its view model (as its QObject
// child it is destroyed after it). Its chat takes every question; it has a remote engine.
class AskBarViewEnvironment : public QObject {
public:
    explicit AskBarViewEnvironment(const platform::PlatformPorts& ports)
        : screenshots(ports.pictureCodec, ports.screenGrabber, ports.mainQueue, ports.mainQueue),
          bar(AskBarEnvironment{
              .mainQueue = ports.mainQueue,
              .pasteboard = ports.pasteboard,
              .eventMonitors = ports.eventMonitors,
              .codec = ports.pictureCodec,
              .screenshots = screenshots,
              .chatEngineID = [] { return std::string("remote:6F1C2B7E-52A0-4B5D-9A3E-0C8D1F2A3B4C"); },
              .ask = [](std::string, std::vector<AssistantScreenshot>) { return AskOutcome::accepted; },
              .makePanel = {},
          }) {}

    ScreenshotCaptureService screenshots;
    AskBar bar;
};

// A preview of a picture: a gradient between two colours, as PNG.
ScreenshotThumbnail preview(QColor from, QColor to) {
    QImage image(96, 64, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 96, 64);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(image.rect(), gradient);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return {{image.width(), image.height()}, png.toStdString()};
}

template <typename Arrange>
void addAskBar(ViewRegistry& registry, std::string name, Arrange arrange) {
    add(registry, {std::move(name), assistantView("IslandChatView.qml"),
                   [arrange](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                       auto environment = std::make_unique<AskBarViewEnvironment>(ports);
                       arrange(environment->bar);
                       auto viewModel = std::make_unique<AskBarViewModel>(environment->bar);
                       environment.release()->setParent(viewModel.get());
                       return viewModel;
                   },
                   {}});
}

}  // namespace

void registerAssistantViews(ViewRegistry& registry) {
    addAskBar(registry, "AskBar", [](AskBar&) {});
    addAskBar(registry, "AskBarFourPictures", [](AskBar& bar) {
        const std::pair<QColor, QColor> colours[] = {
            {QColor(0x1e, 0x3c, 0x72), QColor(0x2a, 0x52, 0x98)},
            {QColor(0xf7, 0x97, 0x1e), QColor(0xff, 0xd2, 0x00)},
            {QColor(0x11, 0x99, 0x8e), QColor(0x38, 0xef, 0x7d)},
            {QColor(0x8e, 0x2d, 0xe2), QColor(0x4a, 0x00, 0xe0)},
        };
        std::vector<AssistantScreenshot> pictures;
        for (const auto& [from, to] : colours)
            pictures.push_back({.id = Uuid::random(),
                                .thumbnail = preview(from, to),
                                .source = AssistantScreenshot::Source::imported});
        bar.attachments.set(std::move(pictures));
        bar.draft.set("What changed between these four versions of the dashboard?");
        bar.clipboardHasImage.set(true);
        bar.message.set(AskBar::imageLimitMessage());
    });
    addAskBar(registry, "AskBarBusy", [](AskBar& bar) {
        bar.draft.set("And how would that work for the second quarter?");
        bar.isBusy.set(true);
    });
}

}  // namespace korvane::app
