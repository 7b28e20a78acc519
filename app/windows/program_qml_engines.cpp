#include "app/windows/program_qml_engines.h"

#include <QQmlEngine>

#include "app/view_registry/view_loader.h"
#include "core/wiring_fault.h"
#include "island/views/controls/look/island_accessibility.h"

namespace korvane::app {

ProgramQmlEngines::ProgramQmlEngines() = default;

ProgramQmlEngines::~ProgramQmlEngines() = default;

QQmlEngine& ProgramQmlEngines::islandWindows() {
    if (!islandWindows_) {
        if (!displayAccessibility_)
            stopOnWiringFault(
                "the island's QML engine was asked for before the desktop's motion and contrast "
                "settings were handed to it");
        IslandAccessibility::setOn(madeOnce(islandWindows_), *displayAccessibility_);
    }
    return *islandWindows_;
}

QQmlEngine& ProgramQmlEngines::recordingHud() {
    return madeOnce(recordingHud_);
}

QQmlEngine& ProgramQmlEngines::fileChooser() {
    return madeOnce(fileChooser_);
}

QQmlEngine& ProgramQmlEngines::madeOnce(std::unique_ptr<QQmlEngine>& engine) {
    if (!engine) {
        engine = std::make_unique<QQmlEngine>();
        configureQmlEngine(*engine);
    }
    return *engine;
}

}  // namespace korvane::app
