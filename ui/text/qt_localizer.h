#pragma once

// Connects core's localized() to Qt's translators, so that services, view models and QML's qsTr
// all read the one catalogue of the interface language that the program loaded at start
// (app/process/launch_language.h). Install once, on the main thread, after the QCoreApplication
// exists and before any text is made.

namespace korvane::ui {

void installQtLocalizer();

}  // namespace korvane::ui
