#include "assistant/views/pictures/screenshot_viewer_controller.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QString>
#include <QUrl>
#include <algorithm>

#include "assistant/views/pictures/image_zoom_model.h"
#include "assistant/views/pictures/image_zoom_shortcuts.h"
#include "assistant/views/pictures/screenshot_viewer_view_model.h"
#include "capture/screenshots/assistant/image_zoom_controller.h"
#include "core/scheduling/executor.h"
#include "platform/display/screens.h"
#include "platform/media/picture_codec.h"
#include "platform/windows/desktop_windows.h"
#include "ui/windows/view_in_window.h"

namespace korvane {

struct ScreenshotViewerController::Shown {
    AssistantScreenshot screenshot;
    QImage picture;
    // The picture's size in points.
    QSizeF points;
};

namespace {

constexpr Size kNoScreenArea{1280, 800};
constexpr QSize kSmallestContent{320, 240};
// A picture is never enlarged when fitted.
constexpr double kScreenshotViewerFitLimit = 1;

// The picture's own keys, watched on its window: Ctrl+C and Ctrl+S copy and save it as the bar's
// buttons do.
class ScreenshotViewerKeys final : public QObject {
public:
    ScreenshotViewerKeys(ScreenshotViewerViewModel* view, QObject* parent)
        : QObject(parent), view_(view) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !view_)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy)) {
            view_->copy();
            return true;
        }
        if (ImageZoomShortcuts::isCtrl(*key, Qt::Key_S)) {
            view_->save();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<ScreenshotViewerViewModel> view_;
};

const QUrl& screenshotViewerView() {
    static const QUrl url(QStringLiteral("qrc:/qt/qml/Korvane/Assistant/ScreenshotViewerView.qml"));
    return url;
}

// The picture in `bytes` decoded; a null image when it does not decode.
QImage decodedPicture(const platform::PictureCodec& codec, const std::string& bytes) {
    const std::optional<platform::PremultipliedPixels> pixels = codec.decodedPixels(bytes);
    if (!pixels ||
        !platform::pixelRowsAddUp(pixels->size, pixels->bytesPerRow, pixels->bytes.size()))
        return {};
    return QImage(reinterpret_cast<const uchar*>(pixels->bytes.data()), pixels->size.width,
                  pixels->size.height, pixels->bytesPerRow, QImage::Format_ARGB32_Premultiplied)
        .copy();
}

}  // namespace

ScreenshotViewerController::ScreenshotViewerController(ScreenshotViewerEnvironment environment)
    : environment_(environment),
      sharing_(
          environment.hideFromScreenSharing, [this] { return window_.window() && shown_; },
          [this] { rebuildWindow(); }) {}

ScreenshotViewerController::~ScreenshotViewerController() {
    close();
}

std::optional<Uuid> ScreenshotViewerController::shownID() const {
    if (!window_.window() || !shown_)
        return std::nullopt;
    return shown_->screenshot.id;
}

ImageZoomController* ScreenshotViewerController::zoom() const {
    return window() ? zoom_.get() : nullptr;
}

Size ScreenshotViewerController::contentSize(Size picture, Size area) {
    const Size largest{0.86 * area.width, 0.82 * area.height};
    if (!(picture.width > 0) || !(picture.height > 0))
        return largest;
    if (largest.width > 0 && largest.height > 0) {
        const double scale =
            std::min(largest.width / picture.width, largest.height / picture.height);
        if (scale <= 1) {
            return {std::max(picture.width * scale, double(kSmallestContent.width())),
                    std::max(picture.height * scale, double(kSmallestContent.height()))};
        }
    }
    return {std::max(picture.width, double(kSmallestContent.width())),
            std::max(picture.height, double(kSmallestContent.height()))};
}

