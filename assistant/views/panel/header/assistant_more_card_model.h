#pragma once

// AssistantMoreCardModel: the more card as QML draws it: its entries (menu rows with title,
// symbol, key hint and enabled state, dividers and the text-size row) and the text-size stepper.
// It redraws when the coordinator's content, the layout switches, the text size or the panel
// shortcuts change. Every row and stepper button calls `run` with its action (an `Action`, which
// the entries carry as its number); the card changes nothing itself. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "assistant/views/panel/header/assistant_more_card.h"
#include "core/observable.h"

namespace korvane {

struct AssistantPanelInputs;

// An entry of the card: its kind (an AssistantMoreCardModel::EntryKind), its action (an
// AssistantMoreCardModel::Action, -1 but on rows), title, symbol, key hint and whether it acts.
struct AssistantMoreCardEntryRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(int action MEMBER action)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString keyHint MEMBER keyHint)
    Q_PROPERTY(bool enabled MEMBER enabled)

public:
    int kind = 0;
    int action = -1;
    QString title;
    QString symbol;
    QString keyHint;
    bool enabled = false;

    bool operator==(const AssistantMoreCardEntryRow&) const = default;
};

// A button of the text size stepper: its action, symbol, whether it acts, tooltip and label.
struct AssistantTextSizeButton {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(int action MEMBER action)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(bool enabled MEMBER enabled)
    Q_PROPERTY(QString help MEMBER help)
    Q_PROPERTY(QString label MEMBER label)

public:
    int action = 0;
    QString symbol;
    bool enabled = false;
    QString help;
    QString label;

    bool operator==(const AssistantTextSizeButton&) const = default;
};

// The text size stepper: the size as the locale writes an integer and its three buttons.
struct AssistantTextSizeRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(korvane::AssistantTextSizeButton minus MEMBER minus)
    Q_PROPERTY(korvane::AssistantTextSizeButton plus MEMBER plus)
    Q_PROPERTY(korvane::AssistantTextSizeButton reset MEMBER reset)

public:
    QString value;
    AssistantTextSizeButton minus;
    AssistantTextSizeButton plus;
    AssistantTextSizeButton reset;

    bool operator==(const AssistantTextSizeRow&) const = default;
};

class AssistantMoreCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel header")
    Q_PROPERTY(QList<korvane::AssistantMoreCardEntryRow> entries READ entries NOTIFY viewChanged)
    Q_PROPERTY(korvane::AssistantTextSizeRow textSize READ textSize NOTIFY viewChanged)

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

    QList<AssistantMoreCardEntryRow> entries() const { return entries_; }
    AssistantTextSizeRow textSize() const { return textSize_; }

    // Hands `action` to the host; a number that names no action does nothing.
    Q_INVOKABLE void run(korvane::AssistantMoreCardModel::Action action);

signals:
    void viewChanged();

private:
    void redraw();

    AssistantPanelInputs& inputs_;
    Run run_;
    QList<AssistantMoreCardEntryRow> entries_;
    AssistantTextSizeRow textSize_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
