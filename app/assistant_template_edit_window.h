#pragma once

// AssistantTemplateEditWindow: the window that edits one session template
// (AssistantTemplateEditorView), 480 by 560 points. show() opens it for a template, replacing a
// sheet shown before; Save stores the template it hands back in the settings' template list
// (replacing the entry with its id in place, or appending it) and closes the window; Cancel, or
// closing the window, stores nothing. Main thread.

#include <QObject>
#include <memory>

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
    ~AssistantTemplateEditWindow();
    AssistantTemplateEditWindow(const AssistantTemplateEditWindow&) = delete;
    AssistantTemplateEditWindow& operator=(const AssistantTemplateEditWindow&) = delete;

    // `isNew`: the template is not stored yet (its id already set).
    void show(const AssistantTemplate& assistantTemplate, bool isNew);
    // The chosen template of the assistant panel, or a new one when none is chosen.
    void showChosenOrNew();
    void close();

    // The window and its view model while a sheet is open; null otherwise.
    QQuickView* window() const { return window_.get(); }
    AssistantTemplateEditorModel* viewModel() const { return viewModel_.get(); }

private:
    QQmlEngine& engine_;
    AppSettings& settings_;
    std::unique_ptr<AssistantTemplateEditorModel> viewModel_;
    std::unique_ptr<QQuickView> window_;
    // Which sheet a pending close belongs to, and the context that drops it with the window.
    int shown_ = 0;
    QObject closings_;
};

}  // namespace korvane::app
