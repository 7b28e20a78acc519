#pragma once

// IslandMeetingFollowUpBarModel: the strip under a shown write-up in the Notes tab, over the
// meetings coordinator and the meetings navigation: the rewrites offered for the bar's answer
// (by its kind and the meeting's notes format; none for a transcript or chapters), a question
// field bound to the navigation's draft, and a send button. Rewrites and questions both continue
// the answer's thread; while the mode writes, the chips and the send button do nothing. The Notes
// tab's model makes it and tells it its answer. Main thread; its inputs outlive it.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <optional>
#include <vector>

#include "assistant/coordinator/assistant_answer.h"
#include "core/observable.h"
#include "island/views/controls/choices/island_chip_rows.h"

namespace korvane {

class AssistantCoordinator;
class IslandMeetingsNavigation;

class IslandMeetingFollowUpBarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Notes tab")
    // Each an IslandChipRow (title, help), in the order offered. Empty: the chip row is absent.
    Q_PROPERTY(QList<korvane::IslandChipRow> refinements READ refinements NOTIFY barChanged)
    Q_PROPERTY(bool refinementsEnabled READ refinementsEnabled NOTIFY barChanged)
    Q_PROPERTY(QString followUp READ followUp WRITE setFollowUp NOTIFY barChanged)
    Q_PROPERTY(bool canSend READ canSend NOTIFY barChanged)
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT)
    Q_PROPERTY(QString sendHelp READ sendHelp CONSTANT)
    Q_PROPERTY(QString sendLabel READ sendLabel CONSTANT)

public:
    IslandMeetingFollowUpBarModel(AssistantCoordinator& coordinator,
                                  IslandMeetingsNavigation& navigation, QObject* parent = nullptr);
    ~IslandMeetingFollowUpBarModel() override;

    // The answer the bar belongs to (a copy); none: the bar offers nothing and sends nothing.
    void setAnswer(std::optional<AssistantAnswer> answer);
    const std::optional<AssistantAnswer>& answer() const { return answer_; }

    QList<IslandChipRow> refinements() const;
    bool refinementsEnabled() const { return !busy(); }
    QString followUp() const;
    void setFollowUp(const QString& text);
    bool canSend() const;
    QString placeholder() const;
    QString sendHelp() const;
    QString sendLabel() const;

    // Rewrites the answer by the refinement at `index` of `refinements`.
    Q_INVOKABLE void refine(int index);
    // Asks the typed question as a follow-up of the answer and empties the field; nothing (the
    // text stays) when it cannot be sent.
    Q_INVOKABLE void send();

signals:
    void barChanged();

private:
    bool busy() const;
    std::vector<AssistantRefinement> offered() const;

    AssistantCoordinator& coordinator_;
    IslandMeetingsNavigation& navigation_;
    std::optional<AssistantAnswer> answer_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
