#include "app/assistant_template_edit_window.h"

#include <QQuickView>
#include <QTimer>

#include "assistant/views/assistant_template_editor_model.h"
#include "core/localized.h"
#include "core/logger.h"
#include "settings/app_settings_assistant.h"

namespace korvane::app {
namespace {

// The sheet's fixed size, in points.
constexpr int kTemplateSheetWidth = 480;
constexpr int kTemplateSheetHeight = 560;

}  // namespace

AssistantTemplateEditWindow::AssistantTemplateEditWindow(QQmlEngine& engine, AppSettings& settings)
    : engine_(engine), settings_(settings) {}

AssistantTemplateEditWindow::~AssistantTemplateEditWindow() {
    // The view goes before the view model it is bound to.
    window_.reset();
}

void AssistantTemplateEditWindow::show(const AssistantTemplate& assistantTemplate, bool isNew) {
    close();
    // Save and Cancel are clicked inside the view, so the window goes once the click is done,
    // unless another sheet has been shown by then.
    auto closeSoon = [this, shown = ++shown_] {
        QTimer::singleShot(0, &closings_, [this, shown] {
            if (shown == shown_)
                close();
        });
    };
    AssistantTemplateEditorModel::Callbacks callbacks{
        .onSave = [this](const AssistantTemplate& edited) { saveTemplate(settings_, edited); },
        .dismiss = std::move(closeSoon)};
    viewModel_ = std::make_unique<AssistantTemplateEditorModel>(assistantTemplate, isNew,
                                                                std::move(callbacks));
    window_ = std::make_unique<QQuickView>(&engine_, nullptr);
    window_->setTitle(
        QString::fromStdString(isNew ? localized("AssistantTemplateEditWindow", "New Template")
                                     : localized("AssistantTemplateEditWindow", "Edit Template")));
    window_->setFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window_->setResizeMode(QQuickView::SizeRootObjectToView);
    const QSize size(kTemplateSheetWidth, kTemplateSheetHeight);
    window_->setMinimumSize(size);
    window_->setMaximumSize(size);
    window_->resize(size);
    window_->setInitialProperties(
        {{QStringLiteral("viewModel"), QVariant::fromValue<QObject*>(viewModel_.get())}});
    window_->setSource(
        QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Assistant/AssistantTemplateEditorView.qml")));
    if (window_->status() == QQuickView::Error)
        Logger("app", "AssistantTemplateEditWindow").error("The template editor did not load");
    window_->show();
    window_->raise();
    window_->requestActivate();
}

void AssistantTemplateEditWindow::showChosenOrNew() {
    if (const std::optional<AssistantTemplate> chosen = selectedTemplate(settings_)) {
        show(*chosen, false);
        return;
    }
    AssistantTemplate fresh;
    fresh.id = Uuid::random();
    show(fresh, true);
}

void AssistantTemplateEditWindow::close() {
    window_.reset();
    viewModel_.reset();
}

}  // namespace korvane::app
