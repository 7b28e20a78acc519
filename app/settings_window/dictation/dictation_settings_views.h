#pragma once

// The Dictation pane, its Recording, Cleanup and Translation pages and the Engine Models pane in
// the view registry.

#include <QObject>
#include <memory>

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "DictationSettingsView-<engine>" for each speech-model engine, "DictationRecordingPage"
// with its meter off, silent, "-green", "-yellow", "-red" and with the threshold "-mark", and
// "CleanupSettingsView-<ready|notReady|remote>", "TranslationSettingsView" at a first start, and
// "EngineModelsView" as at a first start and "-downloading", "-failed" and "-update" (with
// leftover folders), the last three with remote engines.
void registerDictationSettingsViews(ViewRegistry& registry);

// The Cleanup page's view model as "CleanupSettingsView-ready" draws it, over settings and engines
// of its own that it owns as its QObject child. The settings window's previews push it too.
std::unique_ptr<QObject> makePreviewCleanupSettingsPage(const platform::PlatformPorts& ports);

}  // namespace korvane::app
