#include "assistant/views/ask_bar/ask_bar_view_loader.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <memory>

#include "assistant/views/ask_bar/island_chat_page_model.h"
#include "ui/windows/view_in_window.h"

namespace korvane {

bool loadAskBarView(QQmlEngine& engine, QQuickWindow& window, AskBar& bar,
                    const IslandChatPageSources& sources) {
    QQuickItem* view = ui::putViewInWindow(
        engine, window, QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Assistant/IslandChatView.qml")),
        std::make_unique<IslandChatPageModel>(bar, sources));
    if (!view)
        return false;
    // The page has a size of its own; in the bar it takes the frame the island computes.
    ui::sizeViewToWindow(*view, window);
    return true;
}

}  // namespace korvane
