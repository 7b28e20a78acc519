#include "assistant/views/diagrams/diagram_viewer_actions.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <chrono>
#include <utility>

#include "assistant/diagrams/mermaid_export_file.h"
#include "core/localized.h"
#include "core/logger.h"
#include "core/scheduling/scheduler.h"
#include "platform/input/pasteboard.h"
#include "platform/windows/workspace.h"

namespace korvane {
namespace {

constexpr auto kCopiedShown = std::chrono::milliseconds(1500);
constexpr std::string_view kTiffType = "image/tiff";

// The TIFF form of a PNG; none when the PNG does not decode.
std::optional<std::string> tiffOf(const std::string& png) {
    const QImage image = QImage::fromData(
        QByteArray::fromRawData(png.data(), static_cast<qsizetype>(png.size())), "PNG");
    if (image.isNull())
        return std::nullopt;
    QByteArray tiff;
    QBuffer buffer(&tiff);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "TIFF"))
        return std::nullopt;
    return tiff.toStdString();
}

}  // namespace

DiagramViewerActions::DiagramViewerActions(DiagramViewerActionsEnvironment environment,
                                           std::function<void()> close)
    : environment_(environment), close_(std::move(close)) {}

void DiagramViewerActions::copy(const std::string& png) {
    std::vector<platform::PasteboardRepresentation> contents{
        {std::string(platform::Pasteboard::kPngType), png}};
    if (std::optional<std::string> tiff = tiffOf(png))
        contents.push_back({std::string(kTiffType), std::move(*tiff)});
    environment_.pasteboard.write(std::move(contents));
    copied.set(true);
    copyResets_.push_back(
        environment_.mainQueue.after(kCopiedShown, [this] { copied.set(false); }));
}

void DiagramViewerActions::open(const std::string& png, const std::optional<std::string>& pdf) {
    const std::string& data = pdf ? *pdf : png;
    const auto file = exportMermaidFile(environment_.paths, data,
                                        localized("DiagramViewer", "Diagram"), pdf ? "pdf" : "png");
    if (file) {
        if (auto opened = environment_.workspace.open(file->string()); !opened)
            Logger("app.korvane", "Mermaid")
                .error("Couldn't open the diagram: [{}] {}", opened.error().code,
                       privateValue(opened.error().message));
    } else {
        Logger("app.korvane", "Mermaid")
            .error("Couldn't write the diagram to open it: [{}] {}", file.error().code,
                   privateValue(file.error().message));
        environment_.workspace.beep();
    }
    // The viewer closes either way.
    if (close_)
        close_();
}

}  // namespace korvane
