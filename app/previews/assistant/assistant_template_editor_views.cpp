#include "app/previews/assistant/assistant_template_editor_views.h"

#include "app/view_registry/preview_links.h"
#include "app/view_registry/preview_settings_limit.h"
#include "assistant/views/templates/assistant_template_editor_model.h"
#include "core/logger.h"
#include "platform/files/defaults_store.h"

namespace korvane::app {
namespace {

// How the sheet is shown: as it opens, empty or filled, or filled after a Save the settings
// refused.
enum class EditorPreview { empty, filled, refused };

std::unique_ptr<QObject> templateEditorPreview(EditorPreview shown) {
    const bool filled = shown != EditorPreview::empty;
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
    // Save and Cancel only follow their links here; in the refused picture Save is refused as the
    // settings refuse a template too large for them.
    auto links = std::make_unique<PreviewLinks>();
    const bool refused = shown == EditorPreview::refused;
    auto sheet = std::make_unique<AssistantTemplateEditorModel>(
        sample, !filled,
        AssistantTemplateEditorModel::Callbacks{
            .onSave = [follow = links->link<const AssistantTemplate&>(),
                       refused](const AssistantTemplate& saved) -> Result<void> {
                follow(saved);
                if (refused)
                    return fail(platform::defaultsTooLargeError(kPreviewSettingsSizeLimit));
                return {};
            },
            .dismiss = links->link()});
    links.release()->setParent(sheet.get());
    if (refused)
        sheet->save();
    return sheet;
}

}  // namespace

void registerAssistantTemplateEditorViews(ViewRegistry& registry) {
    const std::pair<const char*, EditorPreview> views[] = {
        {"AssistantTemplateEditor", EditorPreview::empty},
        {"AssistantTemplateEditorFilled", EditorPreview::filled},
        {"AssistantTemplateEditorRefused", EditorPreview::refused},
    };
    for (const auto& [name, shown] : views) {
        auto added = registry.add(
            {name,
             QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Assistant/AssistantTemplateEditorView.qml")),
             [shown = shown](const platform::PlatformPorts&) {
                 return templateEditorPreview(shown);
             },
             {}});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace korvane::app
