#include "app/program_qml_engines.h"

#include <QQmlEngine>

#include "app/view_loader.h"

namespace korvane::app {

ProgramQmlEngines::ProgramQmlEngines() = default;

ProgramQmlEngines::~ProgramQmlEngines() = default;

QQmlEngine& ProgramQmlEngines::islandWindows() {
    return madeOnce(islandWindows_);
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
