#pragma once

// What the program's island engine has done by the time the user opens a page of the open island
// (a press on its tab): the island's view (IslandView.qml over its view model and the stand-ins of
// the island's tests) made in a window and opened on Home, its content made and drawn, so that
// the page's first open pays for the page alone, not for the island's own types, controls and
// fonts. Kept for the benchmark's run, in the benchmark's engine (which has the island's QML
// modules, the symbol pictures and the island's incubation controller). Benchmark code only;
// needs the application.

#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickWindow>
#include <memory>

#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/testing/island_controller_harness.h"
#include "island/views/shell/pages/island_incubation_controller.h"
#include "island/views/shell/island_view_loader.h"
#include "ui/pictures/symbol_image_provider.h"

namespace korvane::bench {

class IslandOpenedBefore {
public:
    explicit IslandOpenedBefore(QQmlEngine& engine) {
        IslandDisplay display;
        display.frame = {0, 0, 1920, 1080};
        display.menuBarHeight = 24;
        model_ = std::make_unique<IslandModel>(
            IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true),
            world_.harness.mainQueue);
        services_ = std::make_unique<IslandServices>(world_.services(
            world_.settings, world_.dictation, world_.appNotifications, world_.sessions));
        const Rect frame = model_->metrics.get().windowFrame;
        window_.resize(static_cast<int>(frame.width), static_cast<int>(frame.height));
        if (!loadIslandView(engine, window_, *model_, IslandActions{}, *services_))
            return;
        model_->presentation.set(IslandPresentation::expanded);
        (void)window_.grabWindow();
        QQmlIncubationController* controller = engine.incubationController();
        while (controller && controller->incubatingObjectCount() > 0)
            controller->incubateFor(1000);
        (void)window_.grabWindow();
        opened_ = true;
    }

    bool opened() const { return opened_; }

private:
    testing::IslandControllerHarness world_;
    std::unique_ptr<IslandModel> model_;
    std::unique_ptr<IslandServices> services_;
    QQuickWindow window_;
    bool opened_ = false;
};

// The island of islandEngineOpenedOnHome(), once made.
inline IslandOpenedBefore*& islandOnHome() {
    static IslandOpenedBefore* island = nullptr;
    return island;
}

// The island's engine as a page benchmark needs it: the island's modules imported, the symbol
// pictures, the island's incubation controller making content between frames, and the island
// open on Home. Made on first use and kept, never destroyed, until the process ends: the island's
// window would otherwise go after Qt's own per-thread state, as the exit handlers run, and crash
// the benchmark.
inline QQmlEngine& islandEngineOpenedOnHome() {
    static QQmlEngine* engine = [] {
        auto* made = new QQmlEngine;
        made->addImportPath(QStringLiteral("qrc:/qt/qml"));
        made->addImageProvider(
            QStringLiteral("symbol"),
            new ui::SymbolImageProvider(ui::SymbolImageProvider::programSymbolMap(),
                                        ui::SymbolImageProvider::kProgramIconFolder));
        made->setIncubationController(new IslandIncubationController(made));
        islandOnHome() = new IslandOpenedBefore(*made);
        return made;
    }();
    return *engine;
}

// Whether the island of islandEngineOpenedOnHome() was made and opened.
inline bool islandOpenedOnHome() {
    (void)islandEngineOpenedOnHome();
    return islandOnHome()->opened();
}

}  // namespace korvane::bench
