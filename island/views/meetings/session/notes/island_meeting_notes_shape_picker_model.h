#pragma once

// IslandMeetingNotesShapePickerModel: the six notes shapes as chips (title, symbol, marked), the
// chip of the shown meeting's chosen shape marked ("Detect Automatically" while the shape is left
// to detection), over the meetings coordinator and the settings that stand in for a meeting
// without a setup of its own. A click sets the shape through the coordinator. Made in C++ by the
// view that shows the picker (the write-up chooser, the Setup tab). Main thread; the coordinator
// and the settings outlive it.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <vector>

#include "core/observable.h"
#include "island/views/controls/choices/island_chip_rows.h"

namespace korvane {

class AppSettings;
class AssistantCoordinator;

class IslandMeetingNotesShapePickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the view that shows the notes shapes")
    // Each an IslandChipRow (title, symbol, marked), in the shapes' order.
    Q_PROPERTY(QList<korvane::IslandChipRow> chips READ chips NOTIFY chipsChanged)

public:
    IslandMeetingNotesShapePickerModel(AssistantCoordinator& coordinator, AppSettings& settings,
                                       QObject* parent = nullptr);
    ~IslandMeetingNotesShapePickerModel() override;

    QList<IslandChipRow> chips() const;

    // Sets the shape of the chip at `index` (nothing for an index out of range).
    Q_INVOKABLE void choose(int index);

signals:
    void chipsChanged();

private:
    AssistantCoordinator& coordinator_;
    AppSettings& settings_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