void ScreenshotViewerController::show(const AssistantScreenshot& screenshot) {
    if (shownID() == screenshot.id) {
        window_.bringToFront();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    const ScreenshotViewerActionsEnvironment ports = environment_.actions;
    ports.work.post([this, alive, ports, screenshot] {
        auto shown = std::make_shared<Shown>(Shown{screenshot, {}, {}});
        shown->picture = decodedPicture(ports.codec, screenshot.archiveData);
        double scale = screenshot.captureScale > 0 ? screenshot.captureScale : 1;
        if (shown->picture.isNull()) {
            // The preview is a small picture of its own, shown at its own size.
            shown->picture = decodedPicture(ports.codec, screenshot.thumbnail.png);
            scale = 1;
        }
        shown->points = QSizeF(shown->picture.size()) / scale;
        ports.mainQueue.post([this, alive, shown = std::move(shown)]() mutable {
            if (alive.expired())
                return;
            close();
            std::optional<QRect> area;
            if (environment_.screens) {
                if (const std::optional<platform::Screen> screen =
                        platform::activeScreen(*environment_.screens)) {
                    const platform::ScreenRect& frame = screen->visibleFrame;
                    area = QRect(frame.x, frame.y, frame.width, frame.height);
                }
            }
            if (!area) {
                if (const QScreen* screen = QGuiApplication::primaryScreen())
                    area = screen->availableGeometry();
            }
            const Size sizing =
                area ? Size{double(area->width()), double(area->height())} : kNoScreenArea;
            const Size content =
                contentSize({shown->points.width(), shown->points.height()}, sizing);
            open(std::move(shown),
                 QSize(static_cast<int>(content.width + 0.5),
                       static_cast<int>(content.height + 0.5)),
                 area);
        });
    });
}

void ScreenshotViewerController::open(std::shared_ptr<const Shown> shown, QSize content,
                                      std::optional<QRect> area) {
    shown_ = std::move(shown);
    zoom_ = std::make_shared<ImageZoomController>(kScreenshotViewerFitLimit);
    actions_ = std::make_unique<ScreenshotViewerActions>(environment_.actions, shown_->screenshot);
    viewModel_ = nullptr;
    window_.openPlaced(
        [&](QQuickItem* contentItem) -> QQuickItem* {
            auto view = std::make_unique<ScreenshotViewerViewModel>(
                shown_->screenshot, shown_->picture, shown_->points,
                std::make_shared<ImageZoomModel>(zoom_), *actions_);
            ScreenshotViewerViewModel* const made = view.get();
            QQuickItem* item = ui::putViewInWindow(environment_.engine, *contentItem->window(),
                                                   screenshotViewerView(), std::move(view));
            if (!item)
                return new QQuickItem(contentItem);
            viewModel_ = made;
            return item;
        },
        content, [](QSizeF window) { return QRectF(QPointF(0, 0), window); },
        QString::fromStdString(AssistantScreenshot::label(shown_->screenshot.source)),
        QColor(Qt::lightGray), /*utility=*/true, area);
    QQuickWindow* const window = window_.window();
    if (!window)
        return;
    window->setMinimumSize(kSmallestContent);
    window->installEventFilter(new ImageZoomShortcuts(zoom_, window));
    window->installEventFilter(new ScreenshotViewerKeys(viewModel_, window));
    if (environment_.windows)
        environment_.windows->keepOnEveryDesktop(*window);
    sharing_.windowOpened();
}

void ScreenshotViewerController::close() {
    window_.close();
    viewModel_ = nullptr;
    shown_.reset();
    actions_.reset();
}

// A window once hidden from captures is made anew to be seen again, fitted afresh; the old
// window's view reads its actions until it goes.
void ScreenshotViewerController::rebuildWindow() {
    const QSize size = window_.window()->size();
    std::shared_ptr<ScreenshotViewerActions> oldActions = std::move(actions_);
    window_.remake([this, size] { open(shown_, size, std::nullopt); }, std::move(oldActions));
}

}  // namespace korvane
