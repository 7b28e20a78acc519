#pragma once

// AssistantPanelShortcutsModel: the assistant panel's hidden layer of keyboard shortcuts, for the
// panel actions without a visible control of their own: answer, capture the screen, new
// conversation, label the session, compact mode, show or hide the transcript, and the three
// answer text sizes. Each carries the action's shortcut from the settings as a key sequence text
// (empty when the stored shortcut is no key combination, so the action has none) and whether it
// acts now; `perform` runs an action, checking that again. While a header card is open the layer
// also takes Escape, which closes the card at once. QML makes one with the panel's view model as
// its `panel`; until it has one it carries no shortcut. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <vector>

#include "assistant/views/panel/assistant_panel_bound_model.h"
#include "assistant/views/panel/assistant_panel_shortcut_row.h"
#include "settings/shortcuts/assistant_panel_action.h"

namespace korvane {

struct AssistantPanelInputs;
struct AssistantPanelViewState;

// The base is named in full: QML's type tools find it by that name.
class AssistantPanelShortcutsModel : public korvane::AssistantPanelBoundModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QList<korvane::AssistantPanelShortcutRow> shortcuts READ shortcuts NOTIFY shortcutsChanged)
    // Whether Escape closes a header card now.
    Q_PROPERTY(bool escapeActive READ escapeActive NOTIFY escapeActiveChanged)

public:
    // The actions of the layer, in the order it lists them.
    static const std::vector<AssistantPanelAction>& layerActions();

    explicit AssistantPanelShortcutsModel(QObject* parent = nullptr);
    // `inputs` and `state` outlive the view model.
    AssistantPanelShortcutsModel(AssistantPanelInputs& inputs, AssistantPanelViewState& state,
                                 QObject* parent = nullptr);
    ~AssistantPanelShortcutsModel() override;

    QList<AssistantPanelShortcutRow> shortcuts() const;
    bool escapeActive() const;

    // Whether the action acts now (a disabled shortcut does nothing).
    bool isEnabled(AssistantPanelAction action) const;
    // Runs an action of the layer when it is enabled; other actions do nothing.
    void perform(AssistantPanelAction action);

    // `perform` by the action's raw value.
    Q_INVOKABLE void perform(const QString& action);
    // Escape: closes the open header card without its fade.
    Q_INVOKABLE void closeCard();

signals:
    void shortcutsChanged();
    void escapeActiveChanged();

private:
    void bound() override;
};

}  // namespace korvane
