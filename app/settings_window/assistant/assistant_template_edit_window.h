#pragma once

// AssistantTemplateEditWindow: the window that edits one session template
// (AssistantTemplateEditorView), 480 by 560 points, titled with the sheet's heading. show() opens
// it for a template, replacing a sheet shown before; Save stores the template it hands back in
// the settings' template list (replacing the entry with its id in place, or appending it) and
// closes the window; Cancel, or closing the window, stores nothing. Main thread.

#include "app/settings_window/assistant/edit_sheet_window.h"

class QQmlEngine;
class QQuickView;

namespace korvane {
class AppSettings;
class AssistantTemplateEditorModel;
struct AssistantTemplate;
}  // namespace korvane

namespace korvane::app {

class AssistantTemplateEditWindow {
public:
    // `engine` (configured with configureQmlEngine) and `settings` outlive the window.
    AssistantTemplateEditWindow(QQmlEngine& engine, AppSettings& settings);

    // `isNew`: the template is not stored yet (its id already set).
    void show(const AssistantTemplate& assistantTemplate, bool isNew);
    void close() { sheet_.close(); }

    // The window and its view model while a sheet is open; null otherwise.
    QQuickView* window() const { return sheet_.window(); }
    AssistantTemplateEditorModel* viewModel() const;

private:
    AppSettings& settings_;
    EditSheetWindow sheet_;
};

}  // namespace korvane::app
