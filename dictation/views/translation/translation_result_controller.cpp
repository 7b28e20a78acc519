#include "dictation/views/translation/translation_result_controller.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include "core/logger.h"
#include "dictation/views/translation/translation_result_view_model.h"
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
                                                         Scheduler& mainQueue, QObject* parent)
    : QObject(parent), engine_(engine), pasteboard_(pasteboard), mainQueue_(mainQueue) {}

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
        window->installEventFilter(this);
        activated_ = false;
        window_ = window;
        card_ = card;
        viewModel_ = viewModel;
        window->show();
        window->requestActivate();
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
    window->removeEventFilter(this);
    window->hide();
    // Later: the close may come from the card's own button, inside a call into its view model.
    window->deleteLater();
}

bool TranslationResultController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        // Losing the focus it had means the user clicked or switched elsewhere.
        if (event->type() == QEvent::WindowActivate)
            activated_ = true;
        if (event->type() == QEvent::WindowDeactivate && activated_) {
            close();
            return false;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace korvane

#include "moc_translation_result_controller.cpp"
