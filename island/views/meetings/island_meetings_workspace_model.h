#pragma once

// IslandMeetingsWorkspaceModel: the Meetings page as IslandMeetingsWorkspaceView.qml draws it in
// the Meetings window: whether the window stands on its own (and so draws its own chrome: the
// black rounded backdrop and the header with its close button), the island's floating layer the
// island-placed page is clipped around, and the measures of that chrome. close() asks the host to
// close the window.
//
// The page's content is built again (contentChanged, with a new `now`) on every published change
// of what it shows (the navigation, the calendar's access and generation, the saved sessions, the
// capture in progress and the write-up, the calendar settings the plan reads) and at every whole
// minute while the model exists; the window makes it when it opens and drops it when it closes,
// so a closed page sets no timer. The workspace's objects and the scheduler outlive the model.
//
// While the navigation names a label picker target (the history sidebar's label edits, the
// session panel's labels), `labelPicker` is a picker card over that target, laid over the
// columns; closing it (its own close, a tap beside it, Escape through the navigation) clears the
// target. A new target makes a new card. Without the meetings coordinator there is no picker.
// Main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

#include "core/time/clock.h"
#include "core/observable.h"
#include "meetings/page/island_meetings_workspace.h"
#include "settings/assistant/assistant_label_target.h"

namespace korvane {

class AssistantCoordinator;
class AssistantLabelPickerModel;
class IslandFloatingLayer;
class IslandFloatingLayerObject;
class IslandMeetingDetailModel;
class IslandMeetingsListColumnModel;
struct IslandMeetingSessionPanelSource;
class IslandMeetingsMinuteRefresh;
class Scheduler;

class IslandMeetingsWorkspaceModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Meetings window")
    Q_MOC_INCLUDE("assistant/views/labels/assistant_label_picker_model.h")
    Q_PROPERTY(bool standalone READ standalone CONSTANT)
    Q_PROPERTY(korvane::IslandFloatingLayerObject* floatingLayer READ floatingLayer CONSTANT)
    // The standalone window's own chrome.
    Q_PROPERTY(qreal windowPadding MEMBER windowPadding_ CONSTANT)
    Q_PROPERTY(qreal windowCornerRadius MEMBER windowCornerRadius_ CONSTANT)
    Q_PROPERTY(QColor windowFill MEMBER windowFill_ CONSTANT)
    Q_PROPERTY(QColor windowBorder MEMBER windowBorder_ CONSTANT)
    Q_PROPERTY(qreal headerHeight MEMBER headerHeight_ CONSTANT)
    Q_PROPERTY(QColor accent MEMBER accent_ CONSTANT)
    // How many times the content has been built, and the moment it last was.
    Q_PROPERTY(int revision READ revision NOTIFY contentChanged)
    // The detail column for the chosen row.
    Q_PROPERTY(korvane::IslandMeetingDetailModel* detail READ detail CONSTANT)
    // The day's rows or the history; none without the meetings coordinator (a session panel).
    Q_PROPERTY(korvane::IslandMeetingsListColumnModel* listColumn READ listColumn CONSTANT)
    // The label picker laid over the columns; null while none is open.
    Q_PROPERTY(
        korvane::AssistantLabelPickerModel* labelPicker READ labelPicker NOTIFY labelPickerChanged)

public:
    // `floating`: the island's floating layer for the island-placed page; none draws the page
    // whole. `mainQueue` gives the clock and the minute's timer. `sessionPanel`: what the detail's
    // session panel needs beyond the workspace; without it the detail shows no session panel.
    IslandMeetingsWorkspaceModel(IslandMeetingsWorkspace workspace, IslandFloatingLayer* floating,
                                 Scheduler& mainQueue,
                                 std::optional<IslandMeetingSessionPanelSource> sessionPanel,
                                 QObject* parent = nullptr);
    ~IslandMeetingsWorkspaceModel() override;

    bool standalone() const;
    IslandFloatingLayerObject* floatingLayer() const { return floatingLayer_.get(); }
    const IslandMeetingsWorkspace& workspace() const { return workspace_; }
    int revision() const { return revision_; }
    IslandMeetingDetailModel* detail() const { return detail_.get(); }
    IslandMeetingsListColumnModel* listColumn() const { return listColumn_.get(); }
    AssistantLabelPickerModel* labelPicker() const;
    // The moment the content was last built.
    WallTime now() const { return now_; }

    // The header's close button: asks the host to close the window; nothing without a host.
    Q_INVOKABLE void close();
    // A tap beside the label picker: closes it without applying anything.
    Q_INVOKABLE void closeLabelPicker();

signals:
    void contentChanged();
    void labelPickerChanged();

private:
    void rebuild();
    // Builds the day's rows and facts and shows the chosen row in the detail column.
    void showDetail();
    void observeInputs();
    // Makes, replaces or drops the picker card for the navigation's label picker target.
    void showLabelPicker();

    IslandMeetingsWorkspace workspace_;
    Scheduler& mainQueue_;
    std::unique_ptr<IslandFloatingLayerObject> floatingLayer_;
    int revision_ = 0;
    WallTime now_{};
    std::vector<Subscription> inputs_;
    std::unique_ptr<IslandMeetingDetailModel> detail_;
    std::unique_ptr<IslandMeetingsListColumnModel> listColumn_;
    std::unique_ptr<IslandMeetingsMinuteRefresh> minutes_;
    // The meetings coordinator the picker files the live conversation through; none without a
    // session panel source.
    AssistantCoordinator* coordinator_ = nullptr;
    std::optional<AssistantLabelTarget> pickerTarget_;
    QPointer<AssistantLabelPickerModel> labelPicker_;
    Subscription pickerWatch_;
    qreal windowPadding_ = 14;
    qreal windowCornerRadius_ = 22;
    QColor windowFill_ = Qt::black;
    QColor windowBorder_ = QColor::fromRgbF(1, 1, 1, 0.1f);
    qreal headerHeight_ = 24;
    QColor accent_ = QColor::fromRgbF(0.30f, 0.82f, 0.96f);
};

}  // namespace korvane
