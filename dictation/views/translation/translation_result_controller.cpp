#include "dictation/views/translation/translation_result_controller.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include "core/logger.h"
#include "dictation/views/translation/translation_result_view_model.h"
#include "platform/input/event_monitors.h"
#include "platform/input/key_codes.h"
#include "platform/input/pasteboard.h"

namespace korvane {
namespace {

const Logger& translationResultControllerLogger() {
    static const Logger log("app.korvane", "Translation");
    return log;
}

// The screen under the pointer, else the primary one.
QScreen* activeScreen() {
    if (QScreen* screen = QGuiApplication::screenAt(QCursor::pos()))
        return screen;
    return QGuiApplication::primaryScreen();
}

}  // namespace

TranslationResultController::TranslationResultController(QQmlEngine& engine,
                                                         platform::Pasteboard& pasteboard,
                                                         platform::EventMonitors& monitors,
                                                         Scheduler& mainQueue, QObject* parent)
    : QObject(parent),
      engine_(engine),
      pasteboard_(pasteboard),
      monitors_(monitors),
      mainQueue_(mainQueue) {}

TranslationResultController::~TranslationResultController() {
    close();
}

void TranslationResultController::show(const TranslationResult& result) {
    close();

    auto* viewModel = new TranslationResultViewModel(result, pasteboard_, mainQueue_,
                                                     [controller = QPointer(this)] {
                                                         if (controller)
                                                             controller->close();
                                                     });
    QQmlComponent component(
        &engine_, QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Dictation/TranslationResultView.qml")),
        QQmlComponent::PreferSynchronous);
    QQuickItem* card = nullptr;
    if (component.isReady()) {
        card = qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{QStringLiteral("viewModel"), QVariant::fromValue(viewModel)}}));
    }
    if (!card) {
        translationResultControllerLogger().error("The translation card could not be made: {}",
                                                  component.errorString().toStdString());
        delete viewModel;
    } else {
        auto* window = new QQuickWindow();
        window->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        window->setColor(Qt::transparent);
        card->setParentItem(window->contentItem());
        const QSize size(qRound(card->implicitWidth()), qRound(card->implicitHeight()));
        card->setSize(size);
        window->resize(size);
        // The texts wrap once the card has its width, which makes it taller: follow it.
        QObject::connect(card, &QQuickItem::implicitHeightChanged, window, [card, window] {
            card->setHeight(card->implicitHeight());
            window->resize(window->width(), qRound(card->implicitHeight()));
        });
        // The view model goes after the card, whose bindings read it until then.
        viewModel->setParent(card);
        card->setParent(window);
        if (QScreen* screen = activeScreen()) {
            const QRect area = screen->availableGeometry();
            window->setPosition(area.center().x() - size.width() / 2,
                                area.center().y() - size.height() / 2);
        }
        window_ = window;
        card_ = card;
        viewModel_ = viewModel;
        window->show();
        window->requestActivate();
        watchForTheEnd();
    }
    // On the clipboard before the card is touched, also when the card could not be made.
    pasteboard_.clear();
    pasteboard_.writeText(result.translation);
}

QQuickWindow* TranslationResultController::window() const {
    return window_;
}

void TranslationResultController::close() {
    if (!window_)
        return;
    QQuickWindow* window = window_;
    window_ = nullptr;
    card_ = nullptr;
    viewModel_ = nullptr;
    // A monitor's handler may be the one closing the card: the monitors hand out copies.
    monitorTokens_.clear();
    window->hide();
    // Later: the close may come from the card's own button, inside a call into its view model.
    window->deleteLater();
}

void TranslationResultController::watchForTheEnd() {
    using platform::MonitoredEvent;
    using platform::MonitoredEventType;
    const QPointer<TranslationResultController> self(this);
    const auto escape = [](const MonitoredEvent& event) {
        return event.keyCode == platform::key_code::escape;
    };
    const auto keyDown = platform::maskOf(MonitoredEventType::keyDown);
    if (auto token = monitors_.addLocalMonitor(keyDown, [self, escape](const MonitoredEvent& e) {
            if (!self || !escape(e))
                return true;
            self->close();
            return false;
        }))
        monitorTokens_.push_back(std::move(*token));
    if (auto token = monitors_.addGlobalMonitor(keyDown, [self, escape](const MonitoredEvent& e) {
            if (self && escape(e))
                self->close();
        }))
        monitorTokens_.push_back(std::move(*token));
    const auto clicks = platform::maskOf(MonitoredEventType::leftMouseDown) |
                        platform::maskOf(MonitoredEventType::rightMouseDown);
    if (auto token = monitors_.addGlobalMonitor(clicks, [self](const MonitoredEvent& event) {
            if (!self || !self->window_)
                return;
            // The monitor reads the desktop's pixels; the window's frame is in Qt's points.
            const QRect frame = self->window_->geometry();
            const double scale = self->window_->devicePixelRatio();
            const QPointF at(event.location.x / scale, event.location.y / scale);
            if (!QRectF(frame).contains(at))
                self->close();
        }))
        monitorTokens_.push_back(std::move(*token));
}

}  // namespace korvane

#include "moc_translation_result_controller.cpp"
