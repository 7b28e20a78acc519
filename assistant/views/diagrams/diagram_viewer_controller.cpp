#include "assistant/views/diagrams/diagram_viewer_controller.h"

#include <QColor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QString>
#include <QUrl>

#include "assistant/diagrams/diagram_viewer_layout.h"
#include "assistant/views/diagrams/diagram_viewer_model.h"
#include "assistant/views/diagrams/diagram_viewer_view_model.h"
#include "assistant/views/pictures/image_zoom_model.h"
#include "assistant/views/pictures/image_zoom_shortcuts.h"
#include "core/localized.h"
#include "platform/display/screens.h"
#include "platform/windows/desktop_windows.h"
#include "ui/windows/view_in_window.h"

namespace korvane {
namespace {

// The fills of a diagram card, so that the picture's transparent parts look as they do there.
QColor background(MermaidAppearance appearance) {
    return appearance == MermaidAppearance::dark ? QColor(22, 22, 24) : QColor(Qt::white);
}

// The PDF is copied at three pixels a point, sharp when pasted into a document.
constexpr double kCopiedPdfScale = 3;

// The viewer's own keys, watched on its window: Ctrl+C and Ctrl+O copy and open the diagram as the
// toolbar's buttons do.
class DiagramViewerKeys final : public QObject {
public:
    DiagramViewerKeys(DiagramViewerViewModel* view, QObject* parent)
        : QObject(parent), view_(view) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        if (view_ && view_->hasActions() && key->matches(QKeySequence::Copy)) {
            view_->copy();
            return true;
        }
        if (view_ && view_->hasActions() && ImageZoomShortcuts::isCtrl(*key, Qt::Key_O)) {
            view_->open();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<DiagramViewerViewModel> view_;
};

const QUrl& diagramViewerView() {
    static const QUrl url(QStringLiteral("qrc:/qt/qml/Korvane/Assistant/DiagramViewerView.qml"));
    return url;
}

}  // namespace

DiagramViewerController::DiagramViewerController(
    QQmlEngine& engine, std::optional<DiagramViewerActionsEnvironment> actions,
    std::optional<DiagramViewerVectors> vectors, DiagramViewerDesktop desktop)
    : engine_(engine),
      environment_(actions),
      vectors_(std::move(vectors)),
      desktop_(desktop),
      sharing_(
          desktop.hideFromScreenSharing, [this] { return window_.window() && model_; },
          [this] { rebuildWindow(); }) {}

DiagramViewerController::~DiagramViewerController() {
    close();
}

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

std::optional<QRect> DiagramViewerController::workArea() const {
    if (desktop_.screens) {
        if (const std::optional<platform::Screen> screen =
                platform::activeScreen(*desktop_.screens)) {
            const platform::ScreenRect& area = screen->visibleFrame;
            return QRect(area.x, area.y, area.width, area.height);
        }
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    return std::nullopt;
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
    const std::optional<QRect> area = workArea();
    std::optional<Size> visible;
    if (area)
        visible = Size{double(area->width()), double(area->height())};
    const Size content = diagramViewerContentSize(framed.canvas, visible);
    openWindow(QSize(static_cast<int>(content.width + 0.5), static_cast<int>(content.height + 0.5)),
               area);
    upgradeToVector();
}

void DiagramViewerController::openWindow(QSize content, std::optional<QRect> area) {
    const int opened = ++opened_;
    // Each window gets its own zoom and check mark, so both start afresh.
    zoom_ = std::make_shared<ImageZoomController>(kDiagramViewerFitLimit);
    actions_.reset();
    if (environment_)
        actions_ = std::make_unique<DiagramViewerActions>(*environment_, [this] { closeLater(); });
    const DiagramViewerCanvas framed =
        diagramViewerCanvas({model_->picture().size.width, model_->picture().size.height});
    const MermaidAppearance appearance = model_->request().appearance;
    viewModel_ = nullptr;
    window_.openPlaced(
        [&](QQuickItem* contentItem) -> QQuickItem* {
            auto view = std::make_unique<DiagramViewerViewModel>(
                DiagramViewerViewModel::Sources{model_, std::make_shared<ImageZoomModel>(zoom_),
                                                actions_.get(), vectors_ ? &*vectors_ : nullptr,
                                                [this, opened] {
                                                    if (opened == opened_)
                                                        closeLater();
                                                }},
                framed, background(appearance), appearance == MermaidAppearance::dark);
            DiagramViewerViewModel* const made = view.get();
            QQuickItem* item = ui::putViewInWindow(engine_, *contentItem->window(),
                                                   diagramViewerView(), std::move(view));
            if (!item)
                return new QQuickItem(contentItem);
            viewModel_ = made;
            return item;
        },
        content, [](QSizeF window) { return QRectF(QPointF(0, 0), window); },
        QString::fromStdString(localized("DiagramViewerController", "Diagram")),
        background(appearance), /*utility=*/true, area);
    QQuickWindow* const shown = window_.window();
    if (!shown)
        return;
    shown->installEventFilter(new ImageZoomShortcuts(zoom_, shown));
    shown->installEventFilter(new DiagramViewerKeys(viewModel_, shown));
    if (desktop_.windows)
        desktop_.windows->keepOnEveryDesktop(*shown);
    sharing_.windowOpened();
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
    window_.close();
    viewModel_ = nullptr;
    actions_.reset();
    model_.reset();
}

// Asked from inside the window's own handling (a shortcut, a click, a toolbar button), so the
// window is closed once that handling is over, and only the window that asked.
void DiagramViewerController::closeLater() {
    QMetaObject::invokeMethod(
        qApp,
        [this, asked = opened_] {
            if (asked == opened_ && window_.window())
                close();
        },
        Qt::QueuedConnection);
}

// A window once hidden from captures is made anew to be seen again, fitted afresh; the old
// window's view reads its actions until it goes.
void DiagramViewerController::rebuildWindow() {
    const QSize size = window_.window()->size();
    std::shared_ptr<DiagramViewerActions> oldActions = std::move(actions_);
    window_.remake([this, size] { openWindow(size, std::nullopt); }, std::move(oldActions));
}

}  // namespace korvane
