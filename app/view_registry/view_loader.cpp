#include "app/view_registry/view_loader.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariantMap>

#include "app/onboarding/films/stage/onboarding_wallpaper_provider.h"
#include "ui/accessibility/accessible_expansion.h"
#include "ui/accessibility/disabled_control_accessibility.h"
#include "ui/accessibility/masked_text_accessibility.h"
#include "ui/keyboard/return_key_press.h"
#include "ui/keyboard/text_area_tab.h"
#include "ui/pictures/svg_picture_provider.h"
#include "ui/pictures/symbol_image_provider.h"
#include "ui/qml_warnings/qml_warning_collector.h"

namespace korvane::app {

namespace {

Unexpected<Error> loadFailure(const ViewEntry& entry, const QStringList& reasons) {
    return fail("view-load-failed", "The view " + entry.name + " did not load cleanly:\n" +
                                        reasons.join(QLatin1Char('\n')).toStdString());
}

void collectErrors(const QQmlComponent& component, ui::QmlWarningCollector& collector) {
    for (const auto& error : component.errors())
        collector.add(error.toString());
}

}  // namespace

LoadedView::LoadedView(std::unique_ptr<QObject> viewModel, std::unique_ptr<QQuickWindow> window,
                       std::unique_ptr<QObject> root)
    : viewModel_(std::move(viewModel)), ownWindow_(std::move(window)), root_(std::move(root)) {
    window_ = ownWindow_ ? ownWindow_.get() : qobject_cast<QQuickWindow*>(root_.get());
}

LoadedView::~LoadedView() {
    root_.reset();
    ownWindow_.reset();
    viewModel_.reset();
}

QImage LoadedView::grab() const {
    return window_->grabWindow();
}

void configureQmlEngine(QQmlEngine& engine) {
    // What is typed into a secret field never reaches the accessibility bus.
    ui::installMaskedTextAccessibility();
    // A control that is turned off reads so to assistive tools.
    ui::installDisabledControlAccessibility();
    ui::installExpandableControlAccessibility();
    // Return presses the focused button, as Space does, before any default action of its window.
    ui::installReturnKeyPress();
    // Tab moves the keyboard on from a text area, which would type it.
    ui::installTextAreaTab();
    // Each folder's QML module is compiled into the program under this resource prefix.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Views draw symbols as "image://symbol/<name>/<colour>".
    engine.addImageProvider(
        QStringLiteral("symbol"),
        new ui::SymbolImageProvider(ui::SymbolImageProvider::programSymbolMap(),
                                    ui::SymbolImageProvider::kProgramIconFolder));
    // The program's own pictures (its icon) as "image://svg/<name>", which open none of Qt's
    // image-format plugins.
    engine.addImageProvider(QStringLiteral("svg"),
                            new ui::SvgPictureProvider(ui::SvgPictureProvider::kProgramFolder));
    // The tour films' wallpaper, drawn once.
    engine.addImageProvider(QStringLiteral("onboardingwallpaper"), new OnboardingWallpaperProvider);
}

Result<std::unique_ptr<LoadedView>> loadView(QQmlEngine& engine, const ViewEntry& entry,
                                             const platform::PlatformPorts& ports) {
    ui::QmlWarningCollector collector(engine);

    std::unique_ptr<QObject> viewModel;
    if (entry.makeViewModel)
        viewModel = entry.makeViewModel(ports);

    QQmlComponent component(&engine, entry.source, QQmlComponent::PreferSynchronous);
    if (component.isLoading()) {
        return loadFailure(entry, {QStringLiteral("%1 loads asynchronously; views must be local "
                                                  "files or resources")
                                       .arg(entry.source.toString())});
    }
    if (component.isError()) {
        collectErrors(component, collector);
        return loadFailure(entry, collector.warnings());
    }

    QVariantMap initialProperties;
    if (viewModel)
        initialProperties.insert(QStringLiteral("viewModel"), QVariant::fromValue(viewModel.get()));
    std::unique_ptr<QObject> root(component.createWithInitialProperties(initialProperties));
    // A view model the view does not declare is reported here, with the object still made.
    collectErrors(component, collector);
    if (!root || !collector.warnings().isEmpty())
        return loadFailure(entry, collector.warnings());

    std::unique_ptr<QQuickWindow> ownWindow;
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (window == nullptr) {
        auto* item = qobject_cast<QQuickItem*>(root.get());
        if (item == nullptr) {
            collector.add(QStringLiteral("the root object is neither an Item nor a Window"));
            return loadFailure(entry, collector.warnings());
        }
        ownWindow = std::make_unique<QQuickWindow>();
        window = ownWindow.get();
        item->setParentItem(window->contentItem());
        QSizeF size = entry.size.isEmpty() ? item->size() : QSizeF(entry.size);
        // A view that sizes itself keeps doing so (a card as tall as its content, whose layout
        // settles in the first frame), and its window follows it.
        const bool sizesItself = entry.size.isEmpty() && !size.isEmpty();
        if (size.isEmpty())
            size = QSizeF(item->implicitWidth(), item->implicitHeight());
        if (size.isEmpty()) {
            collector.add(
                QStringLiteral("the view has no size: give it one or set one when "
                               "registering it"));
            return loadFailure(entry, collector.warnings());
        }
        if (sizesItself) {
            const auto follow = [window, item] {
                window->resize(QSizeF(item->width(), item->height()).toSize());
            };
            QObject::connect(item, &QQuickItem::widthChanged, window, follow);
            QObject::connect(item, &QQuickItem::heightChanged, window, follow);
        } else {
            item->setSize(size);
        }
        window->resize(size.toSize());
    } else if (!entry.size.isEmpty()) {
        window->resize(entry.size);
    }

    auto view =
        std::make_unique<LoadedView>(std::move(viewModel), std::move(ownWindow), std::move(root));
    view->window().show();
    QCoreApplication::processEvents();
    // Rendering a frame runs polish and the layouts, which is where many warnings appear.
    const QImage frame = view->grab();
    QCoreApplication::processEvents();
    if (frame.isNull())
        collector.add(QStringLiteral("the view did not render"));
    if (!collector.warnings().isEmpty())
        return loadFailure(entry, collector.warnings());
    return view;
}

}  // namespace korvane::app
