#pragma once

// AssistantMoreCardModel: the more card as QML draws it: its entries (menu rows with title,
// symbol, key hint and enabled state, dividers and the text-size row) and the text-size stepper.
// It redraws when the coordinator's content, the layout switches, the text size or the panel
// shortcuts change. Every row and stepper button calls `run` with its action (an `Action`, which
// the entries carry as its number); the card changes nothing itself. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <vector>

#include "assistant/views/assistant_more_card.h"
#include "core/observable.h"

namespace korvane {

struct AssistantPanelInputs;

class AssistantMoreCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel header")
    // Each entry: kind (an EntryKind), action (an Action, -1 but on rows), title, symbol, keyHint,
    // enabled.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY viewChanged)
    // value (the size as the locale writes an integer) and minus, plus, reset, each with action,
    // symbol, enabled, help and label.
    Q_PROPERTY(QVariantMap textSize READ textSize NOTIFY viewChanged)

public:
    // AssistantMoreCardAction as QML names it, in the same order.
    enum class Action {
        NewConversation,
        CompactMode,
        ToggleTranscript,
        BiggerText,
        SmallerText,
        ResetTextSize,
        ResetLayout,
        CopyTranscript,
        SessionDetails,
        ManageModels,
        AssistantSettings,
    };
    Q_ENUM(Action)

    // What an entry of the card is.
    enum class EntryKind { Row, Divider, TextSize };
    Q_ENUM(EntryKind)

    using Run = std::function<void(AssistantMoreCardAction)>;

    // `inputs` outlive the model.
    AssistantMoreCardModel(AssistantPanelInputs& inputs, Run run, QObject* parent = nullptr);

    QVariantList entries() const { return entries_; }
    QVariantMap textSize() const { return textSize_; }

    // Hands `action` to the host; a number that names no action does nothing.
    Q_INVOKABLE void run(korvane::AssistantMoreCardModel::Action action);

signals:
    void viewChanged();

private:
    void redraw();

    AssistantPanelInputs& inputs_;
    Run run_;
    QVariantList entries_;
    QVariantMap textSize_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
