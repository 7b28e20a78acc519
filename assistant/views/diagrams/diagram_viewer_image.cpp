#include "assistant/views/diagrams/diagram_viewer_image.h"

#include <QByteArray>
#include <QLibrary>
#include <filesystem>

#include "assistant/views/diagrams/diagram_viewer_pdf_entry.h"
#include "core/loading/program_module_paths.h"
#include "core/logger.h"

namespace korvane {
namespace {

const Logger& log() {
    static const Logger logger("assistant", "DiagramViewer");
    return logger;
}

class DiagramViewerBitmap final : public DiagramViewerImage {
public:
    explicit DiagramViewerBitmap(QImage image) : image_(std::move(image)) {}
    QImage drawn(QSize) const override { return image_; }
    bool isVector() const override { return false; }

private:
    QImage image_;
};

// Loads the PDF module at the first call and keeps it for the life of the process; null, logged
// once, when it cannot be loaded.
OpenDiagramPdf openDiagramPdf() {
    static const OpenDiagramPdf open = [] {
        QString problem;
        for (const auto& path :
             programModulePaths(KORVANE_DIAGRAM_PDF_MODULE, KORVANE_DIAGRAM_PDF_DIR)) {
            if (!std::filesystem::exists(path))
                continue;
            auto* library = new QLibrary(QString::fromStdString(path.string()));
            if (const auto entry =
                    reinterpret_cast<OpenDiagramPdf>(library->resolve(kOpenDiagramPdfEntry)))
                return entry;
            problem = library->errorString();
            delete library;
        }
        if (problem.isEmpty())
            problem =
                QStringLiteral("%1 is missing").arg(QStringLiteral(KORVANE_DIAGRAM_PDF_MODULE));
        log().error("Diagrams are shown from their bitmap: the PDF module could not be loaded: {}",
                    privateValue(problem.toStdString()));
        return OpenDiagramPdf{};
    }();
    return open;
}

}  // namespace

std::shared_ptr<const DiagramViewerImage> DiagramViewerImage::fromPng(const std::string& png) {
    QImage image = QImage::fromData(
        QByteArray::fromRawData(png.data(), static_cast<qsizetype>(png.size())), "PNG");
    if (image.isNull())
        return nullptr;
    return std::make_shared<DiagramViewerBitmap>(std::move(image));
}

std::shared_ptr<const DiagramViewerImage> DiagramViewerImage::fromPdf(const std::string& pdf) {
    if (pdf.empty())
        return nullptr;
    const OpenDiagramPdf open = openDiagramPdf();
    if (!open)
        return nullptr;
    return std::shared_ptr<const DiagramViewerImage>(open(pdf.data(), pdf.size()));
}

}  // namespace korvane
