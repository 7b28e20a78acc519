#pragma once

// IslandMeetingOutputChooserModel: the card "Write Up the Meeting" of the meeting session panel,
// over the meetings coordinator, the settings and the meetings navigation. It lists the four
// write-up kinds (title, description, symbol, pass badge, tooltip), marks the meeting's chosen
// kind (its setup's, else the settings'), and enables the rows only while a write-up can start.
// Choosing a row makes that kind the meeting's, starts writing it and closes the card; while the
// kind is notes the card also holds the notes-shape picker. Pass counts are remembered between
// redraws (IslandMeetingWriteUpPassCounts). Made in C++ by the Notes tab's model. Main thread;
// its inputs outlive it.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <vector>

#include "core/observable.h"
#include "island/meetings/session/island_meeting_write_up_pass_counts.h"
#include "island/views/controls/choices/island_chip_rows.h"

namespace korvane {

class AppSettings;
class AssistantCoordinator;
class IslandMeetingNotesShapePickerModel;
class IslandMeetingsNavigation;

class IslandMeetingOutputChooserModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Notes tab")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString closeHelp READ closeHelp CONSTANT)
    // Each an IslandWriteUpRow (badge empty below two passes), in the kinds' order.
    Q_PROPERTY(QList<korvane::IslandWriteUpRow> rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(bool rowsEnabled READ rowsEnabled NOTIFY rowsChanged)
    Q_PROPERTY(bool showsNotesShape READ showsNotesShape NOTIFY rowsChanged)
    Q_PROPERTY(QString notesShapeTitle READ notesShapeTitle CONSTANT)
    Q_MOC_INCLUDE("island/views/meetings/session/notes/island_meeting_notes_shape_picker_model.h")
    Q_PROPERTY(korvane::IslandMeetingNotesShapePickerModel* notesShape READ notesShape CONSTANT)

public:
    IslandMeetingOutputChooserModel(AssistantCoordinator& coordinator, AppSettings& settings,
                                    IslandMeetingsNavigation& navigation,
                                    QObject* parent = nullptr);
    ~IslandMeetingOutputChooserModel() override;

    QString title() const;
    QString closeHelp() const;
    QList<IslandWriteUpRow> rows();
    bool rowsEnabled() const;
    bool showsNotesShape() const;
    QString notesShapeTitle() const;
    IslandMeetingNotesShapePickerModel* notesShape() const;

    // Makes the kind at `index` the meeting's, starts writing it and closes the card; nothing
    // for an index out of range. A write the coordinator refuses still closes the card.
    Q_INVOKABLE void choose(int index);
    Q_INVOKABLE void close();

    IslandMeetingWriteUpPassCounts& passCountsForTest() { return passCounts_; }

signals:
    void rowsChanged();

private:
    AssistantCoordinator& coordinator_;
    AppSettings& settings_;
    IslandMeetingsNavigation& navigation_;
    IslandMeetingWriteUpPassCounts passCounts_;
    IslandMeetingNotesShapePickerModel* notesShape_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
