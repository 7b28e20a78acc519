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
#include "core/localized.h"
#include "platform/platform_ports.h"

namespace korvane {
namespace {

// The fills of a diagram card, so that the picture's transparent parts look as they do there.
QColor background(MermaidAppearance appearance) {
    return appearance == MermaidAppearance::dark ? QColor(22, 22, 24) : QColor(Qt::white);
}

// The viewer's keys, watched on its window: Ctrl+C copies the diagram, Ctrl+O opens it.
class DiagramViewerKeys final : public QObject {
public:
    DiagramViewerKeys(DiagramViewerActions& actions, std::string png, QObject* parent)
        : QObject(parent), actions_(actions), png_(std::move(png)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy)) {
            actions_.copy(png_);
            return true;
        }
        if (key->key() == Qt::Key_O && key->modifiers() == Qt::ControlModifier) {
            actions_.open(png_, std::nullopt);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    DiagramViewerActions& actions_;
    std::string png_;
};

}  // namespace

DiagramViewerController& DiagramViewerController::shared() {
    const platform::PlatformPorts& ports = platform::platformPorts();
    static auto* const controller = new DiagramViewerController(DiagramViewerActionsEnvironment{
        ports.pasteboard, ports.workspace, ports.paths, ports.mainQueue});
    return *controller;
}

DiagramViewerController::DiagramViewerController(
    std::optional<DiagramViewerActionsEnvironment> actions)
    : environment_(actions) {}

DiagramViewerController::~DiagramViewerController() = default;

std::optional<MermaidRequest> DiagramViewerController::shownRequest() const {
    return window_.window() ? shown_ : std::nullopt;
}

void DiagramViewerController::show(const MermaidRequest& request, const MermaidPicture& picture) {
    if (shownRequest() == request) {
        window_.bringToFront();
        return;
    }
    shown_ = request;
    const DiagramViewerCanvas framed =
        diagramViewerCanvas({picture.size.width, picture.size.height});
    const QScreen* screen = QGuiApplication::primaryScreen();
    std::optional<Size> visible;
    if (screen) {
        const QRect area = screen->availableGeometry();
        visible = Size{double(area.width()), double(area.height())};
    }
    const Size content = diagramViewerContentSize(framed.canvas, visible);
    window_.openPlaced(
        QImage::fromData(QByteArray::fromRawData(picture.png.data(),
                                                 static_cast<qsizetype>(picture.png.size()))),
        QSize(static_cast<int>(content.width + 0.5), static_cast<int>(content.height + 0.5)),
        [framed](QSizeF window) {
            const Rect placed =
                diagramViewerFittedPicture(framed, {window.width(), window.height()});
            return QRectF(placed.x, placed.y, placed.width, placed.height);
        },
        QString::fromStdString(localized("DiagramViewerController", "Diagram")),
        background(request.appearance), /*utility=*/true);
    addShortcuts(picture);
}

void DiagramViewerController::close() {
    window_.close();
    shown_.reset();
}

void DiagramViewerController::addShortcuts(const MermaidPicture& picture) {
    actions_.reset();
    QQuickWindow* const shown = window_.window();
    if (!environment_ || !shown)
        return;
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
    shown->installEventFilter(new DiagramViewerKeys(*actions_, picture.png, shown));
}

}  // namespace korvane
