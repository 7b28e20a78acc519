#include "assistant/views/diagram_viewer_controller.h"

#include <QByteArray>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QQuickWindow>
#include <QScreen>
#include <QSizeF>
#include <QString>

#include "assistant/diagram_viewer_layout.h"
#include "assistant/mermaid_renderer.h"
#include "assistant/views/diagram_viewer_image.h"
#include "assistant/views/diagram_viewer_model.h"
#include "assistant/views/diagram_viewer_picture_item.h"
#include "core/localized.h"
#include "platform/mermaid_drawer.h"
#include "platform/platform_ports.h"

namespace korvane {
namespace {

// The fills of a diagram card, so that the picture's transparent parts look as they do there.
QColor background(MermaidAppearance appearance) {
    return appearance == MermaidAppearance::dark ? QColor(22, 22, 24) : QColor(Qt::white);
}

// The PDF is copied at three pixels a point, sharp when pasted into a document.
constexpr double kCopiedPdfScale = 3;

// The viewer's keys, watched on its window: the zoom keys, and with the actions Ctrl+C copies the
// diagram and Ctrl+O opens it, each in the form the model has at that moment.
class DiagramViewerKeys final : public QObject {
public:
    DiagramViewerKeys(std::shared_ptr<ImageZoomController> zoom, DiagramViewerActions* actions,
                      std::shared_ptr<const DiagramViewerModel> model,
                      const DiagramViewerVectors* vectors, QObject* parent)
        : QObject(parent),
          zoom_(std::move(zoom)),
          actions_(actions),
          model_(std::move(model)),
          vectors_(vectors) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        if (zoomed(*key))
            return true;
        if (actions_ && key->matches(QKeySequence::Copy)) {
            actions_->copy(DiagramViewerController::pngToCopy(*model_, vectors_));
            return true;
        }
        if (actions_ && ctrl(*key, Qt::Key_O)) {
            actions_->open(model_->picture().png, model_->pdf());
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool ctrl(const QKeyEvent& key, int code) {
        return key.key() == code && (key.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    }

    bool zoomed(const QKeyEvent& key) {
        // Plus is Shift+= on most layouts, so Ctrl+= zooms in too.
        if (key.matches(QKeySequence::ZoomIn) || ctrl(key, Qt::Key_Equal)) {
            zoom_->zoomIn();
        } else if (key.matches(QKeySequence::ZoomOut)) {
            zoom_->zoomOut();
        } else if (ctrl(key, Qt::Key_0)) {
            zoom_->actualSize();
        } else if (ctrl(key, Qt::Key_9)) {
            zoom_->fit();
        } else {
            return false;
        }
        return true;
    }

    std::shared_ptr<ImageZoomController> zoom_;
    DiagramViewerActions* actions_;
    std::shared_ptr<const DiagramViewerModel> model_;
    const DiagramViewerVectors* vectors_;
};

}  // namespace

DiagramViewerController& DiagramViewerController::shared() {
    const platform::PlatformPorts& ports = platform::platformPorts();
    static auto* const controller = new DiagramViewerController(
        DiagramViewerActionsEnvironment{ports.pasteboard, ports.workspace, ports.paths,
                                        ports.mainQueue},
        DiagramViewerVectors{
            [](const MermaidRequest& request, DiagramViewerVectors::PdfAnswer answer) {
                MermaidRenderer::shared().pdf(request, std::move(answer));
            },
            [&drawer = ports.mermaidDrawer](std::string_view pdf, double scale) {
                return drawer.pngFromPdf(pdf, scale);
            }});
    return *controller;
}

DiagramViewerController::DiagramViewerController(
    std::optional<DiagramViewerActionsEnvironment> actions,
    std::optional<DiagramViewerVectors> vectors)
    : environment_(actions), vectors_(std::move(vectors)) {}

DiagramViewerController::~DiagramViewerController() = default;

std::optional<MermaidRequest> DiagramViewerController::shownRequest() const {
    if (!window_.window() || !model_)
        return std::nullopt;
    return model_->request();
}

std::string DiagramViewerController::pngToCopy(const DiagramViewerModel& model,
                                               const DiagramViewerVectors* vectors) {
    if (model.pdf() && vectors && vectors->pngFromPdf) {
        if (std::optional<std::string> png = vectors->pngFromPdf(*model.pdf(), kCopiedPdfScale))
            return std::move(*png);
    }
    return model.picture().png;
}

void DiagramViewerController::show(const MermaidRequest& request, const MermaidPicture& picture) {
    if (shownRequest() == request) {
        window_.bringToFront();
        return;
    }
    close();
    model_ = std::make_shared<DiagramViewerModel>(request, picture);
    const DiagramViewerCanvas framed =
        diagramViewerCanvas({picture.size.width, picture.size.height});
    const QScreen* screen = QGuiApplication::primaryScreen();
    std::optional<Size> visible;
    if (screen) {
        const QRect area = screen->availableGeometry();
        visible = Size{double(area.width()), double(area.height())};
    }
    const Size content = diagramViewerContentSize(framed.canvas, visible);
    zoom_ = std::make_shared<ImageZoomController>(kDiagramViewerFitLimit);
    DiagramViewerPictureItem* shownPicture = nullptr;
    window_.openPlaced(
        [&](QQuickItem* content) {
            shownPicture = new DiagramViewerPictureItem(content);
            shownPicture->setImage(model_->image.get());
            return shownPicture;
        },
        QSize(static_cast<int>(content.width + 0.5), static_cast<int>(content.height + 0.5)),
        [framed, zoom = zoom_](QSizeF window) {
            const Size area{window.width(), window.height()};
            zoom->setSizes(framed.canvas, area);
            const Rect placed = diagramViewerPictureAt(framed, area, zoom->magnification.get());
            return QRectF(placed.x, placed.y, placed.width, placed.height);
        },
        QString::fromStdString(localized("DiagramViewerController", "Diagram")),
        background(request.appearance), /*utility=*/true);
    // The PDF's picture takes the PNG's place in the same rectangle; the window keeps its size.
    imageShown_ =
        model_->image.subscribe([item = QPointer<DiagramViewerPictureItem>(shownPicture)](
                                    const std::shared_ptr<const DiagramViewerImage>& image) {
            if (item)
                item->setImage(image);
        });
    zoomShown_ = zoom_->magnification.subscribe([this](double) { window_.placeAgain(); });
    addShortcuts();
    upgradeToVector();
}

void DiagramViewerController::upgradeToVector() {
    if (!vectors_ || !vectors_->pdf || model_->pdf())
        return;
    // An answer after the viewer has ended only changes the model that nothing shows.
    vectors_->pdf(model_->request(), [model = std::weak_ptr<DiagramViewerModel>(model_)](
                                         const std::optional<std::string>& pdf) {
        const std::shared_ptr<DiagramViewerModel> shown = model.lock();
        if (shown && pdf)
            shown->upgrade(*pdf);
    });
}

void DiagramViewerController::close() {
    imageShown_.reset();
    zoomShown_.reset();
    window_.close();
    model_.reset();
}

void DiagramViewerController::addShortcuts() {
    actions_.reset();
    QQuickWindow* const shown = window_.window();
    if (!shown)
        return;
    if (environment_) {
        // Closed once the shortcut's handling is over, and only the window that asked.
        actions_ = std::make_unique<DiagramViewerActions>(
            *environment_, [this, asked = QPointer<QQuickWindow>(shown)] {
                QMetaObject::invokeMethod(
                    qApp,
                    [this, asked] {
                        if (asked && window_.window() == asked)
                            close();
                    },
                    Qt::QueuedConnection);
            });
    }
    shown->installEventFilter(new DiagramViewerKeys(zoom_, actions_.get(), model_,
                                                    vectors_ ? &*vectors_ : nullptr, shown));
}

}  // namespace korvane
