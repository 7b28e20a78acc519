#include "app/settings_window/assistant/assistant_template_edit_window.h"

#include <utility>

#include "assistant/views/templates/assistant_template_editor_model.h"
#include "settings/app_settings_assistant.h"

namespace korvane::app {

AssistantTemplateEditWindow::AssistantTemplateEditWindow(QQmlEngine& engine, AppSettings& settings)
    : settings_(settings), sheet_(engine) {}

void AssistantTemplateEditWindow::show(const AssistantTemplate& assistantTemplate, bool isNew) {
    sheet_.show(
        [&](std::function<void()> dismiss) {
            AssistantTemplateEditorModel::Callbacks callbacks{
                .onSave =
                    [this](const AssistantTemplate& edited) {
                        return trySaveTemplate(settings_, edited);
                    },
                .dismiss = std::move(dismiss)};
            return std::make_unique<AssistantTemplateEditorModel>(assistantTemplate, isNew,
                                                                  std::move(callbacks));
        },
        [](const QObject& viewModel) {
            return EditSheetWindow::Look{
                .title = static_cast<const AssistantTemplateEditorModel&>(viewModel).heading(),
                .source = QUrl(QStringLiteral(
                    "qrc:/qt/qml/Korvane/Assistant/AssistantTemplateEditorView.qml")),
                .flags = Qt::Dialog,
                .fixedSize = QSize(480, 560),
                .logName = "AssistantTemplateEditWindow",
            };
        });
}

AssistantTemplateEditorModel* AssistantTemplateEditWindow::viewModel() const {
    return static_cast<AssistantTemplateEditorModel*>(sheet_.viewModel());
}

}  // namespace korvane::app
