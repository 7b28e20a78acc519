#include "app/previews/assistant/assistant_template_editor_views.h"

#include "app/view_registry/preview_links.h"
#include "assistant/views/templates/assistant_template_editor_model.h"
#include "core/logger.h"

namespace korvane::app {
namespace {

std::unique_ptr<QObject> templateEditorPreview(bool filled) {
    AssistantTemplate sample;
    sample.id = Uuid::random();
    if (filled) {
        sample.name = "Java interviews";
        sample.scenario = AssistantScenario::interview;
        sample.defaultLabel = "Candidate screens";
        sample.role = "Senior Java developer, 8 years of backend work";
        sample.attendees = "Maria (hiring manager), Dev (platform lead)";
        sample.context = "The position is on the billing team. Ask about migrations and on-call.";
    }
    // The pictures show the sheet as it opens; Save and Cancel only follow their links here.
    auto links = std::make_unique<PreviewLinks>();
    auto sheet = std::make_unique<AssistantTemplateEditorModel>(
        sample, !filled,
        AssistantTemplateEditorModel::Callbacks{.onSave = links->link<const AssistantTemplate&>(),
                                                .dismiss = links->link()});
    links.release()->setParent(sheet.get());
    return sheet;
}

}  // namespace

void registerAssistantTemplateEditorViews(ViewRegistry& registry) {
    const std::pair<const char*, bool> views[] = {
        {"AssistantTemplateEditor", false},
        {"AssistantTemplateEditorFilled", true},
    };
    for (const auto& [name, filled] : views) {
        auto added = registry.add(
            {name,
             QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Assistant/AssistantTemplateEditorView.qml")),
             [filled = filled](const platform::PlatformPorts&) {
                 return templateEditorPreview(filled);
             },
             {}});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace korvane::app
