#pragma once

// AssistantMoreCardModel: the more card as QML draws it: its entries (menu rows with title,
// symbol, key hint and enabled state, dividers and the text-size row) and the text-size stepper.
// It redraws when the coordinator's content, the layout switches, the text size or the panel
// shortcuts change. Every row and stepper button calls `run` with its action; the card changes
// nothing itself. Main thread.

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
    // Each entry: kind ("row", "divider", "textSize"), action, title, symbol, keyHint, enabled.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY viewChanged)
    // value (the size as the locale writes an integer) and minus, plus, reset, each with action,
    // symbol, enabled, help and label.
    Q_PROPERTY(QVariantMap textSize READ textSize NOTIFY viewChanged)

public:
    using Run = std::function<void(AssistantMoreCardAction)>;

    // `inputs` outlive the model.
    AssistantMoreCardModel(AssistantPanelInputs& inputs, Run run, QObject* parent = nullptr);

    QVariantList entries() const { return entries_; }
    QVariantMap textSize() const { return textSize_; }

    Q_INVOKABLE void run(int action);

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
