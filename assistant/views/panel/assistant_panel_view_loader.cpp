#include "assistant/views/panel/assistant_panel_view_loader.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

#include "assistant/views/panel/assistant_panel_view_model.h"
#include "ui/windows/view_in_window.h"

namespace korvane {

bool loadAssistantPanelView(QQmlEngine& engine, QQuickWindow& window, AssistantPanelInputs inputs,
                            AssistantSessionStore& store,
                            AssistantPanelReactions::LoadLanguages loadLanguages,
                            AssistantPanelHeaderEnvironment header) {
    auto viewModel = std::make_unique<AssistantPanelViewModel>(
        std::move(inputs), store, std::move(loadLanguages), std::move(header));
    QQuickItem* view = ui::putViewInWindow(
        engine, window,
        QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Assistant/AssistantPanelView.qml")),
        std::move(viewModel));
    if (!view)
        return false;
    ui::sizeViewToWindow(*view, window);
    return true;
}

}  // namespace korvane
