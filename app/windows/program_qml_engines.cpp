#include "app/windows/program_qml_engines.h"

#include <QQmlEngine>

#include "app/view_registry/view_loader.h"
#include "core/wiring_fault.h"
#include "island/views/controls/look/island_accessibility.h"

namespace korvane::app {

ProgramQmlEngines::ProgramQmlEngines() = default;

ProgramQmlEngines::~ProgramQmlEngines() = default;

QQmlEngine& ProgramQmlEngines::windows() {
    if (!engine_) {
        if (!displayAccessibility_)
            stopOnWiringFault(
                "the windows' QML engine was asked for before the desktop's motion and contrast "
                "settings were handed to it");
        engine_ = std::make_unique<QQmlEngine>();
        configureQmlEngine(*engine_);
        IslandAccessibility::setOn(*engine_, *displayAccessibility_);
    }
    return *engine_;
}

}  // namespace korvane::app
