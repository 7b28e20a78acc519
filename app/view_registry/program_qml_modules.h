#pragma once

// Imports the program's static QML modules, every folder's views, into the binary that includes
// this header: the program itself and the tools that load any of its views (the screenshots, the
// view window the accessibility tests start, the view tests and benchmarks that walk the
// registry). Include it in exactly one source file of such a binary.

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Korvane_AppPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_UiPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_AssistantPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_DictationPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_IslandPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_PlatformPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_CapturePlugin)
